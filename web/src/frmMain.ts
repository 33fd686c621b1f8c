// The main window: its controls built from the layout's rows, each a DOM element with the
// desktop's accessible name, and its handlers, each of which calls one command of the core and
// shows what it did. Input is ignored while a command runs, Esc aside, as on the desktop.
import { Area, Core } from "./core";
import type { Command, CommandArg } from "./core";
import { ChoiceList, LayoutOf } from "./form";
import type { LayoutControl } from "./form";
import { HandlerOf, kSmallOptions, widthRange } from "./layout_main";
import type { MainHandler } from "./layout_main";
import { Picture } from "./picture";
import { SetTwipsGeometry, Twips } from "./twips";

export class FrmMain {
  private readonly lstZukei: ChoiceList;
  private readonly hsbTangen: HTMLInputElement;
  private readonly options = new Map<string, HTMLInputElement>();
  private readonly pictures: Picture[] = [];

  private readonly handlers: Partial<Record<MainHandler, () => void>> = {
    lblZukei_Click: () => this.cmdDispAll_Click(),
    lstZukei_Click: () => this.lstZukei_Click(),
    hsbTangen_Change: () => this.hsbTangen_Change(),
    opt2D_Click: () => this.core.module.setDisplayMode(2),
    opt3D_Click: () => this.core.module.setDisplayMode(3),
    optNameOn_Click: () => this.core.module.setShowNames(true),
    optNameOff_Click: () => this.core.module.setShowNames(false),
    optClear_Click: () => this.core.module.setClearEach(true),
    optNotClear_Click: () => this.core.module.setClearEach(false),
    optMaruOn_Click: () => this.core.module.setDiscs(true),
    optMaruoff_Click: () => this.core.module.setDiscs(false),
    cmdSenClear_Click: () => this.RunCommand("tessaro_clear"),
    cmdDispAll_Click: () => this.cmdDispAll_Click(),
  };
  // The handlers the window's features install (the dialogs, the files, the help), by the
  // control and event they answer.
  private readonly installed = new Map<MainHandler, () => void>();
  // What the window's features show of the state (the history window), shown after every painting.
  private readonly stateViews: Array<() => void> = [];

  private core_: Core | null = null;
  private readonly canvases: Array<{ canvas: HTMLCanvasElement; area: typeof Area.Shiki | typeof Area.Cood }> = [];

  // The window as its layout lays it out, on the screen before the module has loaded; it takes
  // input once Attach has given it the core.
  constructor(readonly root: HTMLElement) {
    const l = LayoutOf("frmMain");
    document.title = l.title;
    root.setAttribute("aria-label", l.title);
    root.style.width = `${Twips(l.twips.width)}px`;
    root.style.height = `${Twips(l.twips.height)}px`;

    const frames = new Map<string, HTMLElement>();
    let heading = "";
    let list: HTMLElement | null = null;
    let width: HTMLInputElement | null = null;
    for (const c of l.controls) {
      const handler = HandlerOf(c.name);
      switch (c.kind) {
        case "CentredClickLabel": {
          const label = this.Place(document.createElement("div"), c);
          label.textContent = c.caption;
          label.addEventListener("click", () => this.Handle(handler));
          heading = c.name;
          break;
        }
        case "Frame": {
          const frame = this.Place(document.createElement("div"), c);
          frame.className = "frame";
          frame.setAttribute("role", "radiogroup");
          const caption = document.createElement("span");
          caption.className = "frame-caption";
          caption.id = `${c.name}-caption`;
          caption.textContent = c.caption;
          frame.setAttribute("aria-labelledby", caption.id);
          frame.append(caption);
          frames.set(c.name, frame);
          break;
        }
        case "Option":
          frames.get(c.group)?.append(this.MakeOption(c, handler));
          break;
        case "List": {
          list = this.Place(document.createElement("div"), c);
          break;
        }
        case "ScrollBar": {
          const bar = this.Place(document.createElement("input"), c);
          bar.type = "range";
          bar.setAttribute("aria-label", c.spoken);
          bar.min = String(widthRange.min);
          bar.max = String(widthRange.max);
          bar.step = String(widthRange.step);
          bar.value = String(widthRange.value);
          bar.addEventListener("input", () => this.Handle(handler));
          width = bar;
          break;
        }
        case "Button": {
          const button = this.Place(document.createElement("button"), c);
          button.type = "button";
          button.textContent = c.caption;
          button.addEventListener("click", () => this.Handle(handler));
          break;
        }
        case "Picture": {
          // The inner picture within a 1-pixel border: its size is the module's.
          const canvas = document.createElement("canvas");
          canvas.id = c.name;
          canvas.className = "picture";
          canvas.setAttribute("role", "img");
          canvas.setAttribute("aria-label", c.spoken);
          canvas.style.left = `${Twips(c.twips.left)}px`;
          canvas.style.top = `${Twips(c.twips.top)}px`;
          // Its size before the module draws it: the area's, less the border.
          canvas.style.width = `${Twips(c.twips.width) - 2}px`;
          canvas.style.height = `${Twips(c.twips.height) - 2}px`;
          root.append(canvas);
          this.canvases.push({ canvas, area: c.name === "pctShiki" ? Area.Shiki : Area.Cood });
          break;
        }
        case "Image": {
          const img = this.Place(document.createElement("img"), c);
          img.src = `icons/${c.icon}.svg`;
          img.alt = c.spoken;
          img.draggable = false;
          if (handler) {
            img.classList.add("clickable");
            img.addEventListener("click", () => this.Handle(handler));
          }
          break;
        }
        default:
          break;
      }
    }
    if (!list || !width) throw new Error("the main window's layout has no list or no scroll bar");
    this.lstZukei = new ChoiceList(list);
    // A click reads the figure again even when its entry is already chosen.
    this.lstZukei.onChoose = () => this.Handle("lstZukei_Click");
    this.lstZukei.enabled = () => !this.Busy;
    this.hsbTangen = width;
    list.setAttribute("aria-labelledby", heading);

    // The list widens over the frames to its right.
    root.append(list, this.hsbTangen);
    document.addEventListener("keydown", (e) => {
      if (e.key === "Escape") this.core_?.RequestStop();
    });
  }

