// The main window's controls as the desktop lays them out (src/ui/main/frmMain.cpp,
// BuildControls): name, caption, rectangle in twips, handler. Options stand in their frame's
// rectangle; a picture area's size is its own, from the module.

export interface TwipsRect {
  left: number;
  top: number;
  width: number;
  height: number;
}

// The main window's handlers, by the names the rows give.
export type MainHandler =
  | "lblZukei_Click" | "lstZukei_Click" | "hsbTangen_Change"
  | "opt2D_Click" | "opt3D_Click" | "optNameOn_Click" | "optNameOff_Click"
  | "optClear_Click" | "optNotClear_Click" | "optMaruOn_Click" | "optMaruoff_Click"
  | "cmdIdou_Click" | "cmdRotate_Click" | "cmdTaisho_Click" | "cmdScale_Click"
  | "cmdFukugou_Click" | "cmdSenClear_Click" | "cmdReset_Click" | "cmdHelp_Click"
  | "cmdEnd_Click" | "cmdDispAll_Click" | "cmdChouten_Click" | "cmdLoad_Click"
  | "cmdSave_Click" | "imgIdou_Click" | "imgRotate_Click" | "imgScale_Click";

export interface ControlRow {
  name: string;
  caption: string;
  twips: TwipsRect;
  handler: MainHandler | null;
}

export interface OptionRow extends ControlRow {
  checked: boolean; // chosen at start
  small: boolean; // the smaller face with a narrow gap: five full-width characters in 65 pixels
}

export interface FrameRow {
  name: string;
  caption: string;
  twips: TwipsRect;
  options: [OptionRow, OptionRow];
}

export interface AreaRow {
  name: string;
  description: string; // what a screen reader speaks
  left: number;
  top: number;
}

export interface ImageRow extends ControlRow {
  icon: string; // icons/<icon>.svg
}

const r = (left: number, top: number, width: number, height: number): TwipsRect =>
  ({ left, top, width, height });

export const kWindowTitle = "Tessaro  Version 1.00　　Orvanda";
export const kWindowTwips = { width: 9600, height: 5640 };

export const heading: ControlRow =
  { name: "lblZukei", caption: "図形ファイル", twips: r(120, 0, 2055, 255), handler: "lblZukei_Click" };

export const frames: FrameRow[] = [
  { name: "Frame1", caption: "表示モード", twips: r(120, 2760, 2295, 735), options: [
    { name: "opt2D", caption: "２次元表示", twips: r(120, 360, 975, 270), handler: "opt2D_Click", checked: false, small: true },
    { name: "opt3D", caption: "３次元表示", twips: r(1200, 360, 975, 270), handler: "opt3D_Click", checked: true, small: true }] },
  { name: "Frame2", caption: "頂点の名前", twips: r(2520, 240, 2055, 735), options: [
    { name: "optNameOn", caption: "付ける", twips: r(120, 360, 1095, 270), handler: "optNameOn_Click", checked: false, small: false },
    { name: "optNameOff", caption: "なし", twips: r(1200, 360, 735, 270), handler: "optNameOff_Click", checked: true, small: false }] },
  { name: "frmClear", caption: "前の図形", twips: r(2520, 960, 2055, 735), options: [
    { name: "optClear", caption: "消す", twips: r(120, 360, 735, 270), handler: "optClear_Click", checked: false, small: false },
    { name: "optNotClear", caption: "残す", twips: r(1200, 360, 735, 270), handler: "optNotClear_Click", checked: true, small: false }] },
  { name: "Frame3", caption: "頂点の丸", twips: r(2520, 1800, 2055, 735), options: [
    { name: "optMaruOn", caption: "付ける", twips: r(120, 360, 1095, 270), handler: "optMaruOn_Click", checked: true, small: false },
    { name: "optMaruoff", caption: "なし", twips: r(1200, 360, 735, 270), handler: "optMaruoff_Click", checked: false, small: false }] },
];

// The figure list at its narrowest; hsbTangen widens it over the frames to its right.
export const list: ControlRow =
  { name: "lstZukei", caption: "図形の一覧", twips: r(120, 240, 2295, 2190), handler: "lstZukei_Click" };
