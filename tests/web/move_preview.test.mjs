// 動かす前に見る in the page: by its key, the dialogs of 点や直線を決めて移動 show in light violet what
// their boxes would give, following each change; a box that cannot be read shows nothing, and
// キャンセル puts the picture back pixel for pixel; a drag on the area moves the focused centre by
// halves; ＯＫ draws what it draws without the preview.
import { test } from "node:test";
import assert from "node:assert/strict";
import { Choose, Done, PanelLines, PixelAt, UseSite } from "./site.mjs";

const shared = UseSite();
const violet = "rgb(200, 140, 240)";

function Area(page) {
  return page.getByRole("img", { name: "座標の表示" });
}

// Every pixel of the coordinate area, and how many are violet.
function Picture(page) {
  return Area(page).evaluate((c) => {
    const data = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
    let violet = 0;
    for (let i = 0; i < data.length; i += 4) {
      if (data[i] === 200 && data[i + 1] === 140 && data[i + 2] === 240) ++violet;
    }
    return { pixels: Array.from(data).join(","), violet };
  });
}

// The page's point of the area's picture pixel (0, 0), inside any border.
function Origin(page) {
  return Area(page).evaluate((c) => {
    const r = c.getBoundingClientRect();
    return { x: r.left + c.clientLeft, y: r.top + c.clientTop };
  });
}

async function Checked(page) {
  await page.mouse.move(0, 0);
  await page.keyboard.press("Shift+F10");
  const item = page.getByRole("menu", { name: "メニュー" })
    .getByRole("menuitemcheckbox", { name: "動かす前に見る", exact: true });
  const on = (await item.getAttribute("aria-checked")) === "true";
  await page.keyboard.press("Escape");
  return on;
}

async function SetPreview(page, on) {
  if ((await Checked(page)) !== on) await page.keyboard.press("Control+Shift+K");
  assert.equal(await Checked(page), on);
}

async function In2D(page) {
  await Choose(page, "三角形");
  await page.getByRole("radio", { name: "表示モード ２次元表示" }).check();
}

async function Open(page, key, title) {
  await page.keyboard.press(key);
  const dialog = page.getByRole("dialog", { name: title });
  await dialog.waitFor();
  return dialog;
}

function BoxTexts(dialog) {
  return dialog.getByRole("textbox").evaluateAll((boxes) => boxes.map((b) => b.value));
}

test("the preview follows the boxes, shows nothing for a box it cannot read, and キャンセル leaves no trace", async () => {
  const { page } = shared.site;
  await In2D(page);
  await SetPreview(page, true);
  const before = await Picture(page);
  const lines = await PanelLines(page);
  assert.equal(before.violet, 0);
  const dialog = await Open(page, "Control+Shift+R", "点を中心に回転");
  const opened = await Picture(page);
  assert.ok(opened.violet > 0);
  await dialog.getByRole("textbox", { name: "中心 x" }).fill("2");
  const typed = await Picture(page);
  assert.ok(typed.violet > 0);
  assert.notEqual(typed.pixels, opened.pixels);
  // The centre (2, 0) is marked at its pixel (192, 160).
  assert.equal(await PixelAt(Area(page), 192, 160), violet);
  await dialog.getByRole("textbox", { name: "回数" }).fill("3");
  assert.ok((await Picture(page)).violet > typed.violet);
  await dialog.getByRole("textbox", { name: "中心 x" }).fill("2a");
  assert.equal((await Picture(page)).pixels, before.pixels);
  await dialog.getByRole("textbox", { name: "中心 x" }).fill("2");
  await dialog.getByRole("button", { name: "キャンセル" }).click();
  await dialog.waitFor({ state: "detached" });
  assert.equal((await Picture(page)).pixels, before.pixels);
  assert.deepEqual(await PanelLines(page), lines);
  await SetPreview(page, false);
});

test("a drag on the area moves the focused centre by halves, the preview with it", async () => {
  const { page } = shared.site;
  await In2D(page);
  await SetPreview(page, true);
  const dialog = await Open(page, "Control+Shift+P", "点について対称");
  await dialog.getByRole("textbox", { name: "中心 x" }).focus();
  const box = await Origin(page);
  // From (1, 1) to (2.3125, -1.1875): (2.5, -1).
  await page.mouse.move(box.x + 176, box.y + 144);
  await page.mouse.down();
  await page.mouse.move(box.x + 186, box.y + 160, { steps: 3 });
  assert.equal(await PixelAt(Area(page), 184, 160), violet); // (1.5, 0) on the way
  await page.mouse.move(box.x + 197, box.y + 179, { steps: 3 });
  assert.deepEqual(await BoxTexts(dialog), ["2.5", "-1"]);
  await page.mouse.up();
  assert.deepEqual(await BoxTexts(dialog), ["2.5", "-1"]);
  assert.equal(await PixelAt(Area(page), 200, 176), violet);
  await dialog.getByRole("button", { name: "キャンセル" }).click();
  await dialog.waitFor({ state: "detached" });
  await SetPreview(page, false);
});

test("ＯＫ draws what it draws without the preview, and off a drag moves nothing", async () => {
  const { page } = shared.site;
  const run = async () => {
    const dialog = await Open(page, "Control+Shift+D", "点を中心に拡大縮小");
    await dialog.getByRole("textbox", { name: "倍率" }).fill("-1");
    await dialog.getByRole("textbox", { name: "回数" }).fill("2");
    await dialog.getByRole("button", { name: "ＯＫ" }).click();
    await Done(page);
    return Picture(page);
  };
  await In2D(page);
  await SetPreview(page, true);
  const withPreview = await run();
  await page.keyboard.press("Control+Z");
  await Done(page);
  await SetPreview(page, false);
  const without = await run();
  assert.equal(withPreview.violet, 0);
  assert.equal(withPreview.pixels, without.pixels);

  const dialog = await Open(page, "Control+Shift+P", "点について対称");
  await dialog.getByRole("textbox", { name: "中心 x" }).focus();
  const box = await Origin(page);
  await page.mouse.move(box.x + 176, box.y + 144);
  await page.mouse.down();
  await page.mouse.move(box.x + 197, box.y + 179, { steps: 3 });
  assert.deepEqual(await BoxTexts(dialog), ["0", "0"]);
  assert.equal((await Picture(page)).violet, 0);
  await page.mouse.up();
  await dialog.getByRole("button", { name: "キャンセル" }).click();
  await dialog.waitFor({ state: "detached" });
});
