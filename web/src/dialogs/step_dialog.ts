// The shape the single-step dialogs share (平行移動, 回転移動, 拡大縮小, 対称移動): made from the
// core's layout on first use and kept, so that its boxes show what was typed last, as on the
// desktop. 設定 stores the boxes through one command of the core and closes; ＯＫ runs its own
// command (the same store, or one that also moves the figure) and, when that did its work,
// closes and runs the step through the main window; キャンセル stores nothing. The picture beside
// the button repeats the stored step.
import type { Command, CommandArg } from "../core";
import { Form } from "../form";
import type { FrmMain } from "../frmMain";
import type { MainHandler } from "../layout_main";

export interface StepDialogShape {
  form: string;
  // The main window's button that opens the dialog, and the picture that repeats its step.
  button: MainHandler;
  picture?: MainHandler;
  // The dialog's ＯＫ button (frmTaisho names it cmdOk).
  okButton?: string;
  // 設定's command, and ＯＫ's when it is not the same: called with the boxes' texts, it returns 1
  // when the step may run.
  store: Command;
  accept?: Command;
  // What ＯＫ runs once the dialog has closed, and what the picture runs when it differs.
  run: Command;
  pictureRun?: Command;
  // The store command's arguments, from the dialog's boxes and choices.
  args: (f: Form) => CommandArg[];
  // The dialog's own options and start texts, once as it is made (the layout has chosen its
  // options, disabled its controls and names where the focus starts).
  make?: (f: Form) => void;
}

export class StepDialog {
  private form: Form | null = null;
  private ok = false;

  constructor(private readonly frmMain: FrmMain, private readonly shape: StepDialogShape) {
    frmMain.On(shape.button, () => void this.Open());
    const picture = shape.picture;
    if (picture) frmMain.On(picture, () => void frmMain.RunCommand(shape.pictureRun ?? shape.run));
  }

  private Make(): Form {
    const s = this.shape;
    const f = new Form(s.form);
    f.On(s.okButton ?? "cmdOK", () => void this.Store(s.accept ?? s.store, true));
    f.On("cmdSettei", () => void this.Store(s.store, false));
    f.On("cmdCancel", () => f.Close());
    s.make?.(f);
    return f;
  }

  private async Store(command: Command, ok: boolean): Promise<void> {
    const f = this.form;
    if (!f) return;
    const done = await this.frmMain.core.Run(command, ...this.shape.args(f));
    this.ok = ok && done === 1;
    f.Close();
  }

  private async Open(): Promise<void> {
    this.form ??= this.Make();
    this.ok = false;
    await this.form.ShowModal();
    if (this.ok) await this.frmMain.RunCommand(this.shape.run);
  }
}
