// The main window's wiring: which handler each control of the core's layout of frmMain runs, by
// the control and event it answers, as the desktop's window connects them. The controls, their
// captions, names and rectangles come from the core (form.ts LayoutOf).

export interface TwipsRect {
  left: number;
  top: number;
  width: number;
  height: number;
}

// The main window's handlers, by the names the desktop gives them.
export type MainHandler =
  | "lblZukei_Click" | "lstZukei_Click" | "hsbTangen_Change"
  | "opt2D_Click" | "opt3D_Click" | "optNameOn_Click" | "optNameOff_Click"
  | "optClear_Click" | "optNotClear_Click" | "optMaruOn_Click" | "optMaruoff_Click"
  | "cmdIdou_Click" | "cmdRotate_Click" | "cmdTaisho_Click" | "cmdScale_Click"
  | "cmdFukugou_Click" | "cmdSenClear_Click" | "cmdReset_Click" | "cmdHelp_Click"
  | "cmdEnd_Click" | "cmdDispAll_Click" | "cmdChouten_Click" | "cmdLoad_Click"
  | "cmdSave_Click" | "imgIdou_Click" | "imgRotate_Click" | "imgScale_Click";

// A control's handler: its own click, its scroll bar's change; the pictures beside the buttons
// that do what their button does; the pictures that only show, none.
const kShared: Record<string, MainHandler | null> = {
  hsbTangen: "hsbTangen_Change",
  imgSenClear: "cmdSenClear_Click",
  imgHelp: "cmdHelp_Click",
  imgEnd: "cmdEnd_Click",
  imgDispAll: "cmdDispAll_Click",
  Image2: null,
  imgTaisho: null,
  imgAllClear: null,
  imgZahyo: null,
  Image1: null,
  Image3: null,
};

export function HandlerOf(control: string): MainHandler | null {
  if (control in kShared) return kShared[control] ?? null;
  return `${control}_Click` as MainHandler;
}

// Five full-width characters in 65 pixels: a smaller face and a narrow gap keep them whole.
export const kSmallOptions = new Set(["opt2D", "opt3D"]);
// The list's width, in twips, as the scroll bar sets it.
export const widthRange = { min: 2055, max: 2815, step: 200, value: 2055 };
