// The page's start: the user's stored figures, the core's module with the page's answers to it,
// and the main window, started as the desktop starts it.
import { Core } from "./core";
import { FrmMain } from "./frmMain";
import { AskMessage } from "./message_box";
import { InstallOutput, KeepSiteOffline } from "./output";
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
  const root = document.getElementById("frmMain");
  if (!root) return;
  frmMain = new FrmMain(core, root);
  const { refusedZoom } = InstallOutput(core, () => frmMain?.PaintPictures());
  KeepSiteOffline();
  await frmMain.Start();
  // What the benchmark reads: the first figure is on the screen.
  performance.mark("tessaro-first-figure");
  if (refusedZoom !== null) await core.Run("tessaro_refuse_zoom", refusedZoom);
}

void Main();
