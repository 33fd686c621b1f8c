// The module's bindings of the outputs (src/web/bind_output.cpp): the zoom's rules, the
// coordinate area as pixels and as SVG, the worksheet, what 図を保存… offers, the actions' keys.

export interface CoodPixels {
  pixelWidth: number;
  pixelHeight: number;
  scale: number;
  pixels: Uint8Array; // R, G, B, A row by row; the page's own copy
}

export interface WorksheetVertex {
  letter: string;
  asRead: string;
  now: string;
}

export interface WorksheetContent {
  title: string;
  rows: string[];
  vertices: WorksheetVertex[];
  // The history's column, then the vertex table's three.
  headings: [string, string, string, string];
  noRows: string;
}

export interface ExportType {
  caption: string;
  suffix: string;
}

export interface ExportChoices {
  title: string;
  baseName: string;
  cancel: string;
  pdfHint: string;
  pictureTitle: string;
  types: ExportType[];
}

export interface SvgFont {
  family: string;
  ascent: number;
}

export interface OutputBindings {
  zoomSteps(): number[];
  nextZoomStep(percent: number, direction: number): number;
  largestZoomFitting(twipsWidth: number, twipsHeight: number, availableWidth: number,
                     availableHeight: number): number;
  zoomFromText(typed: string): number;
  coodPixels(scale: number): CoodPixels;
  coodSvg(title: string, fontOf: (face: number, pixelSize: number) => SvgFont): string;
  worksheet(): WorksheetContent;
  worksheetRowsLeftOut(count: number): string;
  exportChoices(): ExportChoices;
  setPictureScale(scale: number): void;
}
