// 拡大縮小: one factor for the three axes and the count; ＯＫ and 設定 store them through the core,
// ＯＫ then runs the step. The picture beside the button repeats the stored scaling.
import type { FrmMain } from "../frmMain";
import { StepDialog } from "./step_dialog";

export function InstallFrmScale(frmMain: FrmMain): void {
  new StepDialog(frmMain, {
    form: "frmScale",
    button: "cmdScale_Click",
    picture: "imgScale_Click",
    store: "tessaro_store_scaling",
    run: "tessaro_repeat_scaling",
    args: (f) => [f.Box("txtBairitsu").value, f.Box("txtScount").value],
  });
}
