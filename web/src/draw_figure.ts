// 図形をかく (its action's entry and key): in 2D each left click on the coordinate area places a
// vertex (the core rounds it and draws the outline so far), a click on the first vertex closes
// the outline, Enter ends it and Esc abandons it; meanwhile nothing else of the page answers, as
// while a dialog is open. The figure made is one entry of the history, recorded by the core.
import { Actions } from "./actions";
import { Area } from "./core";
import { KeepTo } from "./dialogs/move_dialog";
import type { FrmMain } from "./frmMain";

export function InstallDrawFigure(frmMain: FrmMain): void {
  const area = document.getElementById("pctCood");
  let drawing = false;
  Actions.On("actDrawFigure", async () => {
    if (drawing || !(area instanceof HTMLCanvasElement)) return;
    if ((await frmMain.RunCommand("tessaro_begin_drawing")) !== 1) return;
    drawing = true;
    const release = KeepTo(area, area);
    let finish: () => void = () => {};
    const ended = new Promise<void>((resolve) => {
      finish = resolve;
    });
    const click = async (e: MouseEvent): Promise<void> => {
      if (e.button !== 0) return;
      // The picture's own pixel under the click, whatever size the page shows it at.
      const size = frmMain.core.module.pictureSize(Area.Cood);
      const x = Math.floor((e.offsetX * size.width) / area.clientWidth);
      const y = Math.floor((e.offsetY * size.height) / area.clientHeight);
      if ((await frmMain.RunCommand("tessaro_drawing_click", x, y)) === 1) finish();
    };
    const keys = async (e: KeyboardEvent): Promise<void> => {
      // A message box of the drawing's keeps its own keys.
      if (document.querySelector("dialog:modal")) return;
      // Every other key is the drawing's: no shortcut of the window fires meanwhile.
      e.stopPropagation();
      if (e.key !== "Enter" && e.key !== "Escape") return;
      e.preventDefault();
      const done = await frmMain.RunCommand(e.key === "Enter" ? "tessaro_drawing_end" : "tessaro_drawing_abandon");
      if (done !== undefined) finish();
    };
    const onClick = (e: MouseEvent): void => void click(e);
    const onKey = (e: KeyboardEvent): void => void keys(e);
    area.addEventListener("click", onClick);
    window.addEventListener("keydown", onKey, true);
    try {
      await ended;
    } finally {
      area.removeEventListener("click", onClick);
      window.removeEventListener("keydown", onKey, true);
      release();
      drawing = false;
    }
  });
}
