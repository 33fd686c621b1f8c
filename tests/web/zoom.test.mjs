// 表示倍率 and 全画面表示 in Chromium: the zoom keys step every window (a message box too) and
// draw the pictures afresh at the zoom times the device pixel ratio, stop where the window would
// not fit, leave the browser's own zoom alone, are remembered; ?zoom= is for one visit and is
// checked as --zoom is; F11 centres the content at the largest step that fits.
import { test } from "node:test";
import assert from "node:assert/strict";
import { OpenSite, PixelAt } from "./site.mjs";

const fullHd = { width: 1920, height: 1080 };
const red = "rgb(255, 0, 0)";
const white = "rgb(255, 255, 255)";

async function Done(page) {
  await page.locator('body[aria-busy="true"]').waitFor({ state: "detached" });
}

// The main window's size on the screen, in CSS pixels, and the coordinate area's own pixels.
async function Sizes(page) {
  const box = await page.getByRole("main").boundingBox();
  const cood = await page.getByRole("img", { name: "座標の表示" }).evaluate((c) => [c.width, c.height]);
  return { width: Math.round(box.width), height: Math.round(box.height), x: Math.round(box.x),
           y: Math.round(box.y), cood };
}

// Presses a key with its modifiers and says whether the page kept it from the browser.
async function PressKept(page, key) {
  await page.evaluate(() => {
    const modifiers = ["Control", "Shift", "Alt", "Meta"];
    const note = (e) => {
      if (modifiers.includes(e.key)) return;
      document.body.dataset.kept = String(e.defaultPrevented);
      window.removeEventListener("keydown", note);
    };
    window.addEventListener("keydown", note);
  });
  await page.keyboard.press(key);
  return page.evaluate(() => document.body.dataset.kept === "true");
}

test("the zoom keys step every window and its pictures, up to what fits the viewport", async () => {
  const site = await OpenSite({ viewport: fullHd });
  try {
    const { page } = site;
    const rows = [
      ["Control+Equal", 800, 470, [402, 372]],
      ["Control+Shift+Equal", 960, 564, [482, 446]],
      ["Control+Shift+Equal", 1280, 752, [642, 594]],
      ["Control+Shift+Equal", 1600, 940, [803, 743]],
      // 300 % would be 1128 pixels high, more than the viewport.
      ["Control+Shift+Equal", 1600, 940, [803, 743]],
      ["Control+Minus", 1280, 752, [642, 594]],
    ];
    assert.deepEqual(await Sizes(page), { width: 640, height: 376, x: 0, y: 0, cood: [321, 297] });
    for (const [key, width, height, cood] of rows) {
      assert.equal(await PressKept(page, key), true, `${key} is the page's`);
      const s = await Sizes(page);
      assert.deepEqual([s.width, s.height, s.cood], [width, height, cood], `${key} to ${width}`);
    }
    // At 200 % the y axis (x = 160) is two device pixels wide, sharp on both sides.
    const cood = page.getByRole("img", { name: "座標の表示" });
    for (const [x, colour] of [[319, white], [320, red], [321, red], [322, white]])
      assert.equal(await PixelAt(cood, x, 40), colour, `column ${x}`);

    // A message box opens at the zoom too.
    await page.getByRole("button", { name: "消去", exact: true }).click();
    const box = page.getByRole("dialog", { name: "確認" });
    const zoomed = await box.boundingBox();
    await box.getByRole("button", { name: "いいえ" }).click();
    await Done(page);
    assert.equal(await PressKept(page, "Control+0"), true);
    assert.equal((await Sizes(page)).width, 640);
    await page.getByRole("button", { name: "消去", exact: true }).click();
    const plain = await box.boundingBox();
    await box.getByRole("button", { name: "いいえ" }).click();
    await Done(page);
    assert.ok(Math.abs(zoomed.width - 2 * plain.width) < 2, `${zoomed.width} against ${plain.width}`);
    // Other keys stay the browser's.
    assert.equal(await PressKept(page, "Control+l"), false);
    assert.deepEqual(site.errors, []);
  } finally {
    await site.close();
  }
});

test("on a screen of two device pixels a pixel, the pictures have twice the pixels", async () => {
  const site = await OpenSite({ viewport: fullHd, deviceScaleFactor: 2 });
  try {
    const { page } = site;
    assert.deepEqual((await Sizes(page)).cood, [642, 594]);
    await page.keyboard.press("Control+Equal");
    const s = await Sizes(page);
    assert.deepEqual([s.width, s.cood], [800, [803, 743]]);
  } finally {
    await site.close();
  }
});

test("the zoom is remembered; ?zoom= is for this visit only and checked as --zoom is", async () => {
  const site = await OpenSite({ viewport: fullHd });
  try {
    const { page, url } = site;
    await page.keyboard.press("Control+Equal");
    await page.reload();
    await page.getByRole("listbox", { name: "図形ファイル" }).getByRole("option").first().waitFor();
    assert.equal((await Sizes(page)).width, 800, "remembered");

    await page.goto(`${url}?zoom=200`);
    await page.getByRole("listbox", { name: "図形ファイル" }).getByRole("option").first().waitFor();
    assert.deepEqual(await Sizes(page).then((s) => [s.width, s.cood]), [1280, [642, 594]]);
    await page.goto(url);
    await page.getByRole("listbox", { name: "図形ファイル" }).getByRole("option").first().waitFor();
    assert.equal((await Sizes(page)).width, 800, "the address's zoom was not remembered");

    await page.goto(`${url}?zoom=130`);
    const box = page.getByRole("dialog");
    await box.getByText("倍率 130 は使えません。100, 125, 150, 200, 250, 300 のどれかを指定してください。")
      .waitFor();
    await box.getByRole("button", { name: "OK" }).click();
    await Done(page);
    assert.equal((await Sizes(page)).width, 800, "refused, the remembered zoom");
    assert.deepEqual(site.errors, []);
  } finally {
    await site.close();
  }
});

test("F11 shows the content centred at the largest step that fits; F11 or Esc returns", async () => {
  const site = await OpenSite({ viewport: fullHd });
  try {
    const { page } = site;
    await page.keyboard.press("Control+Equal");
    const fullScreen = () => page.evaluate(() => document.fullscreenElement !== null);
    for (const leave of ["F11", "Escape"]) {
      assert.equal(await PressKept(page, "F11"), true);
      await page.waitForFunction(() => document.fullscreenElement !== null);
      // 250 % is 1600 × 940, centred on 1920 × 1080.
      await page.waitForFunction(() => document.getElementById("pctCood").width === 803);
      assert.deepEqual(await Sizes(page), { width: 1600, height: 940, x: 160, y: 70, cood: [803, 743] });
      await page.keyboard.press(leave);
      await page.waitForFunction(() => document.fullscreenElement === null);
      assert.equal(await fullScreen(), false);
      await page.waitForFunction(() => document.getElementById("pctCood").width === 402);
      assert.deepEqual(await Sizes(page), { width: 800, height: 470, x: 0, y: 0, cood: [402, 372] }, leave);
    }
    assert.deepEqual(site.errors, []);
  } finally {
    await site.close();
  }
});
