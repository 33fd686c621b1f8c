// 表示倍率 and 全画面表示: every window of the page (the main window and every <dialog>) at a zoom
// step by the CSS zoom of the twips layout, its pictures drawn afresh by the core at the zoom
// times the device pixel ratio, so that lines stay one device pixel sharp; the step remembered
// in localStorage, or for this visit the one the address asks for (?zoom=150, checked as the
// desktop checks --zoom). Full screen (the Fullscreen API) shows the content centred at the
// largest step that fits the screen.
import { Core } from "./core";
import { LayoutOf } from "./form";
import type { OutputBindings } from "./output_bindings";

const kZoomKey = "tessaro.zoom";

export class Zoom {
  private percent = 100;
  private beforeFullScreen = 100;
  private waiting = false;

  constructor(private readonly core: Core, private readonly paint: () => void) {
    document.addEventListener("fullscreenchange", () => this.FullScreenChanged());
    this.WatchPixelRatio();
  }

  private get b(): OutputBindings {
    return this.core.Bindings<OutputBindings>();
  }

  get Current(): number {
    return this.percent;
  }

  get FullScreen(): boolean {
    return document.fullscreenElement !== null;
  }

  // At start, before the first figure is drawn: the address's zoom for this visit, else the one
  // remembered. Returns the address's text when the core refused it, for the page to say so.
  Start(): string | null {
    const asked = new URLSearchParams(location.search).get("zoom");
    const percent = asked === null ? 0 : this.b.zoomFromText(asked);
    this.Show(percent || this.Remembered());
    return asked !== null && !percent ? asked : null;
  }

  // The largest step whose main window fits the viewport (in full screen, the screen).
  Largest(): number {
    const window_ = LayoutOf("frmMain").twips;
    return this.b.largestZoomFitting(window_.width, window_.height, window.innerWidth,
                                     window.innerHeight);
  }

  // Every step, with whether it can be chosen now (the larger ones do not fit).
  Steps(): Array<{ percent: number; enabled: boolean; current: boolean }> {
    const largest = this.Largest();
    return this.b.zoomSteps().map((p) => ({ percent: p, enabled: p <= largest, current: p === this.percent }));
  }

  // A step chosen by the user: remembered; a larger one than fits is refused, as on the desktop.
  ZoomTo(percent: number): void {
    if (this.core.Busy || !this.b.zoomSteps().includes(percent)) return;
    if (percent > this.percent && percent > this.Largest()) return;
    this.Remember(percent);
    this.Show(percent);
  }

  ZoomIn(): void {
    this.ZoomTo(this.b.nextZoomStep(this.percent, 1));
  }

  ZoomOut(): void {
    this.ZoomTo(this.b.nextZoomStep(this.percent, -1));
  }

  ZoomReset(): void {
    this.ZoomTo(100);
  }

  ToggleFullScreen(): void {
    if (this.core.Busy) return;
    if (this.FullScreen) this.LeaveFullScreen();
    else void document.documentElement.requestFullscreen?.().catch(() => undefined);
  }

  LeaveFullScreen(): void {
    if (this.core.Busy || !this.FullScreen) return;
    void document.exitFullscreen().catch(() => undefined);
  }

  // The browser enters and leaves full screen itself too (its Esc): the zoom follows either way.
  private FullScreenChanged(): void {
    if (this.FullScreen) {
      this.beforeFullScreen = this.percent;
      this.Show(this.Largest());
    } else {
      this.Show(this.beforeFullScreen);
    }
  }

  private Show(percent: number): void {
    this.percent = percent;
    document.documentElement.style.setProperty("--zoom", String(percent / 100));
    this.Rasterise();
  }

  // The pictures at the zoom times the device pixel ratio. The module takes no call while a
  // command runs: then they are drawn once it has ended.
  private Rasterise(): void {
    if (this.core.Busy) {
      if (!this.waiting) {
        this.waiting = true;
        setTimeout(() => {
          this.waiting = false;
          this.Rasterise();
        }, 50);
      }
      return;
    }
    this.b.setPictureScale((this.percent / 100) * (window.devicePixelRatio || 1));
    this.paint();
  }

  // The browser's own zoom changes the device pixel ratio: the pictures are drawn afresh at it.
  private WatchPixelRatio(): void {
    const query = matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
    query.addEventListener("change", () => {
      this.Rasterise();
      this.WatchPixelRatio();
    }, { once: true });
  }

  private Remembered(): number {
    try {
      const stored = Number(localStorage.getItem(kZoomKey));
      return this.b.zoomSteps().includes(stored) ? stored : 100;
    } catch {
      return 100;
    }
  }

  private Remember(percent: number): void {
    try {
      localStorage.setItem(kZoomKey, String(percent));
    } catch {
      // A browser that keeps nothing forgets the zoom at the next visit.
    }
  }
}
