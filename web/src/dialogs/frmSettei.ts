// 連続変形's 定数設定: the twelve vector boxes, the angle, the count and the command, which show
// the stored values at every opening; a click on a command letter appends its letter. ＯＫ and 設定
// store the boxes through the core, ＯＫ then runs the sequence, recorded by its command and the
// passes run; Esc stops a long run after its current pass.
import { Form } from "../form";
import type { FrmMain } from "../frmMain";

interface CompositeTexts {
  vectors: string[];
  angle: string;
  repeat: string;
  command: string;
}

interface CompositeBindings {
  compositeFormStart(): CompositeTexts;
  storeCompositeForm(texts: CompositeTexts): void;
  compositeFormLetter(label: string): string;
}

const kVectorBoxes = ["Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8",
                      "Text9", "TextA", "TextB", "TextC"];
const kLetters = ["lblCmdI", "lblCmdR", "lblCmdS", "lblCMDTaisho"];

class FrmSettei {
  private form: Form | null = null;
  private ok = false;
  private readonly core: CompositeBindings;

  constructor(private readonly frmMain: FrmMain) {
    this.core = frmMain.core.Bindings<CompositeBindings>();
    frmMain.On("cmdFukugou_Click", () => void this.cmdFukugou_Click());
  }

  private Make(): Form {
    const f = new Form("frmSettei");
    for (const label of kLetters) {
      f.On(label, () => (f.Box("txtCMD").value += this.core.compositeFormLetter(label)));
    }
    f.On("cmdOK", () => this.Store(true));
    f.On("cmdSettei", () => this.Store(false));
    f.On("cmdCancel", () => f.Close());
    return f;
  }

  private Load(f: Form): void {
    const t = this.core.compositeFormStart();
    kVectorBoxes.forEach((name, i) => (f.Box(name).value = t.vectors[i] ?? ""));
    f.Box("txtRAngle").value = t.angle;
    f.Box("txtNrepeat").value = t.repeat;
    f.Box("txtCMD").value = t.command;
  }

  private Store(ok: boolean): void {
    const f = this.form;
    if (!f) return;
    this.core.storeCompositeForm({
      vectors: kVectorBoxes.map((name) => f.Box(name).value),
      angle: f.Box("txtRAngle").value,
      repeat: f.Box("txtNrepeat").value,
      command: f.Box("txtCMD").value,
    });
    this.ok = ok;
    f.Close();
  }

  private async cmdFukugou_Click(): Promise<void> {
    this.form ??= this.Make();
    this.Load(this.form);
    this.ok = false;
    await this.form.ShowModal();
    if (this.ok) await this.frmMain.RunCommand("tessaro_run_composite");
  }
}

export function InstallFrmSettei(frmMain: FrmMain): void {
  new FrmSettei(frmMain);
}
