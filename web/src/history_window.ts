// 履歴: a window beside the main window, not modal, laid out from the core's HistoryWindowLayout.
// Its list shows the history's start and every entry, the current one chosen; choosing a row (a
// click or the arrows) returns the figure and the pictures to that point. 再生 replays the rows
// at the pace (Esc stops it), コピー puts the rows on the clipboard, Esc closes the window.
import { Form } from "./form";
import type { LayoutRect } from "./form";
import type { FrmMain } from "./frmMain";

export interface HistoryBindings {
  historyWindowTexts(): { startRow: string; tips: Array<{ control: string; tip: string }> };
  historyRows(): string[];
  historyIndex(): number;
  historyText(): string;
  shownFigureRow(): number;
  placeBeside(content: LayoutRect, width: number, height: number, available: LayoutRect): { x: number; y: number };
}

// After an undo, a redo, a jump or a replay: the list of figures shows the row of the figure put
// back, as the desktop's main window shows each state put back.
export async function RunRestoring(frmMain: FrmMain, ...command: Parameters<FrmMain["RunCommand"]>): Promise<void> {
  // 再生 stopped before its first row has still gone back to the start.
  const ran = await frmMain.RunCommand(...command);
  if (ran !== undefined) frmMain.ShowRow(frmMain.core.Bindings<HistoryBindings>().shownFigureRow());
}

export class HistoryWindow {
  private readonly form: Form;
  private readonly startRow: string;
  // What the list shows: its rows, one a line, and the current one.
  private shownRows: string | null = null;
  private shownIndex = -1;

  constructor(private readonly frmMain: FrmMain) {
    const texts = this.Module().historyWindowTexts();
    this.startRow = texts.startRow;
    this.form = new Form("HistoryWindow");
    for (const t of texts.tips) this.form.Control(t.control).title = t.tip;
    this.form.On("cmdReplay", () => this.cmdReplay_Click());
    this.form.On("cmdCopy", () => this.cmdCopy_Click());
    this.form.List("lstHistory").onChoose = (row) => this.lstHistory_Click(row);
    this.form.List("lstHistory").enabled = () => !frmMain.core.Busy;
    this.form.dialog.addEventListener("keydown", (e) => {
      // Esc during 再生 stops it (the main window asks the core); otherwise it closes the window.
      if (e.key === "Escape" && !frmMain.core.Busy) {
        e.preventDefault();
        this.form.Close();
      }
    });
    frmMain.OnStateShown(() => this.ShowRows());
  }

  // Opens the window beside the main window, on the side with room, and gives it the focus.
  Show(): void {
    const dialog = this.form.dialog;
    if (!dialog.open) {
      // Opened first where it makes the page no larger, so that opening it scrolls nothing.
      dialog.style.left = `${window.scrollX}px`;
      dialog.style.top = `${window.scrollY}px`;
      this.shownRows = null;
      this.form.Show("cmdReplay");
      this.PlaceBeside();
    }
    this.ShowRows();
    this.form.Focus("lstHistory");
  }

  private Module(): HistoryBindings {
    return this.frmMain.core.Bindings<HistoryBindings>();
  }

  private PlaceBeside(): void {
    const rect = (r: { left: number; top: number; width: number; height: number }): LayoutRect => ({
      left: Math.round(r.left + window.scrollX), top: Math.round(r.top + window.scrollY),
      width: Math.round(r.width), height: Math.round(r.height),
    });
    const size = this.form.dialog.getBoundingClientRect();
    const page = { left: 0, top: 0, width: document.documentElement.clientWidth,
                   height: document.documentElement.clientHeight };
    const at = this.Module().placeBeside(rect(this.frmMain.root.getBoundingClientRect()),
                                         Math.ceil(size.width), Math.ceil(size.height), rect(page));
    this.form.dialog.style.left = `${at.x}px`;
    this.form.dialog.style.top = `${at.y}px`;
  }

  // The rows as the history has them now; whenever the main window shows its state, during
  // 再生 too.
  private ShowRows(): void {
    if (!this.form.dialog.open) return;
    const module = this.Module();
    const rows = [this.startRow, ...module.historyRows()];
    const index = module.historyIndex();
    const list = this.form.List("lstHistory");
    const joined = rows.join("\n");
    if (joined !== this.shownRows) {
      list.SetItems(rows);
      this.shownRows = joined;
      this.shownIndex = -1;
    }
    if (index !== this.shownIndex) list.Show(index);
    this.shownIndex = index;
  }

  private lstHistory_Click(row: number): void {
    if (row !== this.Module().historyIndex()) void RunRestoring(this.frmMain, "tessaro_history_jump", row);
  }

  private cmdReplay_Click(): void {
    if (!this.frmMain.core.Busy) void RunRestoring(this.frmMain, "tessaro_replay_history");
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
