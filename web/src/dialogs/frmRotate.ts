// 回転移動: the axis chosen by the options only (its boxes show the core's texts for it), the
// angle (the stored one as the dialog is made) and the count; ＯＫ and 設定 store them through the
// core, ＯＫ then runs the step. The picture beside the button repeats the stored rotation.
import type { Form } from "../form";
import type { FrmMain } from "../frmMain";
import { StepDialog } from "./step_dialog";

interface RotationBindings {
  rotationAxisTexts(axis: number): string[];
  rotationFormAngle(): string;
}

const kAxes = ["optXjiku", "optYjiku", "optZjiku"];
const kAxisBoxes = ["txtValueX", "txtValueY", "txtValueZ"];

export function InstallFrmRotate(frmMain: FrmMain): void {
  const core = frmMain.core.Bindings<RotationBindings>();
  const ShowAxis = (f: Form, axis: number): void => {
    core.rotationAxisTexts(axis).forEach((text, i) => (f.Box(kAxisBoxes[i] ?? "").value = text));
  };
  new StepDialog(frmMain, {
    form: "frmRotate",
    button: "cmdRotate_Click",
    picture: "imgRotate_Click",
    store: "tessaro_store_rotation",
    run: "tessaro_repeat_rotation",
    args: (f) => ["txtAngle", ...kAxisBoxes, "txtRCount"].map((name) => f.Box(name).value),
    make: (f) => {
      kAxes.forEach((name, axis) => f.On(name, () => ShowAxis(f, axis)));
      ShowAxis(f, Math.max(0, kAxes.findIndex((name) => f.Option(name).checked)));
      f.Box("txtAngle").value = core.rotationFormAngle();
    },
  });
}
