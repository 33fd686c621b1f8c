// A window of the program as a modal <dialog>, built from the core's layout of that window: its
// title, its place and client size in twips, every control at its rectangle with the desktop's
// accessible name, its boxes' Enter and Esc keys, and its Tab order. The dialog's own module
// gives the controls their handlers and calls one command of the core for each.
import { Twips } from "./twips";

export type ControlKind =
  | "Label" | "CentredLabel" | "ClickLabel" | "CentredClickLabel" | "FieldLabel" | "TextBox"
  | "TextView" | "Button" | "Option" | "List" | "DropDown" | "Frame" | "ScrollBar" | "Picture"
  | "Image";

export interface LayoutRect {
  left: number;
  top: number;
  width: number;
  height: number;
}

export interface LayoutControl {
  kind: ControlKind;
  name: string;
  caption: string;
  twips: LayoutRect;
  spoken: string;
  group: string;
  icon: string;
  scaled: boolean;
  background: number; // 0xRRGGBB, -1 for the window's own
  foreground: number;
  startChecked: boolean; // an option chosen as the window first opens
  startDisabled: boolean; // a control that takes no input until the program enables it
  onlyInDim?: number; // the display mode (2 or 3) the control is shown in; absent: both
}

export interface KeyRow {
  box: string;
  enter: string;
  escape: string;
  enterFirst: string;
  enterWhenEmpty: string;
  selectsAll: boolean;
}

export interface WindowLayout {
  name: string;
  title: string;
  twips: LayoutRect;
  background: number;
  controls: LayoutControl[];
  keys: KeyRow[];
  tabOrder: string[];
  firstFocus: string; // "" for the first in Tab order
}

// Every window's layout as the core's tables give them, written into the page as it is built
// (scripts/web), so that the main window can stand before the module has loaded.
declare const TESSARO_LAYOUTS: WindowLayout[];

const kNoWindow: WindowLayout = {
  name: "", title: "", twips: { left: 0, top: 0, width: 0, height: 0 }, background: -1,
  controls: [], keys: [], tabOrder: [], firstFocus: "",
};

// The layout of the window named form; one of no controls for a name no window has.
export function LayoutOf(form: string): WindowLayout {
  return TESSARO_LAYOUTS.find((w) => w.name === form) ?? kNoWindow;
}

export function CssColour(colour: number): string {
  return `#${colour.toString(16).padStart(6, "0")}`;
}

// Places an absolutely positioned element at a rectangle in twips.
export function PlaceAt(element: HTMLElement, r: LayoutRect): void {
  element.style.left = `${Twips(r.left)}px`;
  element.style.top = `${Twips(r.top)}px`;
  element.style.width = `${Twips(r.width)}px`;
  element.style.height = `${Twips(r.height)}px`;
}

// A list of choices as a labelled list box: rows chosen by click or arrow keys.
export class ChoiceList {
  private row = -1;
  // A row was chosen (also the row already chosen, once a click).
  onChoose: (row: number) => void = () => {};
  // A row was double-clicked or Enter pressed on it.
  onActivate: (row: number) => void = () => {};
  // False while nothing may be chosen (a command runs).
  enabled: () => boolean = () => true;

  constructor(readonly element: HTMLElement) {
    element.setAttribute("role", "listbox");
    element.tabIndex = 0;
    element.addEventListener("keydown", (e) => this.KeyDown(e));
  }

  SetItems(items: readonly string[]): void {
    this.element.replaceChildren();
    items.forEach((text, i) => {
      const option = document.createElement("div");
      option.setAttribute("role", "option");
      option.id = `${this.element.id}-${i}`;
      option.textContent = text;
      option.setAttribute("aria-selected", "false");
      option.addEventListener("click", () => this.Choose(i));
      option.addEventListener("dblclick", () => this.onActivate(i));
      this.element.append(option);
    });
    this.row = -1;
    this.element.removeAttribute("aria-activedescendant");
  }

  get Count(): number {
    return this.element.children.length;
  }

  get Row(): number {
    return this.row;
  }

  Text(row: number): string {
    return this.element.children[row]?.textContent ?? "";
  }

  SetText(row: number, text: string): void {
    const option = this.element.children[row];
    if (option) option.textContent = text;
  }

