// A popup menu as the desktop's context menu behaves: role=menu with its entries and submenus,
// each entry's key shown after its text; the arrows move among the entries that can be chosen
// (→ opens a submenu, ← closes it), Enter or Space chooses, Esc closes a level, and a choice, a
// click outside or the focus going elsewhere closes it all. The focus goes back where it was.

export type ItemRole = "menuitem" | "menuitemcheckbox" | "menuitemradio";

export interface MenuItem {
  kind: "item" | "submenu" | "separator";
  name: string;
  text: string;
  fullText: string; // the whole text of a cut one, its name and tooltip; "" when not cut
  role: ItemRole;
  key: string; // shown after the text; "" for none
  ariaKey: string;
  tip: string; // its tooltip; "" for none
  enabled: boolean;
  checked: boolean;
  items: MenuItem[]; // a submenu's
}

class Level {
  readonly element = document.createElement("div");
  readonly items: HTMLElement[] = [];
  child: Level | null = null;

  constructor(readonly entries: MenuItem[], readonly parentItem: HTMLElement | null) {
    this.element.className = "context-menu";
    this.element.setAttribute("role", "menu");
    this.element.tabIndex = -1;
  }

  Enabled(): HTMLElement[] {
    return this.items.filter((i) => i.getAttribute("aria-disabled") !== "true");
  }
}

export class PopupMenu {
  private levels: Level[] = [];
  private returnFocus: Element | null = null;
  private readonly outside = (e: PointerEvent) => {
    if (!this.levels.some((l) => l.element.contains(e.target as Node))) this.Close();
  };

  // label: what a screen reader calls the menu; choose: runs the entry named once the menu is
  // closed.
  constructor(private readonly label: string, private readonly choose: (name: string) => void) {}

  get IsOpen(): boolean {
    return this.levels.length > 0;
  }

  // Opens items at the page's point (x, y), the first entry that can be chosen focused.
  Open(items: MenuItem[], x: number, y: number): void {
    this.Close();
    this.returnFocus = document.activeElement;
    const top = this.MakeLevel(items, null);
    top.element.setAttribute("aria-label", this.label);
    this.Place(top, x, y, x);
    document.addEventListener("pointerdown", this.outside, true);
    top.Enabled()[0]?.focus();
  }

  Close(): void {
    if (!this.IsOpen) return;
    for (const l of this.levels) l.element.remove();
    this.levels = [];
    document.removeEventListener("pointerdown", this.outside, true);
    if (this.returnFocus instanceof HTMLElement) this.returnFocus.focus();
    this.returnFocus = null;
  }

  private MakeLevel(entries: MenuItem[], parentItem: HTMLElement | null): Level {
    const level = new Level(entries, parentItem);
    for (const entry of entries) {
      if (entry.kind === "separator") {
        const line = document.createElement("div");
        line.setAttribute("role", "separator");
        level.element.append(line);
        continue;
      }
      const item = this.MakeItem(level, entry);
      level.items.push(item);
      level.element.append(item);
    }
    level.element.addEventListener("keydown", (e) => this.KeyDown(level, e));
    // The focus gone elsewhere (Tab, another window) takes the menu with it.
    level.element.addEventListener("focusout", (e) => {
      const to = e.relatedTarget;
      if (to instanceof Node && !this.levels.some((l) => l.element.contains(to))) this.Close();
    });
    document.body.append(level.element);
    this.levels.push(level);
    return level;
  }

  private MakeItem(level: Level, entry: MenuItem): HTMLElement {
    const item = document.createElement("div");
    item.setAttribute("role", entry.role);
    item.tabIndex = -1;
    item.dataset["name"] = entry.name;
    if (entry.role !== "menuitem") item.setAttribute("aria-checked", String(entry.checked));
    if (!entry.enabled) item.setAttribute("aria-disabled", "true");
    if (entry.tip) item.title = entry.tip;
    if (entry.fullText) {
      item.setAttribute("aria-label", entry.fullText);
      item.title = entry.fullText;
    }
    if (entry.ariaKey) item.setAttribute("aria-keyshortcuts", entry.ariaKey);
    const text = document.createElement("span");
    text.className = "text";
    text.textContent = entry.text;
    const key = document.createElement("span");
    key.className = "key";
    key.setAttribute("aria-hidden", "true");
    key.textContent = entry.kind === "submenu" ? "▸" : entry.key;
    item.append(text, key);
    if (entry.kind === "submenu") {
      item.setAttribute("aria-haspopup", "menu");
      item.setAttribute("aria-expanded", "false");
    }
    // Only a pointer that moves chooses by hovering: a menu opened under a resting pointer keeps
    // its first entry, as a desktop menu does.
    item.addEventListener("pointermove", () => {
      if (!entry.enabled) return;
      if (document.activeElement !== item) item.focus();
      if (entry.kind !== "submenu") this.CloseBelow(level);
      else if (item.getAttribute("aria-expanded") !== "true") this.OpenSubmenu(level, item, entry, false);
    });
    item.addEventListener("click", () => this.Activate(level, item, entry, false));
    return item;
  }

