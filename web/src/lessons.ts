// The lesson entries of the action table: 速さ, the lesson aids 対応する点を結ぶ, 頂点の名前に ′ and
// もとに戻る回数, the view's 方眼 and 広く表示 (all remembered between visits), and 練習問題. ?seed=N in the page's address
// makes the exercises' choices repeatable as --seed N does on the desktop.
import type { FrmMain } from "./frmMain";
import { StoredPreference, StorePreference } from "./preferences";

export interface LessonBindings {
  preferences(): Array<{ key: string; value: string }>;
  restorePreference(key: string, value: string): void;
  choosePace(action: string): boolean;
  toggleLessonAid(action: string): boolean;
}

// The rows of the table by their places, as the core gives them.
export interface PlacedRow {
  name: string;
  place: string;
}

export class LessonActions {
  constructor(private readonly frmMain: FrmMain) {}

  // What each lesson row does, by its place in the table; the answer and the end of an exercise
  // by their names.
  Install(rows: PlacedRow[], on: (name: string, run: () => unknown) => void): void {
    const module = this.Module();
    const special: Record<string, () => unknown> = {
      actShowAnswer: () => this.frmMain.RunCommand("tessaro_show_answer"),
      actStopExercise: () => this.frmMain.RunCommand("tessaro_stop_exercise"),
    };
    const byPlace: Record<string, (name: string) => () => unknown> = {
      paceMenu: (name) => () => this.Remember(module.choosePace(name)),
      checkMenu: (name) => () => this.Remember(module.toggleLessonAid(name)),
      viewCheck: (name) => async () => this.Remember((await this.frmMain.RunCommand("tessaro_toggle_view", name)) === 1),
      exerciseCheckMenu: (name) => () => this.Remember(module.toggleLessonAid(name)),
      exerciseMenu: (name) => special[name] ?? (() => this.frmMain.RunCommand("tessaro_start_exercise", name)),
    };
    for (const row of rows) {
      const run = byPlace[row.place]?.(row.name);
      if (run) on(row.name, run);
    }
  }

  // At start: the remembered choices, and the seed of the address.
  async Start(): Promise<void> {
    const module = this.Module();
    for (const { key } of module.preferences()) {
      const stored = StoredPreference(key);
      if (stored !== null) module.restorePreference(key, stored);
    }
    await this.frmMain.RunCommand("tessaro_start_view");
    const seed = new URLSearchParams(window.location.search).get("seed");
    if (seed !== null) await this.frmMain.RunCommand("tessaro_seed", seed);
  }

  private Module(): LessonBindings {
    return this.frmMain.core.Bindings<LessonBindings>();
  }

  private Remember(changed: boolean): void {
    if (!changed) return;
    for (const { key, value } of this.Module().preferences()) StorePreference(key, value);
  }
}
