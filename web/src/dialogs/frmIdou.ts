// 平行移動: the axis, the distance and the count; ＯＫ and 設定 store them through the core,
// ＯＫ then runs the step. The dialog is made on first use and kept, so its boxes show what was
// typed last, as on the desktop. The picture beside the button repeats the step once.
import { Form } from "../form";
import type { FrmMain } from "../frmMain";

const kAxes = ["optXjiku", "optYjiku", "optZjiku"];

export class FrmIdou {
  private form: Form | null = null;
  private axis = 0;
  private ok = false;

  constructor(private readonly frmMain: FrmMain) {
    frmMain.On("cmdIdou_Click", () => void this.cmdIdou_Click());
    frmMain.On("imgIdou_Click", () => void frmMain.RunCommand("tessaro_translate_once"));
  }

  private Make(): Form {
    const f = new Form(this.frmMain.core, "frmIdou");
    kAxes.forEach((name, axis) => f.On(name, () => {
      this.axis = axis;
      f.Focus("txtKyori");
    }));
    f.On("cmdOK", () => void this.Store(true));
    f.On("cmdSettei", () => void this.Store(false));
    f.On("cmdCancel", () => f.Close());
    return f;
  }

  private async Store(ok: boolean): Promise<void> {
    const f = this.form;
    if (!f) return;
    await this.frmMain.core.Run("tessaro_store_translation", this.axis, f.Box("txtKyori").value,
                                f.Box("txtICount").value);
    this.ok = ok;
    f.Close();
  }

  private async cmdIdou_Click(): Promise<void> {
    this.form ??= this.Make();
    this.ok = false;
    await this.form.ShowModal();
    if (this.ok) await this.frmMain.RunCommand("tessaro_repeat_translation");
  }
}
