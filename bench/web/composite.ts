// The benchmark's page (bench/web_budget.mjs opens it): the core's module with the page's own
// picture painting, the letter F chosen as the desktop's tessaro_stress chooses it, then the
// composite 'TRSI' run for the passes the address asks (?passes=N), drawn and painted as the page
// paints a run. The time in milliseconds is left in window.benchResult.
import { Area, Core } from "./core";
import { MeasureText, Picture } from "./picture";

declare global {
  interface Window {
    benchResult?: Promise<{ passes: number; ms: number }>;
  }
}

async function Run(): Promise<{ passes: number; ms: number }> {
  let picture: Picture | null = null;
  const core = await Core.Load({
    measureText: MeasureText,
    onPicturesChanged: () => picture?.Paint(),
    askMessage: () => Promise.resolve(0),
  });
  const canvas = document.getElementById("pctCood") as HTMLCanvasElement;
  picture = new Picture(core, Area.Cood, canvas);
  await core.Run("tessaro_start");
  // The letter F, the library's second figure, as the desktop's benchmark reads it.
  await core.Run("tessaro_show_figure", 1);
  picture.Paint();
  const passes = Number(new URLSearchParams(location.search).get("passes") ?? 32767);
  const start = performance.now();
  const done = (await core.Run("tessaro_bench_composite", "TRSI", passes)) ?? 0;
  picture.Paint();
  return { passes: done, ms: performance.now() - start };
}

window.benchResult = Run();
