// 終 了 (and its picture): the core asks "終了してもいいですか"; on はい the page closes its window
// where the browser lets a page do so, and otherwise shows that the program has ended, with a way
// to start it again. The figures saved in the browser's storage stay where they are.
import type { FrmMain } from "../frmMain";

interface EndBindings {
  endedPage(): { text: string; again: string };
}

export class Quit {
  constructor(private readonly frmMain: FrmMain) {
    frmMain.On("cmdEnd_Click", () => void this.cmdEnd_Click());
  }

  private async cmdEnd_Click(): Promise<void> {
    if (!(await this.frmMain.core.Run("tessaro_quit"))) return;
    window.close();
    // A window the user opened is not the page's to close: it says the program has ended.
    if (!window.closed) this.ShowEnded();
  }

  private ShowEnded(): void {
    const ended = this.frmMain.core.Bindings<EndBindings>().endedPage();
    document.getElementById("frmMain")?.remove();
    const notice = document.createElement("section");
    notice.id = "ended";
    notice.setAttribute("role", "status");
    const text = document.createElement("p");
    text.textContent = ended.text;
    const again = document.createElement("button");
    again.type = "button";
    again.textContent = ended.again;
    again.addEventListener("click", () => location.reload());
    notice.append(text, again);
    document.body.append(notice);
    again.focus();
  }
}