  // Shows row as chosen without telling anyone; -1 for none.
  Show(row: number): void {
    const options = Array.from(this.element.children);
    options.forEach((o, i) => o.setAttribute("aria-selected", String(i === row)));
    this.row = row >= 0 && row < options.length ? row : -1;
    const chosen = options[this.row];
    if (chosen) {
      this.element.setAttribute("aria-activedescendant", chosen.id);
      chosen.scrollIntoView({ block: "nearest" });
    } else {
      this.element.removeAttribute("aria-activedescendant");
    }
  }

  Choose(row: number): void {
    if (!this.enabled()) return;
    this.Show(row);
    if (this.row >= 0) this.onChoose(this.row);
  }

  private KeyDown(e: KeyboardEvent): void {
    const last = this.Count - 1;
    if (e.key === "Enter" && this.row >= 0) {
      e.preventDefault();
      this.onActivate(this.row);
      return;
    }
    const moves: Record<string, number> = {
      ArrowUp: Math.max(0, this.row - 1),
      ArrowDown: Math.min(last, this.row + 1),
      Home: 0,
      End: last,
    };
    const to = moves[e.key];
    if (to === undefined || last < 0) return;
    e.preventDefault();
    if (to !== this.row) this.Choose(to);
  }
}

export class Form {
  readonly dialog: HTMLDialogElement;
  readonly layout: WindowLayout;
  private readonly client: HTMLElement;
  private readonly controls = new Map<string, HTMLElement>();
  private readonly lists = new Map<string, ChoiceList>();
  private readonly clicks = new Map<string, () => void>();
  private done: (() => void) | null = null;

  constructor(form: string) {
    this.layout = LayoutOf(form);
    const l = this.layout;
    this.dialog = document.createElement("dialog");
    this.dialog.className = "form";
    this.dialog.id = l.name;
    this.dialog.setAttribute("aria-label", l.title);
    this.dialog.style.left = `${Twips(l.twips.left)}px`;
    this.dialog.style.top = `${Twips(l.twips.top)}px`;
    const bar = document.createElement("div");
    bar.className = "form-title";
    bar.textContent = l.title;
    bar.setAttribute("aria-hidden", "true");
    this.client = document.createElement("div");
    this.client.className = "form-client";
    this.client.style.width = `${Twips(l.twips.width)}px`;
    this.client.style.height = `${Twips(l.twips.height)}px`;
    if (l.background >= 0) this.client.style.background = CssColour(l.background);
    this.dialog.append(bar, this.client);

    const groups = new Map<string, HTMLElement>();
    for (const c of l.controls) {
      const element = this.Make(c);
      element.id = c.name;
      element.classList.add("control");
      PlaceAt(element, c.twips);
      if (c.background >= 0) element.style.background = CssColour(c.background);
      if (c.foreground >= 0) element.style.color = CssColour(c.foreground);
      this.controls.set(c.name, element);
      if (c.kind === "Frame") groups.set(c.name, element);
    }
    // Tab runs in the table's order, or the order it names: the elements are placed in it.
    const order = [...l.tabOrder, ...l.controls.map((c) => c.name)];
    const placed = new Set<string>();
    let windowOptions: HTMLElement | null = null;
    for (const name of order) {
      if (placed.has(name)) continue;
      const c = l.controls.find((row) => row.name === name);
      const element = this.controls.get(name);
      if (!c || !element) continue;
      placed.add(name);
      if (c.kind === "Option" && c.group && groups.has(c.group)) {
        groups.get(c.group)?.append(element);
      } else if (c.kind === "Option") {
        // The window's own options are one group too.
        if (!windowOptions) {
          windowOptions = document.createElement("div");
          windowOptions.className = "window-options";
          windowOptions.setAttribute("role", "radiogroup");
          this.client.append(windowOptions);
        }
        windowOptions.append(element);
      } else {
        this.client.append(element);
      }
    }
    for (const k of l.keys) this.SetKeys(k);
    for (const c of l.controls) {
      if (c.startChecked && c.kind === "Option") this.Option(c.name).checked = true;
      if (c.startDisabled) this.SetEnabled(c.name, false);
    }
    // Esc belongs to the boxes' keys; the window closes only by its buttons.
    this.dialog.addEventListener("cancel", (e) => e.preventDefault());
    // Enter on a focused button presses it, as on the desktop, without a second press by the
    // browser's own default.
    this.dialog.addEventListener("keydown", (e) => {
      const target = e.target as HTMLElement;
      if (e.key === "Enter" && target instanceof HTMLButtonElement && !e.isComposing) {
        e.preventDefault();
        target.click();
      }
    });
  }

