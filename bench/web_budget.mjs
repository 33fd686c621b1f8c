// The page's budgets, measured in Debian's headless Chromium on a server of 127.0.0.1 (a
// benchmark, not a test: it prints its figures and says which budget was missed, exit code 1):
//  - everything fetched for the first start, each file gzipped (-9), at most 400 KB;
//  - the first paint at most 150 ms, the first figure drawn (the page's mark
//    tessaro-first-figure) at most 300 ms after navigation: the median of nine first visits;
//  - the composite 'TRSI' for 32767 passes on the letter F, drawn in the browser through the
//    module (bench/web/composite.html), beside the desktop's tessaro_stress off screen.
// node bench/web_budget.mjs [DESKTOP_BUILD_DIR] (build/ unless given; the site is built first);
// TESSARO_BENCH_QUICK=1 leaves the composite out.
import { chromium } from "playwright-core";
import { execFileSync } from "node:child_process";
import { createServer } from "node:http";
import { access, cp, mkdir, readFile, readdir, rm } from "node:fs/promises";
import { constants } from "node:fs";
import { delimiter, extname, join, normalize, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";

const top = resolve(fileURLToPath(new URL("..", import.meta.url)));
const desktopBuild = resolve(process.argv[2] ?? join(top, "build"));
const buildWeb = join(top, "build-web");
const site = join(buildWeb, "site");
const benchPage = join(buildWeb, "bench");
const passes = 32767;
const kVisits = 9;
const budgets = { transferKB: 400, firstPaintMs: 150, firstFigureMs: 300 };

const kTypes = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
                 ".wasm": "application/wasm",
                 ".svg": "image/svg+xml", ".png": "image/png", ".webmanifest": "application/manifest+json" };

function Build() {
  execFileSync(join(top, "scripts/web"), ["--build"], { stdio: ["ignore", "ignore", "inherit"] });
}

// The benchmark's page beside the page's own modules and the module.
async function BuildBenchPage() {
  const stage = join(buildWeb, "bench-stage");
  await rm(stage, { recursive: true, force: true });
  await cp(join(top, "web/src"), stage, { recursive: true });
  await cp(join(top, "bench/web/composite.ts"), join(stage, "composite.ts"));
  await cp(join(buildWeb, "src/web/tessaro.mjs"), join(stage, "tessaro.mjs"));
  await mkdir(benchPage, { recursive: true });
  await cp(join(top, "bench/web/composite.html"), join(benchPage, "composite.html"));
  await cp(join(buildWeb, "src/web/tessaro.wasm"), join(benchPage, "tessaro.wasm"));
  execFileSync(join(top, "node_modules/.bin/esbuild"),
               [join(stage, "composite.ts"), "--bundle", "--format=iife", "--target=es2020",
                "--log-level=error", `--outfile=${join(benchPage, "composite.js")}`]);
}

function Serve() {
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url ?? "/", "http://x").pathname);
    const [root, rest] = path.startsWith("/bench/") ? [benchPage, path.slice(6)] : [site, path];
    const file = normalize(join(root, rest.endsWith("/") ? `${rest}index.html` : rest));
    try {
      const body = await readFile(file);
      response.writeHead(200, { "Content-Type": kTypes[extname(file)] ?? "application/octet-stream" });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((done) => server.listen(0, "127.0.0.1", () => done(server)));
}

async function FindChromium() {
  if (process.env.TESSARO_CHROMIUM) return process.env.TESSARO_CHROMIUM;
  for (const dir of (process.env.PATH ?? "").split(delimiter))
    for (const name of ["chromium", "chromium-browser"]) {
      try {
        await access(join(dir, name), constants.X_OK);
        return join(dir, name);
      } catch {}
    }
  throw new Error("no chromium on the PATH");
}

