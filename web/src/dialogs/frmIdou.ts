// 平行移動: the axis, the distance and the count; ＯＫ and 設定 store them through the core, ＯＫ
// then runs the step. The picture beside the button moves the figure once.
import type { FrmMain } from "../frmMain";
import { StepDialog } from "./step_dialog";

const kAxes = ["optXjiku", "optYjiku", "optZjiku"];

export function InstallFrmIdou(frmMain: FrmMain): void {
  let axis = 0;
  new StepDialog(frmMain, {
    form: "frmIdou",
    button: "cmdIdou_Click",
    picture: "imgIdou_Click",
    store: "tessaro_store_translation",
    run: "tessaro_repeat_translation",
    pictureRun: "tessaro_translate_once",
    args: (f) => [axis, f.Box("txtKyori").value, f.Box("txtICount").value],
    make: (f) => {
      axis = Math.max(0, kAxes.findIndex((name) => f.Option(name).checked));
      kAxes.forEach((name, i) => f.On(name, () => {
        axis = i;
        f.Focus("txtKyori");
      }));
    },
  });
}
