// SAVE: the file browser on the core's layout of frmSave, made afresh at each opening as on the
// desktop. ＯＫ saves through the core's SaveFigure (the ".usd" rule, the overwrite question, the
// write error), which keeps the dialog open when the user wants to type another name; a name
// naming a folder is refused so too.
import { Form } from "../form";
import type { FrmMain } from "../frmMain";
import type { UserFiles } from "../storage";
import { AddDeviceMenu } from "./device_files";
import { FileBrowser, ReadStoredFilesBack } from "./file_browser";

// SaveFigure's answer: the user refused to overwrite and types another name.
const kTypeAnother = 2;

export class FrmSave {
  constructor(private readonly frmMain: FrmMain, private readonly files: UserFiles | null) {
    frmMain.On("cmdSave_Click", () => void this.cmdSave_Click());
  }

  private async cmdSave_Click(): Promise<void> {
    const core = this.frmMain.core;
    if (!(await ReadStoredFilesBack(core, this.files))) return;
    const form = new Form("frmSave");
    const browser = new FileBrowser(core, form, true);
    AddDeviceMenu(this.frmMain, form, "save");
    browser.onOK = () => void (async () => {
      const result = await core.Run("tessaro_save_file", browser.FileName.value);
      // A second press while the first one saves does nothing.
      if (result === undefined) return;
      if (result === kTypeAnother) browser.FileName.focus();
      else form.Close();
    })();
    browser.onCancel = () => {
      browser.FileName.value = "";
      form.Close();
    };
    await form.ShowModal("txtFileName");
  }
}
