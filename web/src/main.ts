// The page's start: the user's stored figures, the core's module with the page's answers to it,
// and the main window, started as the desktop starts it.
import { Core } from "./core";
import { DeviceFiles } from "./dialogs/device_files";
import { FrmEdit } from "./dialogs/frmEdit";
import { FrmHelp } from "./dialogs/frmHelp";
import { InstallFrmIdou } from "./dialogs/frmIdou";
import { FrmLoad } from "./dialogs/frmLoad";
import { InstallFrmRotate } from "./dialogs/frmRotate";
import { FrmSave } from "./dialogs/frmSave";
import { InstallFrmScale } from "./dialogs/frmScale";
import { InstallFrmSettei } from "./dialogs/frmSettei";
import { InstallFrmTaisho } from "./dialogs/frmTaisho";
import { InstallMoveDialogs } from "./dialogs/move_dialog";
import { Quit } from "./dialogs/quit";
import { Reset } from "./dialogs/reset";
import { InstallDrawFigure } from "./draw_figure";
import { FrmMain } from "./frmMain";
import { InstallMainActions } from "./main_actions";
import { AskMessage } from "./message_box";
import { InstallOutput, KeepSiteOffline } from "./output";
import { MeasureText } from "./picture";
import { UserFiles } from "./storage";

async function Main(): Promise<void> {
  const root = document.getElementById("frmMain");
  if (!root) return;
  // The window stands on the screen while the module loads and the stored figures are opened.
  const frmMain = new FrmMain(root);
  const opening = UserFiles.Open();
  const loading = Core.Load({
    measureText: MeasureText,
    onPicturesChanged: () => frmMain.PaintPictures(),
    askMessage: AskMessage,
    persistUserFile: async (path: string, bytes: Uint8Array, modified: number) => {
      const store = await opening;
      if (!store) throw new DOMException("no storage", "NotAllowedError");
      await store.Store(path, bytes, modified);
    },
  });
  const core = await loading;
  const files = await opening;
  if (files) for (const f of await files.ReadAll()) core.module.addStoredFile(f.path, f.bytes, f.modified);
  frmMain.Attach(core);
  InstallFrmIdou(frmMain);
  InstallFrmRotate(frmMain);
  InstallFrmTaisho(frmMain);
  InstallFrmScale(frmMain);
  InstallFrmSettei(frmMain);
  InstallMoveDialogs(frmMain);
  InstallDrawFigure(frmMain);
  new FrmEdit(frmMain);
  new FrmLoad(frmMain, files);
  new FrmSave(frmMain, files);
  new DeviceFiles(frmMain);
  new FrmHelp(frmMain);
  new Reset(frmMain);
  new Quit(frmMain);
  const actions = InstallMainActions(frmMain);
  const { refusedZoom } = InstallOutput(core, () => frmMain.PaintPictures());
  // The window is on the screen before its first figure is drawn (a hidden tab paints nothing).
  await new Promise<void>((shown) => {
    requestAnimationFrame(() => setTimeout(shown, 0));
    setTimeout(shown, 50);
  });
  await frmMain.Start();
  await actions.Start();
  // What the benchmark reads: the first figure is on the screen.
  performance.mark("tessaro-first-figure");
  // Cached for the next visit once this one has shown its figure, so as not to slow its start.
  KeepSiteOffline();
  if (refusedZoom !== null) await core.Run("tessaro_refuse_zoom", refusedZoom);
}

void Main();
