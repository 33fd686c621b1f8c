// The page's start: the user's stored figures, the core's module with the page's answers to it,
// and the main window, started as the desktop starts it.
import { Core } from "./core";
import { InstallFrmIdou } from "./dialogs/frmIdou";
import { InstallFrmRotate } from "./dialogs/frmRotate";
import { InstallFrmScale } from "./dialogs/frmScale";
import { InstallFrmSettei } from "./dialogs/frmSettei";
import { InstallFrmTaisho } from "./dialogs/frmTaisho";
import { InstallMoveDialogs } from "./dialogs/move_dialog";
import { FrmMain } from "./frmMain";
import { InstallMainActions } from "./main_actions";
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
    ...(files ? { persistUserFile: (path: string, bytes: Uint8Array) => files.Store(path, bytes) } : {}),
  });
  if (files) for (const [path, bytes] of await files.ReadAll()) core.module.addStoredFile(path, bytes);
  core.module.setPictureScale(window.devicePixelRatio || 1);
  const root = document.getElementById("frmMain");
  if (!root) return;
  frmMain = new FrmMain(core, root);
  InstallFrmIdou(frmMain);
  InstallFrmRotate(frmMain);
  InstallFrmTaisho(frmMain);
  InstallFrmScale(frmMain);
  InstallFrmSettei(frmMain);
  InstallMoveDialogs(frmMain);
  const actions = InstallMainActions(frmMain);
  await frmMain.Start();
  await actions.Start();
}

void Main();