  Control<T extends HTMLElement = HTMLElement>(name: string): T {
    const element = this.controls.get(name);
    if (!element) throw new Error(`${this.layout.name} has no control ${name}`);
    return element as T;
  }

  Box(name: string): HTMLInputElement {
    return this.Control<HTMLInputElement>(name);
  }

  Option(name: string): HTMLInputElement {
    return this.Control<HTMLLabelElement>(name).querySelector("input") as HTMLInputElement;
  }

  List(name: string): ChoiceList {
    const list = this.lists.get(name);
    if (!list) throw new Error(`${this.layout.name} has no list ${name}`);
    return list;
  }

  // What a click on the control (a button, a clickable label, an image) or the choice of an
  // option runs.
  On(name: string, run: () => void): void {
    this.clicks.set(name, run);
  }

  // Clicks a control as the user does.
  Click(name: string): void {
    this.clicks.get(name)?.();
  }

  // Moves the focus to a control; a box then selects its whole text.
  Focus(name: string): void {
    const c = this.layout.controls.find((row) => row.name === name);
    const element = c?.kind === "Option" ? this.Option(name) : this.controls.get(name);
    element?.focus();
    if (element instanceof HTMLInputElement && element.type === "text") element.select();
  }

  // Shows the controls of the display mode dim and hides those its rows keep to the other.
  ShowForDim(dim: number): void {
    for (const c of this.layout.controls) {
      const element = this.controls.get(c.name);
      if (element && c.onlyInDim) element.hidden = c.onlyInDim !== dim;
    }
  }

  // Enables or disables a control as the user sees it and a screen reader tells it.
  SetEnabled(name: string, enabled: boolean): void {
    const c = this.layout.controls.find((row) => row.name === name);
    const element = c?.kind === "Option" ? this.Option(name) : this.controls.get(name);
    if (element && "disabled" in element) (element as HTMLInputElement).disabled = !enabled;
  }

  // Shows the window modal over the page, the focus on first (the layout's first focus unless
  // given); resolves once it is closed.
  ShowModal(first: string = this.FirstFocus()): Promise<void> {
    return this.Open(first, true);
  }

  // The same without making the page inert: the caller decides what else answers meanwhile (a
  // dialog that takes points from the coordinate area).
  ShowModeless(first: string = this.FirstFocus()): Promise<void> {
    return this.Open(first, false);
  }

  private FirstFocus(): string {
    return this.layout.firstFocus || this.layout.tabOrder[0] || "";
  }

  private Open(first: string, modal: boolean): Promise<void> {
    return new Promise((resolve) => {
      this.done = resolve;
      document.body.append(this.dialog);
      if (modal) this.dialog.showModal();
      else this.dialog.show();
      this.Focus(first);
    });
  }

  // Shows the window beside the page's content without modality (a tool window), the focus on
  // first; at once when it is open already.
  Show(first: string = this.layout.firstFocus || this.layout.tabOrder[0] || ""): void {
    if (!this.dialog.isConnected) document.body.append(this.dialog);
    if (!this.dialog.open) this.dialog.show();
    this.Focus(first);
  }

  Close(): void {
    if (this.dialog.open) this.dialog.close();
    this.dialog.remove();
    const done = this.done;
    this.done = null;
    done?.();
  }

