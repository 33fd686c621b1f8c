// The five dialogs of 点や直線を決めて移動, each laid out from its row of the core's table and kept:
// every opening shows the stored values and the controls of the display mode (the rows the
// layout keeps to 2D or 3D); in 2D a left click on the coordinate area puts the point
// under it into the point whose box has the focus (the core picks it), while nothing else of the
// page answers. With 動かす前に見る on, the core draws what the boxes would give from the opening
// to the closing, following every change, and a drag on the area moves the focused point. ＯＫ reads the boxes through the core, which refuses a move with its message and
// keeps the dialog open; an accepted move runs once the dialog has closed, recorded by its report
// line. Each opens from its action of the main window's registry (its menu entry and its key)
// and from ShowMoveDialog.
import { Actions } from "../actions";
import { Area } from "../core";
import { Form } from "../form";
import type { FrmMain } from "../frmMain";

interface MoveAction {
  action: string;
  move: number;
  form: string;
}

interface BoxText {
  name: string;
  text: string;
}

interface MoveBindings {
  lessonMoveActions(): MoveAction[];
  lessonMoveForm(move: number): BoxText[];
  lessonMoveFormMode(): { dim: number; clockwise: boolean };
  lessonMoveFocus(): string;
  pickLessonMovePoint(move: number, focused: string, x: number, y: number):
    { texts: BoxText[]; focus: string } | null;
  dragLessonMovePoint(move: number, focused: string, x: number, y: number): BoxText[] | null;
  beginLessonMovePreview(): void;
  previewLessonMove(move: number, texts: string, clockwise: boolean): boolean;
  endLessonMovePreview(): void;
}

// Makes everything of the page but dialog and area inert, and keeps keys and the context menu
// from the main window meanwhile, as the desktop's modal dialog does; returns what undoes it.
export function KeepTo(dialog: HTMLElement, area: HTMLElement): () => void {
  const made: HTMLElement[] = [];
  for (let e: HTMLElement | null = area; e && e !== document.body; e = e.parentElement) {
    for (const sibling of Array.from(e.parentElement?.children ?? [])) {
      if (sibling !== e && sibling !== dialog && sibling instanceof HTMLElement && !sibling.inert) {
        sibling.inert = true;
        made.push(sibling);
      }
    }
  }
  const keys = (e: KeyboardEvent): void => {
    if (!dialog.contains(e.target as Node)) e.stopPropagation();
  };
  const ownKeys = (e: KeyboardEvent): void => e.stopPropagation();
  const menu = (e: MouseEvent): void => {
    e.preventDefault();
    e.stopPropagation();
  };
  window.addEventListener("keydown", keys, true);
  dialog.addEventListener("keydown", ownKeys);
  window.addEventListener("contextmenu", menu, true);
  return () => {
    window.removeEventListener("keydown", keys, true);
    dialog.removeEventListener("keydown", ownKeys);
    window.removeEventListener("contextmenu", menu, true);
    for (const e of made) e.inert = false;
  };
}

// The options of 点を中心に回転's direction, shown in 2D.
const kClockwise = "optClockwise";
const kCounterClockwise = "optCounterClockwise";

class MoveDialog {
  private readonly form: Form;
  private readonly boxes: string[];
  private ok = false;
  // The control of the dialog that had the focus last: a click on the area leaves it there.
  private focused = "";

  constructor(private readonly frmMain: FrmMain, private readonly core: MoveBindings,
              private readonly row: MoveAction) {
    this.form = new Form(row.form);
    this.boxes = core.lessonMoveForm(row.move).map((b) => b.name);
    this.form.On("cmdOK", () => void this.cmdOK_Click());
    this.form.On("cmdCancel", () => this.form.Close());
    this.form.dialog.addEventListener("focusin", (e) => {
      this.focused = (e.target as HTMLElement).id;
    });
    this.form.dialog.addEventListener("input", () => this.Preview());
    this.form.dialog.addEventListener("change", () => this.Preview());
  }

