// 使い方: the help texts of the program folder, as the desktop's viewer shows them, each of its
// buttons showing one (はじめに as it first opens). Made once and kept, so it shows the text shown
// last; 戻る has the focus whenever it opens, and Esc in the text moves there.
import { Form } from "../form";
import type { FrmMain } from "../frmMain";

interface HelpBindings {
  helpText(button: string): string;
}

const kTopics = ["cmdUsage", "cmdLearn", "cmdEditCW"];

export class FrmHelp {
  private form: Form | null = null;

  constructor(private readonly frmMain: FrmMain) {
    frmMain.On("cmdHelp_Click", () => void this.cmdHelp_Click());
  }

  private Make(): Form {
    const f = new Form("frmHelp");
    for (const topic of kTopics) f.On(topic, () => this.Show(f, topic));
    f.On("cmdReturn", () => f.Close());
    this.Show(f, kTopics[0] ?? "");
    return f;
  }

  private Show(f: Form, topic: string): void {
    const text = f.Control<HTMLTextAreaElement>("txtHelp");
    text.value = this.frmMain.core.Bindings<HelpBindings>().helpText(topic);
    text.setSelectionRange(0, 0);
    text.scrollTop = 0;
  }

  private async cmdHelp_Click(): Promise<void> {
    this.form ??= this.Make();
    await this.form.ShowModal("cmdReturn");
  }
}