  private Make(c: LayoutControl): HTMLElement {
    switch (c.kind) {
      case "Label":
      case "CentredLabel":
      case "ClickLabel":
      case "CentredClickLabel": {
        const label = document.createElement("div");
        label.className = c.kind.startsWith("Centred") ? "label centred" : "label";
        label.textContent = c.caption;
        // A label the program writes (the editor's chosen vertex) is named by its own words.
        if (c.spoken !== c.caption) {
          label.setAttribute("role", "status");
          label.setAttribute("aria-label", c.spoken);
        }
        if (c.kind.endsWith("ClickLabel")) {
          label.classList.add("clickable");
          label.setAttribute("role", "button");
          label.addEventListener("click", () => this.Click(c.name));
        }
        return label;
      }
      case "FieldLabel": {
        const field = document.createElement("output");
        field.className = "field";
        field.setAttribute("aria-label", c.spoken);
        return field;
      }
      case "TextBox": {
        const box = document.createElement("input");
        box.type = "text";
        box.value = c.caption;
        box.setAttribute("aria-label", c.spoken);
        box.autocomplete = "off";
        box.spellcheck = false;
        return box;
      }
      case "TextView": {
        const view = document.createElement("textarea");
        view.readOnly = true;
        view.setAttribute("aria-label", c.spoken);
        return view;
      }
      case "Button": {
        const button = document.createElement("button");
        button.type = "button";
        button.textContent = c.caption;
        button.addEventListener("click", () => this.Click(c.name));
        return button;
      }
      case "Option": {
        const label = document.createElement("label");
        label.className = "option";
        const input = document.createElement("input");
        input.type = "radio";
        input.name = `${this.layout.name}-${c.group || "options"}`;
        input.setAttribute("aria-label", c.spoken);
        input.addEventListener("change", () => {
          if (input.checked) this.Click(c.name);
        });
        label.append(input, document.createTextNode(c.caption));
        return label;
      }
      case "List": {
        const element = document.createElement("div");
        element.className = "list";
        element.id = c.name;
        element.setAttribute("aria-label", c.spoken);
        this.lists.set(c.name, new ChoiceList(element));
        return element;
      }
      case "DropDown": {
        const select = document.createElement("select");
        select.setAttribute("aria-label", c.spoken);
        select.addEventListener("change", () => this.Click(c.name));
        return select;
      }
      case "Frame": {
        const frame = document.createElement("div");
        frame.className = "frame";
        frame.setAttribute("role", "radiogroup");
        frame.setAttribute("aria-label", c.caption);
        const caption = document.createElement("span");
        caption.className = "frame-caption";
        caption.textContent = c.caption;
        caption.setAttribute("aria-hidden", "true");
        frame.append(caption);
        return frame;
      }
      case "ScrollBar": {
        const bar = document.createElement("input");
        bar.type = "range";
        bar.setAttribute("aria-label", c.spoken);
        bar.addEventListener("input", () => this.Click(c.name));
        return bar;
      }
      case "Picture": {
        const canvas = document.createElement("canvas");
        canvas.className = "picture";
        canvas.setAttribute("role", "img");
        canvas.setAttribute("aria-label", c.spoken);
        return canvas;
      }
      case "Image": {
        const img = document.createElement("img");
        img.src = `icons/${c.icon}.svg`;
        img.alt = c.spoken;
        img.draggable = false;
        img.className = c.scaled ? "icon scaled" : "icon";
        img.addEventListener("click", () => this.Click(c.name));
        return img;
      }
    }
  }

  // A box's keys: Enter runs enterFirst's click, then moves on (to enterWhenEmpty while the box
  // is empty); Esc moves to escape. Keys typed while an input method composes do nothing.
  private SetKeys(k: KeyRow): void {
    const box = this.controls.get(k.box);
    if (!box) return;
    if (k.selectsAll) box.addEventListener("focus", () => (box as HTMLInputElement).select?.());
    box.addEventListener("keydown", (e) => {
      if (e.isComposing || e.keyCode === 229) return;
      if (e.key === "Enter" && (k.enter || k.enterFirst)) {
        e.preventDefault();
        if (k.enterFirst) this.Click(k.enterFirst);
        const empty = box instanceof HTMLInputElement && box.value === "";
        let to = empty && k.enterWhenEmpty ? k.enterWhenEmpty : k.enter;
        // A box the window hides is passed over along its own Enter.
        for (let hops = 0; to && this.controls.get(to)?.hidden && hops < this.layout.keys.length; ++hops) {
          to = this.layout.keys.find((row) => row.box === to)?.enter ?? "";
        }
        if (to && this.dialog.open) this.Focus(to);
      } else if (e.key === "Escape" && k.escape) {
        e.preventDefault();
        this.Focus(k.escape);
      }
    });
  }
}