  private Activate(level: Level, item: HTMLElement, entry: MenuItem, byKey: boolean): void {
    if (!entry.enabled) return;
    if (entry.kind === "submenu") {
      this.OpenSubmenu(level, item, entry, byKey);
      return;
    }
    this.Close();
    this.choose(entry.name);
  }

  private OpenSubmenu(level: Level, item: HTMLElement, entry: MenuItem, focusFirst: boolean): void {
    if (level.child?.parentItem === item) {
      if (focusFirst) level.child.Enabled()[0]?.focus();
      return;
    }
    this.CloseBelow(level);
    const sub = this.MakeLevel(entry.items, item);
    if (!item.id) item.id = `menu-${entry.name}`;
    sub.element.setAttribute("aria-labelledby", item.id);
    level.child = sub;
    item.setAttribute("aria-expanded", "true");
    const r = item.getBoundingClientRect();
    const parent = level.element.getBoundingClientRect();
    this.Place(sub, parent.right + window.scrollX, r.top + window.scrollY, parent.left + window.scrollX);
    if (focusFirst) sub.Enabled()[0]?.focus();
  }

  // Closes the submenus below level.
  private CloseBelow(level: Level): void {
    const at = this.levels.indexOf(level);
    for (const l of this.levels.splice(at + 1)) l.element.remove();
    level.child?.parentItem?.setAttribute("aria-expanded", "false");
    level.child = null;
  }

  // At (x, y), moved left of leftEdge or up as far as needed to stay in view.
  private Place(level: Level, x: number, y: number, leftEdge: number): void {
    const e = level.element;
    e.style.left = `${x}px`;
    e.style.top = `${y}px`;
    const r = e.getBoundingClientRect();
    const right = window.scrollX + document.documentElement.clientWidth;
    const bottom = window.scrollY + document.documentElement.clientHeight;
    if (x + r.width > right) e.style.left = `${Math.max(window.scrollX, leftEdge - r.width)}px`;
    if (y + r.height > bottom) e.style.top = `${Math.max(window.scrollY, bottom - r.height)}px`;
  }

  private KeyDown(level: Level, e: KeyboardEvent): void {
    // The menu takes every key while it is open, as the desktop's does.
    e.stopPropagation();
    e.preventDefault();
    const enabled = level.Enabled();
    const at = enabled.indexOf(document.activeElement as HTMLElement);
    const entryOf = (item: HTMLElement) => level.entries.filter((x) => x.kind !== "separator")[level.items.indexOf(item)];
    const focused = at >= 0 ? enabled[at] : undefined;
    const moves: Record<string, () => void> = {
      ArrowDown: () => enabled[(at + 1) % enabled.length]?.focus(),
      ArrowUp: () => enabled[(at - 1 + enabled.length) % enabled.length]?.focus(),
      Home: () => enabled[0]?.focus(),
      End: () => enabled[enabled.length - 1]?.focus(),
      ArrowRight: () => {
        const entry = focused && entryOf(focused);
        if (focused && entry?.kind === "submenu") this.OpenSubmenu(level, focused, entry, true);
      },
      ArrowLeft: () => this.Back(level),
      Escape: () => (level.parentItem ? this.Back(level) : this.Close()),
      Enter: () => this.ActivateFocused(level, focused, entryOf),
      " ": () => this.ActivateFocused(level, focused, entryOf),
    };
    moves[e.key]?.();
  }

  private ActivateFocused(level: Level, focused: HTMLElement | undefined,
                          entryOf: (item: HTMLElement) => MenuItem | undefined): void {
    const entry = focused && entryOf(focused);
    if (focused && entry) this.Activate(level, focused, entry, true);
  }

  // From a submenu back to its entry in the menu above.
  private Back(level: Level): void {
    const above = this.levels[this.levels.indexOf(level) - 1];
    if (!above) return;
    const item = level.parentItem;
    this.CloseBelow(above);
    item?.focus();
  }
}

// A text's width in the menu's font, in CSS pixels: the core cuts the undo entries' names by it.
let measuring: CanvasRenderingContext2D | null = null;

export function MenuTextWidth(): (text: string) => number {
  if (!measuring) {
    const probe = document.createElement("div");
    probe.className = "context-menu";
    probe.style.visibility = "hidden";
    document.body.append(probe);
    const style = getComputedStyle(probe);
    const font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
    probe.remove();
    measuring = document.createElement("canvas").getContext("2d");
    if (measuring) measuring.font = font;
  }
  const context = measuring;
  return (text) => context?.measureText(text).width ?? 0;
}
