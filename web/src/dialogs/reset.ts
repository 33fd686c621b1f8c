// ﾘｾｯﾄ: back to the figure as read, after the core's question whether to erase, recorded in the
// history as "ﾘｾｯﾄ".
import type { FrmMain } from "../frmMain";

export class Reset {
  constructor(frmMain: FrmMain) {
    frmMain.On("cmdReset_Click", () => void frmMain.RunCommand("tessaro_reset"));
  }
}
