// 対称移動: the x, y or z axis (half turns), the origin, or 任意の軸 with its three boxes, which
// take input for it only. 設定 stores the axis; ＯＫ reflects the figure through the core as the
// desktop's dialog does (a refused free axis has told the user and runs nothing), then, once the
// dialog has closed, the step is drawn, reported and recorded with its lines from the figure
// before.
import type { Form } from "../form";
import type { FrmMain } from "../frmMain";
import { StepDialog } from "./step_dialog";

const kChoices = ["optXjiku", "optYjiku", "optZjiku", "optGenten", "optFree"];
const kFree = kChoices.length - 1;
const kBoxes = ["Text1", "Text2", "Text3"];

export function InstallFrmTaisho(frmMain: FrmMain): void {
  let axis = 0;
  const Choose = (f: Form, choice: number): void => {
    axis = choice;
    for (const name of kBoxes) f.SetEnabled(name, choice === kFree);
    if (choice === kFree) f.Focus("Text1");
  };
  new StepDialog(frmMain, {
    form: "frmTaisho",
    button: "cmdTaisho_Click",
    okButton: "cmdOk",
    store: "tessaro_store_reflection",
    accept: "tessaro_reflection_ok",
    run: "tessaro_record_reflection",
    args: (f) => [axis, ...kBoxes.map((name) => f.Box(name).value)],
    make: (f) => {
      axis = Math.max(0, kChoices.findIndex((name) => f.Option(name).checked));
      kChoices.forEach((name, choice) => f.On(name, () => Choose(f, choice)));
    },
  });
}