  // The core the window's controls call, once it has loaded.
  Attach(core: Core): void {
    this.core_ = core;
    for (const { canvas, area } of this.canvases) this.pictures.push(new Picture(core, area, canvas));
  }

  get core(): Core {
    if (!this.core_) throw new Error("the main window has no core yet");
    return this.core_;
  }

  // True while the window takes no input: before the core has loaded, and while a command runs.
  get Busy(): boolean {
    return !this.core_ || this.core_.Busy;
  }

  // The desktop's start: the program's state, the library listed, its first figure shown.
  async Start(): Promise<void> {
    await this.core.Run("tessaro_start");
    this.lstZukei.SetItems(this.core.module.figureTitles());
    if (this.lstZukei.Count > 0) this.lstZukei.Show(0);
    this.ShowState();
  }

  // Paints the pictures that changed; the module calls it during a long drawing too.
  PaintPictures(): void {
    for (const p of this.pictures) p.Paint();
    for (const show of this.stateViews) show();
  }

  // A feature shows the state as the pictures do: after each command and during a long one.
  OnStateShown(show: () => void): void {
    this.stateViews.push(show);
  }

  // The list shows row chosen (after an undo, the row of the figure put back).
  ShowRow(row: number): void {
    this.lstZukei.Show(row);
  }

  private Place<T extends HTMLElement>(element: T, row: LayoutControl): T {
    element.id = row.name;
    SetTwipsGeometry(element, row.twips);
    this.root.append(element);
    return element;
  }

  private MakeOption(o: LayoutControl, handler: MainHandler | null): HTMLElement {
    const label = document.createElement("label");
    label.className = kSmallOptions.has(o.name) ? "option small" : "option";
    SetTwipsGeometry(label, o.twips);
    const input = document.createElement("input");
    input.type = "radio";
    input.id = o.name;
    input.name = o.group;
    input.checked = o.startChecked;
    input.setAttribute("aria-label", o.spoken);
    // Chosen during a command, an option would not take effect as the desktop's does not.
    input.addEventListener("click", (e) => {
      if (this.Busy) e.preventDefault();
    });
    input.addEventListener("change", () => this.Handle(handler));
    label.append(input, document.createTextNode(o.caption));
    this.options.set(o.name, input);
    return label;
  }

  // A feature answers a control's event: handler runs when the control is used and no command
  // runs.
  On(handler: MainHandler, run: () => void): void {
    this.installed.set(handler, run);
  }

  private Handle(handler: MainHandler | null): void {
    if (!handler || this.Busy) return;
    const run = this.handlers[handler as keyof typeof this.handlers] ?? this.installed.get(handler);
    run?.();
  }

  // Runs a command of the core and shows the state it left.
  async RunCommand(command: Command, ...args: CommandArg[]): Promise<number | undefined> {
    const done = await this.core.Run(command, ...args);
    this.ShowState();
    return done;
  }

  // The pictures, the options as the core has them, the panel's lines for a screen reader.
  ShowState(): void {
    this.PaintPictures();
    const o = this.core.module.displayOptions();
    const chosen: Array<[string, boolean]> = [
      [o.dim === 2 ? "opt2D" : "opt3D", true],
      [o.showNames ? "optNameOn" : "optNameOff", true],
      [o.clearEach ? "optClear" : "optNotClear", true],
      [o.discs ? "optMaruOn" : "optMaruoff", true],
    ];
    for (const [name, checked] of chosen) {
      const input = this.options.get(name);
      if (input) input.checked = checked;
    }
    const shiki = this.pictures.find((p) => p.canvas.id === "pctShiki");
    shiki?.canvas.setAttribute("aria-description", this.core.module.panelText());
  }

  private lstZukei_Click(): void {
    if (this.lstZukei.Row >= 0) void this.RunCommand("tessaro_show_figure", this.lstZukei.Row);
  }

  private cmdDispAll_Click(): void {
    void this.RunCommand("tessaro_redraw");
  }

  private hsbTangen_Change(): void {
    this.lstZukei.element.style.width = `${Twips(Number(this.hsbTangen.value))}px`;
  }
}