  async Show(area: HTMLCanvasElement): Promise<void> {
    for (const b of this.core.lessonMoveForm(this.row.move)) this.form.Box(b.name).value = b.text;
    const mode = this.core.lessonMoveFormMode();
    this.form.ShowForDim(mode.dim);
    if (this.HasDirection()) {
      this.form.Option(mode.clockwise ? kClockwise : kCounterClockwise).checked = true;
    }
    const release = KeepTo(this.form.dialog, area);
    let pressed = false;
    const keepFocus = (e: MouseEvent): void => {
      e.preventDefault();
      pressed = e.button === 0;
    };
    const drag = (e: MouseEvent): void => {
      if (pressed && (e.buttons & 1) !== 0) this.Drag(area, e);
    };
    const letGo = (): void => {
      pressed = false;
    };
    const pick = (e: MouseEvent): void => this.Pick(area, e);
    area.addEventListener("mousedown", keepFocus);
    area.addEventListener("mousemove", drag);
    window.addEventListener("mouseup", letGo);
    area.addEventListener("click", pick);
    this.ok = false;
    this.core.beginLessonMovePreview();
    this.Preview();
    try {
      await this.form.ShowModeless();
    } finally {
      this.core.endLessonMovePreview();
      area.removeEventListener("mousedown", keepFocus);
      area.removeEventListener("mousemove", drag);
      window.removeEventListener("mouseup", letGo);
      area.removeEventListener("click", pick);
      release();
    }
    if (this.ok) await this.frmMain.RunCommand("tessaro_run_lesson_move");
  }

  private HasDirection(): boolean {
    return this.form.layout.controls.some((c) => c.name === kClockwise);
  }

  // The picture's own pixel under the mouse, whatever size the page shows it at.
  private PixelOf(area: HTMLCanvasElement, e: MouseEvent): { x: number; y: number } {
    const size = this.frmMain.core.module.pictureSize(Area.Cood);
    return {
      x: Math.floor((e.offsetX * size.width) / area.clientWidth),
      y: Math.floor((e.offsetY * size.height) / area.clientHeight),
    };
  }

  private Pick(area: HTMLCanvasElement, e: MouseEvent): void {
    if (e.button !== 0 || this.frmMain.core.Busy) return;
    const { x, y } = this.PixelOf(area, e);
    const picked = this.core.pickLessonMovePoint(this.row.move, this.focused, x, y);
    if (!picked) return;
    for (const t of picked.texts) this.form.Box(t.name).value = t.text;
    this.Preview();
    this.form.Focus(picked.focus);
  }

  // The focused point follows the mouse while the preview shows; the click that ends the drag
  // picks it as any click does.
  private Drag(area: HTMLCanvasElement, e: MouseEvent): void {
    if (this.frmMain.core.Busy) return;
    const { x, y } = this.PixelOf(area, e);
    const texts = this.core.dragLessonMovePoint(this.row.move, this.focused, x, y);
    if (!texts) return;
    for (const t of texts) this.form.Box(t.name).value = t.text;
    this.Preview();
  }

  private Texts(): string {
    return this.boxes.map((name) => this.form.Box(name).value).join("\n");
  }

  private Clockwise(): boolean {
    return this.HasDirection() && this.form.Option(kClockwise).checked;
  }

  // The core draws what the boxes would give, with 動かす前に見る on.
  private Preview(): void {
    this.core.previewLessonMove(this.row.move, this.Texts(), this.Clockwise());
  }

  private async cmdOK_Click(): Promise<void> {
    const texts = this.Texts();
    const clockwise = this.Clockwise() ? 1 : 0;
    const accepted =
      await this.frmMain.core.Run("tessaro_lesson_move_ok", this.row.move, texts, clockwise);
    if (accepted !== 1) {
      // The user was told what is wrong; typing goes to the box the core names.
      if (accepted === 0) this.form.Focus(this.core.lessonMoveFocus());
      return;
    }
    this.ok = true;
    this.form.Close();
  }
}

let installed: ((action: string) => Promise<void>) | null = null;

// Opens the dialog of the submenu's action (actMoveByVector, actTurnAboutCentre,
// actReflectInLine, actReflectInPoint, actScaleFromCentre); nothing while a command runs or a
// dialog of the program is open, or before the dialogs are installed.
export function ShowMoveDialog(actionName: string): Promise<void> {
  return installed?.(actionName) ?? Promise.resolve();
}

// Installs the dialogs over the main window as the actions of the submenu.
export function InstallMoveDialogs(frmMain: FrmMain): void {
  const core = frmMain.core.Bindings<MoveBindings>();
  const rows = core.lessonMoveActions();
  const dialogs = new Map<string, MoveDialog>();
  const area = document.getElementById("pctCood");
  let open = false;
  installed = async (action) => {
    const row = rows.find((r) => r.action === action);
    if (!row || !(area instanceof HTMLCanvasElement) || open || frmMain.core.Busy ||
        document.querySelector("dialog:modal")) {
      return;
    }
    let dialog = dialogs.get(action);
    if (!dialog) {
      dialog = new MoveDialog(frmMain, core, row);
      dialogs.set(action, dialog);
    }
    open = true;
    try {
      await dialog.Show(area);
    } finally {
      open = false;
    }
  };
  for (const row of rows) Actions.On(row.action, () => ShowMoveDialog(row.action));
}
