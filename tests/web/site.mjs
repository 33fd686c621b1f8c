// The browser tests' fixture: the built site (build-web/site, or TESSARO_SITE) served on a free
// port of 127.0.0.1 by a small server of the test's own, and Debian's Chromium headless
// (TESSARO_CHROMIUM, or chromium on the PATH) driven by playwright-core.
import { chromium } from "playwright-core";
import { createServer } from "node:http";
import { access, readFile } from "node:fs/promises";
import { constants } from "node:fs";
import { delimiter, extname, join, normalize, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const top = resolve(fileURLToPath(new URL("../..", import.meta.url)));
const siteDir = process.env.TESSARO_SITE ?? join(top, "build-web", "site");

const kTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".mjs": "text/javascript",
  ".css": "text/css",
  ".wasm": "application/wasm",
  ".svg": "image/svg+xml",
};

async function FindChromium() {
  if (process.env.TESSARO_CHROMIUM) return process.env.TESSARO_CHROMIUM;
  for (const dir of (process.env.PATH ?? "").split(delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      const path = join(dir, name);
      try {
        await access(path, constants.X_OK);
        return path;
      } catch {}
    }
  }
  throw new Error("no chromium on the PATH: scripts/install-deps installs Debian's, or set TESSARO_CHROMIUM");
}

function Serve() {
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url ?? "/", "http://x").pathname);
    const file = normalize(join(siteDir, path.endsWith("/") ? `${path}index.html` : path));
    if (!file.startsWith(siteDir)) {
      response.writeHead(403).end();
      return;
    }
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

// The site in a fresh browser: { page, close }. The page has loaded and shown its first figure.
// fromFile: opened as file:// from the site's folder, as from a USB stick.
export async function OpenSite({ fromFile = false } = {}) {
  await access(join(siteDir, "index.html")).catch(() => {
    throw new Error(`no site in ${siteDir}: scripts/web --build builds it`);
  });
  const server = await Serve();
  const args = ["--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--no-first-run", "--disable-gpu"];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await chromium.launch({ executablePath: await FindChromium(), headless: true, args });
  // A context of its own, so that a test can open a second tab onto the same storage.
  const context = await browser.newContext({ viewport: { width: 800, height: 480 } });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(e));
  await page.goto(fromFile ? pathToFileURL(join(siteDir, "index.html")).href
                           : `http://127.0.0.1:${server.address().port}/`);
  // Started: the list is filled once the module has read the library.
  await page.getByRole("listbox", { name: "図形ファイル" }).getByRole("option").first().waitFor();
  return {
    page,
    errors,
    async close() {
      await browser.close();
      await new Promise((done) => server.close(done));
    },
  };
}

// The colour of pixel (x, y) of a canvas, as "rgb(r, g, b)".
export async function PixelAt(canvas, x, y) {
  return canvas.evaluate((c, [px, py]) => {
    const [r, g, b] = c.getContext("2d").getImageData(px, py, 1, 1).data;
    return `rgb(${r}, ${g}, ${b})`;
  }, [x, y]);
}

// Waits until the command a click started has finished.
export async function Done(page) {
  await page.locator('body[aria-busy="true"]').waitFor({ state: "detached" });
}

export async function Choose(page, title) {
  await page.getByRole("listbox", { name: "図形ファイル" }).getByRole("option", { name: title, exact: true }).click();
  await Done(page);
}

export const white = "rgb(255, 255, 255)";
export const red = "rgb(255, 0, 0)";
export const black = "rgb(0, 0, 0)";
export const green = "rgb(0, 128, 0)";
export const navy = "rgb(0, 0, 128)";

// The formula panel's lines, as a screen reader is told them.
export async function PanelLines(page) {
  const text = await page.getByRole("img", { name: "式の表示" }).getAttribute("aria-description");
  return (text ?? "").split("\n").filter((line) => line !== "");
}
