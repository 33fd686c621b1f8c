// LOAD: the file browser on the core's layout of frmLoad, made afresh at each opening as on the
// desktop. ＯＫ closes it with the name typed (a name naming a folder is refused first), and the
// main window then reads the file as the desktop does, recorded as "読み込み <file name>".
import { Form } from "../form";
import type { FrmMain } from "../frmMain";
import type { UserFiles } from "../storage";
import { AddDeviceMenu } from "./device_files";
import { FileBrowser, ReadStoredFilesBack } from "./file_browser";

export class FrmLoad {
  constructor(private readonly frmMain: FrmMain, private readonly files: UserFiles | null) {
    frmMain.On("cmdLoad_Click", () => void this.cmdLoad_Click());
  }

  private async cmdLoad_Click(): Promise<void> {
    const core = this.frmMain.core;
    if (!(await ReadStoredFilesBack(core, this.files))) return;
    const form = new Form("frmLoad");
    const browser = new FileBrowser(core, form, false);
    AddDeviceMenu(this.frmMain, form, "open");
    let name = "";
    browser.onOK = () => void (async () => {
      const typed = browser.FileName.value;
      if (!(await core.Run("tessaro_load_name_fits", typed))) {
        browser.FileName.focus();
        return;
      }
      name = typed;
      form.Close();
    })();
    browser.onCancel = () => form.Close();
    await form.ShowModal("txtFileName");
    if (name) await this.frmMain.RunCommand("tessaro_load_file", name);
  }
}
