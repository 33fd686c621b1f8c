// The coordinate area leaving the page: 図をコピー (the clipboard: PNG at the zoom, SVG where the
// browser's clipboard takes it, the formula panel's text as plain text), 図を保存… (a PNG or SVG
// download, PDF through the browser's printing), 印刷… (the worksheet as a section that only
// the printed page shows) and the pages of 練習問題のプリント…. The PNG is the core's pixels at the
// zoom with the page's texts; the SVG is the core's one writer, the desktop's file.
import { Area, Core } from "./core";
import type { ExportChoices, ExportType, OutputBindings, SvgFont, WorksheetContent } from "./output_bindings";
import { FaceFamily, FontOf, WriteTexts } from "./picture";
import { TitledDialog } from "./titled_dialog";

// The rows the printed page has room for under the picture; older ones give way to a line that
// counts them.
const kPrintedRows = 24;

export class PictureOutput {
  private readonly printout: HTMLElement;
  private measurer: CanvasRenderingContext2D | null = null;
  // The printout was filled for the print that is starting (印刷…, or 図を保存…'s PDF).
  private requested = false;

  constructor(private readonly core: Core, private readonly zoomPercent: () => number) {
    this.printout = document.createElement("section");
    this.printout.id = "printout";
    document.body.append(this.printout);
    // Printed from the browser's menu, the page prints the worksheet as 印刷… does (during a
    // command, the window as it stands).
    window.addEventListener("beforeprint", () => {
      if (this.requested) return;
      if (this.Blocked()) this.printout.replaceChildren();
      else this.FillWorksheet();
    });
    window.addEventListener("afterprint", () => {
      this.printout.replaceChildren();
      this.printout.removeAttribute("aria-label");
    });
  }

  private get b(): OutputBindings {
    return this.core.Bindings<OutputBindings>();
  }

  // As on the desktop, nothing leaves while a command runs or a dialog is open.
  private Blocked(): boolean {
    return !this.core.MayStart;
  }

  // 図をコピー. False when it did nothing (a command runs, a dialog is open, no clipboard).
  CopyPicture(): boolean {
    if (this.Blocked()) return false;
    const text = this.core.module.panelText();
    const clipboard = navigator.clipboard as Clipboard | undefined;
    if (typeof ClipboardItem === "undefined" || !clipboard?.write) {
      // Without image clipboards (an older browser, a page not served securely), the text alone.
      if (!clipboard?.writeText) return false;
      void clipboard.writeText(text).catch(() => undefined);
      return true;
    }
    const items: Record<string, Promise<Blob>> = {
      "image/png": this.PngBlob(),
      "text/plain": Promise.resolve(new Blob([text], { type: "text/plain" })),
    };
    if (ClipboardItem.supports?.("image/svg+xml"))
      items["image/svg+xml"] = Promise.resolve(new Blob([this.Svg(text)], { type: "image/svg+xml" }));
    void clipboard.write([new ClipboardItem(items)]).catch(() => undefined);
    return true;
  }

  // 図を保存…: a dialog of the file types; PNG and SVG are downloaded, PDF printed.
  ExportPicture(): boolean {
    if (this.Blocked()) return false;
    const choices = this.b.exportChoices();
    const { dialog, heading } = TitledDialog("export", choices.title);
    const hint = document.createElement("p");
    hint.id = "export-pdf-hint";
    hint.textContent = choices.pdfHint;
    const row = document.createElement("div");
    row.className = "buttons";
    let chosen: ExportType | null = null;
    const AddButton = (caption: string, type: ExportType | null): HTMLButtonElement => {
      const button = document.createElement("button");
      button.type = "button";
      button.textContent = caption;
      button.addEventListener("click", () => {
        chosen = type;
        dialog.close();
      });
      row.append(button);
      return button;
    };
    for (const t of choices.types) {
      const button = AddButton(t.caption, t);
      if (t.suffix === "pdf") button.setAttribute("aria-describedby", hint.id);
    }
    AddButton(choices.cancel, null);
    dialog.append(heading, row, hint);
    dialog.addEventListener("close", () => {
      dialog.remove();
      if (chosen) void this.Save(chosen, choices);
    });
    document.body.append(dialog);
    dialog.showModal();
    row.querySelector("button")?.focus();
    return true;
  }

  // 印刷…: the worksheet on the printed page, then the browser's printing.
  PrintWorksheet(): boolean {
    if (this.Blocked()) return false;
    this.FillWorksheet();
    this.Print();
    return true;
  }

  // Pages drawn as SVG files (練習問題のプリント…'s sheet), a printed page each, under their
  // header, then the browser's printing.
  PrintPages(header: string, pages: string[]): void {
    if (pages.length === 0) return;
    this.printout.replaceChildren(...pages.map((svg) => {
      const page = document.createElement("div");
      page.className = "printout-page";
      page.append(this.SvgElementOf(svg, header));
      return page;
    }));
    this.printout.removeAttribute("aria-labelledby");
    this.printout.setAttribute("aria-label", header);
    this.Print();
  }

