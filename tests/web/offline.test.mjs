// The site offline and installable, in Chromium: after one visit the page starts again with its
// server gone; the manifest names the program with its icons and the browser finds nothing
// missing to install it; opened from a file, it registers no service worker.
import { test } from "node:test";
import assert from "node:assert/strict";
import { OpenSite, PixelAt } from "./site.mjs";

const red = "rgb(255, 0, 0)";

test("after one visit the page starts without its server and shows the figure", async () => {
  const site = await OpenSite();
  try {
    const { page, url } = site;
    // The worker is active once it has cached every file of the site.
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
    await site.stopServer();
    assert.equal(await page.request.get(url).then(() => "served", () => "refused"), "refused");
    await page.goto(`${url}?zoom=125`);
    const list = page.getByRole("listbox", { name: "図形ファイル" });
    await list.getByRole("option", { name: "旗", exact: true }).waitFor();
    // The first figure's frame, its axes red, at the address's zoom.
    const cood = page.getByRole("img", { name: "座標の表示" });
    assert.equal(await cood.evaluate((c) => c.width), 402);
    assert.equal(await PixelAt(cood, 300 * 1.25, 160 * 1.25), red);
    assert.deepEqual(site.errors, []);
  } finally {
    await site.close();
  }
});

test("the manifest names Tessaro in Japanese with its icons, and the browser can install it", async () => {
  const site = await OpenSite();
  try {
    const { page, context, url } = site;
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
    const cdp = await context.newCDPSession(page);
    const manifest = await cdp.send("Page.getAppManifest");
    assert.deepEqual(manifest.errors, []);
    const data = JSON.parse(manifest.data);
    assert.equal(data.name, "Tessaro");
    assert.equal(data.lang, "ja");
    const icons = Object.fromEntries(data.icons.map((i) => [i.sizes, i]));
    assert.equal(icons.any.src, "icons/window.svg");
    for (const side of [192, 512]) {
      const png = await page.request.get(new URL(icons[`${side}x${side}`].src, url).href);
      const bytes = await png.body();
      // A PNG's header holds its width and height.
      assert.equal(bytes.subarray(1, 4).toString(), "PNG");
      assert.deepEqual([bytes.readUInt32BE(16), bytes.readUInt32BE(20)], [side, side]);
    }
    // The test's browser context is a private one, where no browser installs anything.
    const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
    assert.deepEqual(installabilityErrors.filter((e) => e.errorId !== "in-incognito"), []);
  } finally {
    await site.close();
  }
});

test("opened from a file, the page registers no service worker", async () => {
  const site = await OpenSite({ fromFile: true });
  try {
    const registered = await site.page.evaluate(async () =>
      navigator.serviceWorker ? (await navigator.serviceWorker.getRegistrations().catch(() => [])).length : 0);
    assert.equal(registered, 0);
    assert.deepEqual(site.errors, []);
  } finally {
    await site.close();
  }
});
