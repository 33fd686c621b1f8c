// The main window's context menu, shortcuts and tooltips, built from the core's action table as
// the desktop's MainActions builds them: the menu opens on the coordinate area and the formula
// panel (right click, the Menu key, Shift+F10), each entry with its key; no action fires while a
// command runs or a dialog is open. What each action does comes from the feature that builds it
// (Actions.On); the history's and the lessons' are installed here.
import { Actions } from "./actions";
import type { EntryState } from "./actions";
import { MenuTextWidth, PopupMenu } from "./context_menu";
import type { ItemRole, MenuItem } from "./context_menu";
import type { FrmMain } from "./frmMain";
import { InstallHistoryActions } from "./history_window";
import { AriaKeyShortcut, KeyMatches } from "./keys";
import { LessonActions } from "./lessons";

interface ActionRow {
  name: string;
  text: string;
  tip: string;
  place: string;
  keys: string[]; // the page's keys; the first is shown
}

interface MenuNode {
  kind: "action" | "submenu" | "separator" | "zoomStep";
  action: string;
  title: string;
  menuName: string;
  tipsShown: boolean;
  percent: number;
  entries: MenuNode[];
}

interface CoreEntryState {
  enabled: boolean;
  checked: boolean;
  text?: string;
  fullText?: string; // the whole text when text is cut
}

export interface ActionsBindings {
  mainActions(): ActionRow[];
  contextMenu(): MenuNode[];
  controlTips(): Array<{ control: string; tip: string }>;
  // With a width in the menu's font, the undo entries' texts are cut to the menu's room.
  actionStates(width: ((text: string) => number) | null): Record<string, CoreEntryState>;
}

// The actions that do what a button of the window does.
const kButtons: Record<string, string> = {
  actHelp: "cmdHelp",
  actLoad: "cmdLoad",
  actSave: "cmdSave",
  actQuit: "cmdEnd",
};

// The places whose entries are chosen among or checked.
const kRoles: Record<string, ItemRole> = {
  paceMenu: "menuitemradio",
  checkMenu: "menuitemcheckbox",
  viewCheck: "menuitemcheckbox",
  exerciseCheckMenu: "menuitemcheckbox",
};

// The picture areas that open the menu.
const kMenuAreas = ["pctCood", "pctShiki"];

export class MainActions {
  private readonly rows: ActionRow[];
  private readonly tree: MenuNode[];
  private readonly menu: PopupMenu;

  constructor(private readonly frmMain: FrmMain) {
    const module = this.Module();
    this.rows = module.mainActions();
    this.tree = module.contextMenu();
    this.menu = new PopupMenu(this.Row("actMenu")?.text ?? "", (name) => this.Trigger(name));
    Actions.On("actMenu", () => this.OpenAt(document.getElementById("pctCood")));
    for (const [action, button] of Object.entries(kButtons))
      Actions.On(action, () => document.getElementById(button)?.click());
    // Esc belongs to the dialogs and the running drawing except in full screen; the page is shown
    // at 100 % until the zoom says otherwise.
    if (Actions.State("actLeaveFullScreen").enabled === undefined) Actions.SetEnabled("actLeaveFullScreen", false);
    if (Actions.State("actZoom100").checked === undefined) Actions.SetChecked("actZoom100", true);

    document.addEventListener("keydown", (e) => this.KeyDown(e));
    frmMain.root.addEventListener("contextmenu", (e) => {
      // The window has no menu of the browser's; the areas have the program's.
      e.preventDefault();
      if (e.target instanceof Element && kMenuAreas.includes(e.target.id) && !this.Blocked())
        this.menu.Open(this.MenuItems(), e.pageX, e.pageY);
    });
    this.SetToolTips();
  }

  // The rows of the table, as the features that install their actions read them.
  get Rows(): ActionRow[] {
    return this.rows;
  }

  // True while a command runs or a dialog of the program is open: then no action fires.
  Blocked(): boolean {
    return this.frmMain.core.Busy || document.querySelector("dialog:modal") !== null;
  }

  // Runs an action as its entry or its key does: not while blocked, not while disabled.
  Trigger(name: string): void {
    if (this.Blocked() || this.StateOf(name).enabled === false) return;
    void Actions.Handler(name)?.();
  }

  private Module(): ActionsBindings {
    return this.frmMain.core.Bindings<ActionsBindings>();
  }

  private Row(name: string): ActionRow | undefined {
    return this.rows.find((r) => r.name === name);
  }

  // The entry's state as the core has it (the undo entries' texts, the pace, the aids, the
  // exercise), and as the feature that owns it has set it.
  private StateOf(name: string): EntryState & { text?: string } {
    return { ...this.Module().actionStates(null)[name], ...Actions.State(name) };
  }

  // Opens the menu at the centre of an area, as the Menu key does.
  private OpenAt(area: HTMLElement | null): void {
    if (!area || this.Blocked()) return;
    const r = area.getBoundingClientRect();
    this.menu.Open(this.MenuItems(), r.left + window.scrollX + r.width / 2,
                   r.top + window.scrollY + r.height / 2);
  }

  // The menu's entries with their states as they are now.
  private MenuItems(): MenuItem[] {
    return this.Items(this.tree, false, this.Module().actionStates(MenuTextWidth()));
  }

  private Items(nodes: MenuNode[], tipsShown: boolean, states: Record<string, CoreEntryState>): MenuItem[] {
    return nodes.map((n): MenuItem => {
      const state: EntryState & { text?: string; fullText?: string } = { ...states[n.action], ...Actions.State(n.action) };
      const row = this.Row(n.action);
      const key = row?.keys[0] ?? "";
      return {
        kind: n.kind === "separator" ? "separator" : n.kind === "submenu" ? "submenu" : "item",
        name: n.kind === "submenu" ? n.menuName : n.action,
        text: state.text ?? row?.text ?? n.title,
        fullText: state.fullText ?? "",
        role: n.kind === "zoomStep" ? "menuitemradio" : kRoles[row?.place ?? ""] ?? "menuitem",
        key,
        ariaKey: key && AriaKeyShortcut(key),
        tip: tipsShown ? row?.tip ?? "" : "",
        enabled: state.enabled ?? true,
        checked: state.checked ?? false,
        items: n.kind === "submenu" ? this.Items(n.entries, n.tipsShown, states) : [],
      };
    });
  }

  private KeyDown(e: KeyboardEvent): void {
    // A dialog takes its own keys; the open menu takes them all.
    if (this.menu.IsOpen || document.querySelector("dialog:modal")) return;
    const row = this.rows.find((r) => r.keys.some((k) => KeyMatches(k, e)));
    if (!row) return;
    // Esc stops a running command unless full screen has it.
    if (e.key === "Escape" && (this.frmMain.core.Busy || this.StateOf(row.name).enabled === false)) return;
    e.preventDefault();
    this.Trigger(row.name);
  }

  // Every control with a tooltip of what it does and its key, as the desktop's SetToolTips.
  private SetToolTips(): void {
    for (const t of this.Module().controlTips()) document.getElementById(t.control)?.setAttribute("title", t.tip);
  }
}

// The main window's actions with the history's and the lessons'; Start once the window has
// started.
export function InstallMainActions(frmMain: FrmMain): { Start: () => Promise<void> } {
  const actions = new MainActions(frmMain);
  const on = (name: string, run: () => unknown) => Actions.On(name, run);
  InstallHistoryActions(frmMain, on);
  const lessons = new LessonActions(frmMain);
  lessons.Install(actions.Rows, on);
  return { Start: () => lessons.Start() };
}
