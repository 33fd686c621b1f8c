// The main window's outputs, by the names of the core's action table: the zoom and full screen,
// the clipboard, the files, the printed worksheet and exercise sheet, each installed as the
// handler of its action, with the entries' states only the zoom knows.
import { Core } from "./core";
import { Actions } from "./actions";
import { SheetChooser } from "./dialogs/sheet_chooser";
import { PictureOutput } from "./picture_output";
import { Zoom } from "./zoom";

export interface Output {
  zoom: Zoom;
  picture: PictureOutput;
  // The handlers of actCopy, actExport, actPrint, actExerciseSheet, actZoomIn, actZoomOut, actZoomReset,
  // actFullScreen and actLeaveFullScreen: each true when it acted.
  actions: Record<string, KeyAction>;
}

// Before the main window starts: the zoom it starts at (the address's refused text returned, to
// be said once the window runs), and the actions with their keys.
// What an action does: true when it acted.
export type KeyAction = () => boolean;

export function InstallOutput(core: Core, paint: () => void): { output: Output; refusedZoom: string | null } {
  const zoom = new Zoom(core, paint);
  const refusedZoom = zoom.Start();
  const picture = new PictureOutput(core, () => zoom.Current);
  const sheets = new SheetChooser(core, picture);
  // As on the desktop, none of them acts while a dialog is open or a command runs.
  const when = (f: () => void) => (): boolean => {
    if (!core.MayStart) return false;
    f();
    return true;
  };
  const actions: Record<string, KeyAction> = {
    actCopy: () => picture.CopyPicture(),
    actExport: () => picture.ExportPicture(),
    actPrint: () => picture.PrintWorksheet(),
    actExerciseSheet: () => sheets.Open(),
    actZoomIn: when(() => zoom.ZoomIn()),
    actZoomOut: when(() => zoom.ZoomOut()),
    actZoomReset: when(() => zoom.ZoomReset()),
    // Where the page cannot have full screen, F11 is left to the browser.
    actFullScreen: () => document.fullscreenEnabled && when(() => zoom.ToggleFullScreen())(),
    actLeaveFullScreen: () => {
      if (!zoom.FullScreen || core.Busy) return false;
      zoom.LeaveFullScreen();
      return true;
    },
  };
  // The entries' states only the zoom knows: the step in force, the steps that fit, full screen.
  const showStates = (): void => {
    for (const s of zoom.Steps()) {
      Actions.SetChecked(`actZoom${s.percent}`, s.current);
      Actions.SetEnabled(`actZoom${s.percent}`, s.enabled);
    }
    Actions.SetEnabled("actLeaveFullScreen", zoom.FullScreen);
  };
  const showingStates = (run: KeyAction): KeyAction => () => {
    const acted = run();
    showStates();
    return acted;
  };
  for (const [name, run] of Object.entries(actions)) Actions.On(name, showingStates(run));
  for (const s of zoom.Steps())
    Actions.On(`actZoom${s.percent}`, showingStates(when(() => zoom.ZoomTo(s.percent))));
  window.addEventListener("resize", showStates);
  document.addEventListener("fullscreenchange", showStates);
  showStates();
  return { output: { zoom, picture, actions }, refusedZoom };
}

// Caches the site for the next visit without a network (the service worker, sw.js). A page opened
// from a file registers none: the browser allows none there, and needs none.
export function KeepSiteOffline(): void {
  if (!("serviceWorker" in navigator) || !location.protocol.startsWith("http")) return;
  void navigator.serviceWorker.register("sw.js").catch(() => undefined);
}
