// 履歴: a window beside the main window, not modal, laid out from the core's HistoryWindowLayout.
// Its list shows the history's start and every entry, the current one chosen; choosing a row (a
// click or the arrows) returns the figure and the pictures to that point. 再生 replays the rows
// at the pace (Esc stops it), コピー puts the rows on the clipboard, Esc closes the window.
import type { FrmMain } from "./frmMain";
import type { TwipsRect } from "./layout_main";
import { SetTwipsGeometry, Twips } from "./twips";

interface LayoutControl {
  name: string;
  caption: string;
  spoken: string;
  twips: TwipsRect;
  tip: string;
}

interface HistoryWindowLayout {
  name: string;
  title: string;
  twips: TwipsRect;
  startRow: string;
  controls: LayoutControl[];
}

export interface HistoryBindings {
  historyWindow(): HistoryWindowLayout;
  historyRows(): string[];
  historyIndex(): number;
  historyText(): string;
  shownFigureRow(): number;
  placeBeside(content: TwipsRect, width: number, height: number, available: TwipsRect): { x: number; y: number };
}

// After an undo, a redo, a jump or a replay: the list of figures shows the row of the figure put
// back, as the desktop's main window shows each state put back.
export async function RunRestoring(frmMain: FrmMain, ...command: Parameters<FrmMain["RunCommand"]>): Promise<void> {
  // 再生 stopped before its first row has still gone back to the start.
  const ran = await frmMain.RunCommand(...command);
  if (ran !== undefined) frmMain.ShowRow(frmMain.core.Bindings<HistoryBindings>().shownFigureRow());
}

export class HistoryWindow {
  private readonly dialog = document.createElement("dialog");
  private readonly lstHistory = document.createElement("div");
  private readonly startRow: string;
  private shown = "";

  constructor(private readonly frmMain: FrmMain) {
    const module = this.Module();
    const layout = module.historyWindow();
    this.dialog.id = layout.name;
    this.dialog.className = "tool-window";
    const title = document.createElement("h2");
    title.id = `${layout.name}-title`;
    title.textContent = layout.title;
    this.dialog.setAttribute("aria-labelledby", title.id);
    const client = document.createElement("div");
    client.className = "client";
    client.style.width = `${Twips(layout.twips.width)}px`;
    client.style.height = `${Twips(layout.twips.height)}px`;
    this.dialog.append(title, client);

    const handlers: Record<string, () => void> = {
      cmdReplay: () => this.cmdReplay_Click(),
      cmdCopy: () => this.cmdCopy_Click(),
    };
    for (const c of layout.controls) {
      const element = c.name === "lstHistory" ? this.lstHistory : document.createElement("button");
      element.id = c.name;
      SetTwipsGeometry(element, c.twips);
      if (c.tip) element.title = c.tip;
      if (element instanceof HTMLButtonElement) {
        element.type = "button";
        element.textContent = c.caption;
        element.addEventListener("click", () => handlers[c.name]?.());
      } else {
        element.setAttribute("role", "listbox");
        element.setAttribute("aria-label", c.spoken);
        element.tabIndex = 0;
        element.addEventListener("keydown", (e) => this.lstHistory_KeyDown(e));
      }
      client.append(element);
    }
    this.dialog.addEventListener("keydown", (e) => {
      // Esc during 再生 stops it (the main window asks the core); otherwise it closes the window.
      if (e.key === "Escape" && !this.frmMain.core.Busy) {
        e.preventDefault();
        this.dialog.close();
      }
    });
    document.body.append(this.dialog);
    this.startRow = layout.startRow;
    frmMain.OnStateShown(() => this.ShowRows());
  }

  // Opens the window beside the main window (on the side with room) and gives it the focus.
  Show(): void {
    if (!this.dialog.open) {
      // Shown first where it makes the page no larger, so that showing it scrolls nothing.
      this.dialog.style.left = `${window.scrollX}px`;
      this.dialog.style.top = `${window.scrollY}px`;
      this.dialog.show();
      this.PlaceBeside();
    }
    this.ShowRows();
    this.lstHistory.focus({ preventScroll: true });
  }

  private Module(): HistoryBindings {
    return this.frmMain.core.Bindings<HistoryBindings>();
  }

  private PlaceBeside(): void {
    const main = this.frmMain.root.getBoundingClientRect();
    const r = this.dialog.getBoundingClientRect();
    const rect = (left: number, top: number, width: number, height: number): TwipsRect => ({ left, top, width, height });
    const at = this.Module().placeBeside(
      rect(Math.round(main.left + window.scrollX), Math.round(main.top + window.scrollY),
           Math.round(main.width), Math.round(main.height)),
      Math.ceil(r.width), Math.ceil(r.height),
      rect(window.scrollX, window.scrollY, document.documentElement.clientWidth, document.documentElement.clientHeight));
    this.dialog.style.left = `${at.x}px`;
    this.dialog.style.top = `${at.y}px`;
  }

  // The rows as the history has them now; called whenever the main window shows its state, during
  // 再生 too.
  private ShowRows(): void {
    if (!this.dialog.open) return;
    const module = this.Module();
    const rows = [this.startRow, ...module.historyRows()];
    const index = module.historyIndex();
    const shown = JSON.stringify([rows, index]);
    if (shown === this.shown) return;
    this.shown = shown;
    this.lstHistory.replaceChildren(...rows.map((text, i) => {
      const option = document.createElement("div");
      option.setAttribute("role", "option");
      option.id = `lstHistory-${i}`;
      option.textContent = text;
      option.setAttribute("aria-selected", String(i === index));
      option.addEventListener("click", () => this.ChooseRow(i));
      return option;
    }));
    const chosen = this.lstHistory.children[index];
    if (!(chosen instanceof HTMLElement)) return;
    this.lstHistory.setAttribute("aria-activedescendant", chosen.id);
    // The list scrolls to the row; the page does not.
    const list = this.lstHistory;
    if (chosen.offsetTop < list.scrollTop) list.scrollTop = chosen.offsetTop;
    else if (chosen.offsetTop + chosen.offsetHeight > list.scrollTop + list.clientHeight)
      list.scrollTop = chosen.offsetTop + chosen.offsetHeight - list.clientHeight;
  }

  private ChooseRow(index: number): void {
    if (this.frmMain.core.Busy || index === this.Module().historyIndex()) return;
    void RunRestoring(this.frmMain, "tessaro_history_jump", index);
  }

  private lstHistory_KeyDown(e: KeyboardEvent): void {
    const index = this.Module().historyIndex();
    const last = this.lstHistory.children.length - 1;
    const moves: Record<string, number> = {
      ArrowUp: Math.max(0, index - 1),
      ArrowDown: Math.min(last, index + 1),
      Home: 0,
      End: last,
    };
    const to = moves[e.key];
    if (to === undefined) return;
    e.preventDefault();
    this.ChooseRow(to);
  }

  private cmdReplay_Click(): void {
    if (this.frmMain.core.Busy) return;
    void RunRestoring(this.frmMain, "tessaro_replay_history");
  }

  private cmdCopy_Click(): void {
    void navigator.clipboard?.writeText(this.Module().historyText()).catch(() => {});
  }
}

// 元に戻す, やり直し and 履歴 of the action table.
export function InstallHistoryActions(frmMain: FrmMain, on: (name: string, run: () => unknown) => void): void {
  let window: HistoryWindow | null = null;
  on("actUndo", () => RunRestoring(frmMain, "tessaro_undo"));
  on("actRedo", () => RunRestoring(frmMain, "tessaro_redo"));
  on("actHistory", () => (window ??= new HistoryWindow(frmMain)).Show());
}