  private Print(): void {
    this.requested = true;
    try {
      window.print();
    } finally {
      this.requested = false;
    }
  }

  private async Save(type: ExportType, choices: ExportChoices): Promise<void> {
    const name = `${choices.baseName}.${type.suffix}`;
    if (type.suffix === "pdf") {
      this.FillPicture(choices.pictureTitle);
      this.Print();
      return;
    }
    const blob = type.suffix === "svg"
      ? new Blob([this.Svg(choices.pictureTitle)], { type: "image/svg+xml" })
      : await this.PngBlob();
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60_000);
  }

  // The coordinate area at the zoom on white, its texts in the page's fonts.
  private PngBlob(): Promise<Blob> {
    const p = this.b.coodPixels(this.zoomPercent() / 100);
    const canvas = document.createElement("canvas");
    canvas.width = p.pixelWidth;
    canvas.height = p.pixelHeight;
    const ctx = canvas.getContext("2d");
    if (ctx) {
      const pixels = new Uint8ClampedArray(p.pixels);
      ctx.putImageData(new ImageData(pixels, p.pixelWidth, p.pixelHeight), 0, 0);
      WriteTexts(ctx, this.core.module.pictureTexts(Area.Cood), p.scale);
    }
    return new Promise((resolve, reject) => {
      canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error("no PNG"))), "image/png");
    });
  }

  private Svg(title: string): string {
    return this.b.coodSvg(title, (face, size) => this.SvgFontFor(face, size));
  }

  // The page's font of a text in an SVG: its family and where its baseline stands.
  SvgFontFor(face: number, pixelSize: number): SvgFont {
    this.measurer ??= document.createElement("canvas").getContext("2d");
    if (!this.measurer) return { family: FaceFamily(face), ascent: pixelSize };
    this.measurer.font = FontOf(face, pixelSize);
    return { family: FaceFamily(face), ascent: this.measurer.measureText("A").fontBoundingBoxAscent };
  }

  // The picture as vectors, named as the main window's area is.
  private SvgElement(title: string): Element {
    const area = document.getElementById("pctCood");
    return this.SvgElementOf(this.Svg(title), area?.getAttribute("aria-label") ?? title);
  }

  // An SVG file as an image of the page named label, sized by the printed page's style.
  private SvgElementOf(file: string, label: string): Element {
    const svg = new DOMParser().parseFromString(file, "image/svg+xml").documentElement;
    svg.setAttribute("role", "img");
    svg.setAttribute("aria-label", label);
    svg.removeAttribute("width");
    svg.removeAttribute("height");
    return document.importNode(svg, true);
  }

  private FillPicture(title: string): void {
    const picture = document.createElement("div");
    picture.className = "printout-picture alone";
    picture.append(this.SvgElement(title));
    this.printout.replaceChildren(picture);
    this.printout.removeAttribute("aria-labelledby");
    this.printout.removeAttribute("aria-label");
  }

  // The worksheet as the desktop's page lays it out: the title, the picture across the width, the
  // history's rows on the left, the vertex table on the right.
  private FillWorksheet(): void {
    const w: WorksheetContent = this.b.worksheet();
    const [rowsHeading, vertexHeading, asReadHeading, nowHeading] = w.headings;
    const title = document.createElement("h1");
    title.id = "printout-title";
    title.textContent = w.title;
    this.printout.setAttribute("aria-labelledby", title.id);
    this.printout.removeAttribute("aria-label");

    const picture = document.createElement("div");
    picture.className = "printout-picture";
    picture.append(this.SvgElement(w.title));

    const history = document.createElement("div");
    history.className = "printout-rows";
    const historyHeading = document.createElement("h2");
    historyHeading.id = "printout-rows-heading";
    historyHeading.textContent = rowsHeading;
    const list = document.createElement("ol");
    list.setAttribute("aria-labelledby", historyHeading.id);
    let rows = w.rows.length > 0 ? w.rows : [w.noRows];
    if (rows.length > kPrintedRows) {
      const dropped = rows.length - (kPrintedRows - 1);
      rows = [this.b.worksheetRowsLeftOut(dropped), ...rows.slice(dropped)];
    }
    for (const r of rows) {
      const item = document.createElement("li");
      item.textContent = r;
      list.append(item);
    }
    history.append(historyHeading, list);

    const table = document.createElement("table");
    table.className = "printout-vertices";
    const head = table.createTHead().insertRow();
    for (const h of [vertexHeading, asReadHeading, nowHeading]) {
      const cell = document.createElement("th");
      cell.scope = "col";
      cell.textContent = h;
      head.append(cell);
    }
    const body = table.createTBody();
    for (const v of w.vertices) {
      const row = body.insertRow();
      const letter = document.createElement("th");
      letter.scope = "row";
      letter.textContent = v.letter;
      row.append(letter);
      for (const c of [v.asRead, v.now]) row.insertCell().textContent = c;
    }

    const columns = document.createElement("div");
    columns.className = "printout-columns";
    columns.append(history, table);
    this.printout.replaceChildren(title, picture, columns);
  }
}