export const width: ControlRow =
  { name: "hsbTangen", caption: "図形の一覧の幅", twips: r(120, 2400, 2295, 270), handler: "hsbTangen_Change" };
export const widthRange = { min: 2055, max: 2815, step: 200, value: 2055 };

export const buttons: ControlRow[] = [
  { name: "cmdIdou", caption: "平行移動", twips: r(3360, 2640, 1215, 495), handler: "cmdIdou_Click" },
  { name: "cmdRotate", caption: "回転移動", twips: r(3360, 3240, 1215, 495), handler: "cmdRotate_Click" },
  { name: "cmdTaisho", caption: "対称移動", twips: r(3360, 3840, 1215, 495), handler: "cmdTaisho_Click" },
  { name: "cmdScale", caption: "拡大縮小", twips: r(3360, 4440, 1215, 510), handler: "cmdScale_Click" },
  { name: "cmdFukugou", caption: "連続変形", twips: r(3360, 5040, 1215, 495), handler: "cmdFukugou_Click" },
  { name: "cmdSenClear", caption: "消去", twips: r(480, 3720, 855, 375), handler: "cmdSenClear_Click" },
  { name: "cmdReset", caption: "ﾘｾｯﾄ", twips: r(480, 4200, 855, 375), handler: "cmdReset_Click" },
  { name: "cmdHelp", caption: "使い方", twips: r(480, 4680, 855, 375), handler: "cmdHelp_Click" },
  { name: "cmdEnd", caption: "終 了", twips: r(480, 5160, 855, 375), handler: "cmdEnd_Click" },
  { name: "cmdDispAll", caption: "表示", twips: r(1920, 3720, 855, 375), handler: "cmdDispAll_Click" },
  { name: "cmdChouten", caption: "編集", twips: r(1920, 4200, 855, 375), handler: "cmdChouten_Click" },
  { name: "cmdLoad", caption: "LOAD", twips: r(1920, 4680, 855, 390), handler: "cmdLoad_Click" },
  { name: "cmdSave", caption: "SAVE", twips: r(1920, 5160, 855, 375), handler: "cmdSave_Click" },
];

export const areas: AreaRow[] = [
  { name: "pctShiki", description: "式の表示", left: 4680, top: 0 },
  { name: "pctCood", description: "座標の表示", left: 4680, top: 1080 },
];

// The caption of a picture is what a screen reader speaks.
export const images: ImageRow[] = [
  { name: "imgIdou", caption: "平行移動をもう一度", twips: r(2880, 2640, 480, 480), handler: "imgIdou_Click", icon: "idou" },
  { name: "imgRotate", caption: "回転移動をもう一度", twips: r(2880, 3240, 480, 480), handler: "imgRotate_Click", icon: "rotate" },
  { name: "Image2", caption: "対称移動の絵", twips: r(2880, 3840, 480, 480), handler: null, icon: "taisho" },
  { name: "imgScale", caption: "拡大縮小をもう一度", twips: r(2880, 4440, 480, 480), handler: "imgScale_Click", icon: "scale" },
  { name: "imgTaisho", caption: "連続変形の絵", twips: r(2880, 5040, 480, 480), handler: null, icon: "fukugou" },
  { name: "imgSenClear", caption: "消去", twips: r(120, 3720, 375, 375), handler: "cmdSenClear_Click", icon: "senclear" },
  { name: "imgAllClear", caption: "リセットの絵", twips: r(120, 4200, 375, 375), handler: null, icon: "reset" },
  { name: "imgHelp", caption: "使い方", twips: r(120, 4680, 375, 375), handler: "cmdHelp_Click", icon: "help" },
  { name: "imgEnd", caption: "終了", twips: r(120, 5160, 375, 375), handler: "cmdEnd_Click", icon: "end" },
  { name: "imgDispAll", caption: "表示", twips: r(1560, 3720, 375, 375), handler: "cmdDispAll_Click", icon: "dispall" },
  { name: "imgZahyo", caption: "編集の絵", twips: r(1560, 4200, 375, 375), handler: null, icon: "edit" },
  { name: "Image1", caption: "読み込みの絵", twips: r(1560, 4680, 375, 375), handler: null, icon: "load" },
  { name: "Image3", caption: "保存の絵", twips: r(1560, 5160, 375, 375), handler: null, icon: "save" },
];