// Every file of the site, gzipped: what the first visit fetches once its service worker has
// cached the site, the page's own fetches among them.
async function SiteFiles() {
  const files = new Map();
  for (const entry of await readdir(site, { recursive: true, withFileTypes: true })) {
    // The wasm's inline copy is fetched only by a page opened from a file, and never cached.
    if (!entry.isFile() || entry.name === "tessaro-wasm.js") continue;
    const path = join(entry.parentPath ?? entry.path, entry.name);
    const body = await readFile(path);
    files.set(path.slice(site.length + 1), { raw: body.length, gzip: gzipSync(body, { level: 9 }).length });
  }
  return files;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// One first visit in a fresh context: what the page fetched,
// its first paint and the page's mark of the first figure, in ms after navigation.
async function FirstVisit(browser, url) {
  const context = await browser.newContext({ viewport: { width: 800, height: 480 } });
  const fetched = new Map();
  context.on("response", async (r) => {
    try {
      const body = await r.body();
      if (!fetched.has(r.url())) fetched.set(r.url(), { raw: body.length, gzip: gzipSync(body, { level: 9 }).length });
    } catch {}
  });
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName("tessaro-first-figure").length > 0);
  const times = await page.evaluate(() => ({
    paint: performance.getEntriesByName("first-paint")[0]?.startTime ?? NaN,
    contentful: performance.getEntriesByName("first-contentful-paint")[0]?.startTime ?? NaN,
    figure: performance.getEntriesByName("tessaro-first-figure")[0].startTime,
  }));
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
  await page.waitForTimeout(200);
  await context.close();
  return { fetched, ...times };
}

async function BrowserComposite(browser, base) {
  const page = await browser.newPage();
  await page.goto(`${base}bench/composite.html?passes=${passes}`);
  const result = await page.evaluate(() => window.benchResult);
  await page.close();
  return result;
}

function DesktopComposite() {
  const stress = join(desktopBuild, "bench/tessaro_stress");
  try {
    const out = execFileSync(stress, [String(passes)], { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" },
                                                        encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] });
    const lines = [...out.matchAll(/^\s*(\d+) passes\s+([\d.]+) s/gm)];
    return lines.length ? Number(lines.at(-1)[2]) * 1000 : NaN;
  } catch {
    return NaN;
  }
}

async function Main() {
  Build();
  await BuildBenchPage();
  const server = await Serve();
  const base = `http://127.0.0.1:${server.address().port}/`;
  const args = ["--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--no-first-run", "--disable-gpu"];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await chromium.launch({ executablePath: await FindChromium(), headless: true, args });
  const missed = [];
  try {
    const visits = [];
    for (let i = 0; i < kVisits; ++i) visits.push(await FirstVisit(browser, base));
    const own = [...visits[0].fetched.values()].reduce((sum, f) => sum + f.gzip, 0);
    const files = [...(await SiteFiles()).entries()].sort((a, b) => b[1].gzip - a[1].gzip);
    const gzip = files.reduce((sum, [, f]) => sum + f.gzip, 0);
    const raw = files.reduce((sum, [, f]) => sum + f.raw, 0);
    console.log(`first start: the page fetches ${visits[0].fetched.size} files, ${(own / 1000).toFixed(1)} KB ` +
                `gzipped; with its service worker caching the site, ${files.length} files, ` +
                `${(raw / 1000).toFixed(1)} KB, ${(gzip / 1000).toFixed(1)} KB gzipped ` +
                `(budget ${budgets.transferKB} KB)`);
    for (const [name, f] of files.slice(0, 3)) console.log(`  ${name}: ${(f.gzip / 1000).toFixed(1)} KB gzipped`);
    if (gzip > budgets.transferKB * 1000) missed.push("transfer");

    const paint = median(visits.map((v) => v.paint));
    const contentful = median(visits.map((v) => v.contentful));
    const figure = median(visits.map((v) => v.figure));
    console.log(`first paint ${paint.toFixed(0)} ms, first contentful paint ${contentful.toFixed(0)} ms ` +
                `(budget ${budgets.firstPaintMs} ms); first figure drawn ${figure.toFixed(0)} ms ` +
                `(budget ${budgets.firstFigureMs} ms); median of ${visits.length} first visits`);
    if (!(paint <= budgets.firstPaintMs)) missed.push("first paint");
    if (!(figure <= budgets.firstFigureMs)) missed.push("first figure");

    const web = process.env.TESSARO_BENCH_QUICK ? { ms: NaN, passes: 0 } : await BrowserComposite(browser, base);
    const desktop = process.env.TESSARO_BENCH_QUICK ? NaN : DesktopComposite();
    console.log(`composite 'TRSI' x ${passes} on 文字Ｆ: browser ${(web.ms / 1000).toFixed(2)} s ` +
                `(${web.passes} passes), desktop off screen ${(desktop / 1000).toFixed(2)} s, ` +
                `ratio ${(web.ms / desktop).toFixed(2)}`);
  } finally {
    await browser.close();
    server.close();
  }
  if (missed.length) {
    console.log(`web_budget: over budget: ${missed.join(", ")}`);
    process.exit(1);
  }
  console.log("web_budget: every budget kept");
}

await Main();
