// The page's start: the user's stored figures, the core's module with the page's answers to it,
// and the main window, started as the desktop starts it.
import { Core } from "./core";
import { DeviceFiles } from "./dialogs/device_files";
import { FrmEdit } from "./dialogs/frmEdit";
import { FrmHelp } from "./dialogs/frmHelp";
import { FrmIdou } from "./dialogs/frmIdou";
import { FrmLoad } from "./dialogs/frmLoad";
import { FrmSave } from "./dialogs/frmSave";
import { Quit } from "./dialogs/quit";
import { Reset } from "./dialogs/reset";
import { FrmMain } from "./frmMain";
import { AskMessage } from "./message_box";
import { MeasureText } from "./picture";
import { UserFiles } from "./storage";

async function Main(): Promise<void> {
  const files = await UserFiles.Open();
  let frmMain: FrmMain | null = null;
  const core = await Core.Load({
    measureText: MeasureText,
    onPicturesChanged: () => frmMain?.PaintPictures(),
    askMessage: AskMessage,
    ...(files ? { persistUserFile: (path: string, bytes: Uint8Array, modified: number) => files.Store(path, bytes, modified) } : {}),
  });
  if (files) for (const f of await files.ReadAll()) core.module.addStoredFile(f.path, f.bytes, f.modified);
  core.module.setPictureScale(window.devicePixelRatio || 1);
  const root = document.getElementById("frmMain");
  if (!root) return;
  frmMain = new FrmMain(core, root);
  new FrmIdou(frmMain);
  new FrmEdit(frmMain);
  new FrmLoad(frmMain, files);
  new FrmSave(frmMain, files);
  new DeviceFiles(frmMain);
  new FrmHelp(frmMain);
  new Reset(frmMain);
  new Quit(frmMain);
  await frmMain.Start();
}

void Main();
