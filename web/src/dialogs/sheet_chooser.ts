// 練習問題のプリント…: the chooser of the kind, the count and the seed, as the desktop's; its 印刷
// has the core read the boxes (a box that holds no such number is told by the core's message), then
// the sheet's pages go to the browser's printing, a printed page each.
import type { Core } from "../core";
import type { SvgFont } from "../output_bindings";
import type { PictureOutput } from "../picture_output";
import { TitledDialog } from "../titled_dialog";

interface SheetChooserContent {
  title: string;
  kindLabel: string;
  countLabel: string;
  seedLabel: string;
  print: string;
  cancel: string;
  kinds: string[];
  count: string;
  seed: string;
}

export interface SheetPages {
  header: string;
  pages: string[]; // each an SVG file
}

// The module's bindings of the sheet (src/web/bind_sheet.cpp).
interface SheetBindings {
  sheetChooser(): SheetChooserContent;
  // The pages of the sheet tessaro_exercise_sheet made last; none when it made none.
  sheetPages(fontOf: (face: number, pixelSize: number) => SvgFont): SheetPages;
}

export class SheetChooser {
  constructor(private readonly core: Core, private readonly picture: PictureOutput) {}

  private get b(): SheetBindings {
    return this.core.Bindings<SheetBindings>();
  }

  // Opens the chooser; false when it did not (a command runs, a dialog is open).
  Open(): boolean {
    if (!this.core.MayStart) return false;
    const c = this.b.sheetChooser();
    const { dialog, heading } = TitledDialog("sheet-chooser", c.title);
    const form = document.createElement("form");
    form.method = "dialog";

    const kind = document.createElement("select");
    c.kinds.forEach((name, index) => kind.add(new Option(name, String(index))));
    const count = document.createElement("input");
    count.type = "text";
    count.value = c.count;
    const seed = document.createElement("input");
    seed.type = "text";
    seed.value = c.seed;
    const fields = document.createElement("div");
    fields.className = "fields";
    for (const [id, label, control] of [["sheet-kind", c.kindLabel, kind], ["sheet-count", c.countLabel, count],
                                        ["sheet-seed", c.seedLabel, seed]] as const) {
      const caption = document.createElement("label");
      caption.htmlFor = id;
      caption.textContent = label;
      control.id = id;
      fields.append(caption, control);
    }

    const row = document.createElement("div");
    row.className = "buttons";
    const print = document.createElement("button");
    print.type = "submit";
    print.value = "print";
    print.textContent = c.print;
    const cancel = document.createElement("button");
    cancel.type = "button";
    cancel.textContent = c.cancel;
    cancel.addEventListener("click", () => dialog.close());
    row.append(print, cancel);

    form.append(fields, row);
    dialog.append(heading, form);
    dialog.addEventListener("close", () => {
      dialog.remove();
      if (dialog.returnValue === "print") void this.Print(kind.selectedIndex, count.value, seed.value);
    });
    document.body.append(dialog);
    dialog.showModal();
    kind.focus();
    return true;
  }

  private async Print(kindIndex: number, countText: string, seedText: string): Promise<void> {
    if (!(await this.core.Run("tessaro_exercise_sheet", kindIndex, countText, seedText))) return;
    const sheet = this.b.sheetPages((face, size) => this.picture.SvgFontFor(face, size));
    this.picture.PrintPages(sheet.header, sheet.pages);
  }
}
