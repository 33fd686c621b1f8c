// 方眼 and 広く表示 in Chromium: checks of the context menu and their keys, the grid's pixels at
// every unit of the scale in force, both remembered over a reload.
import { test } from "node:test";
import assert from "node:assert/strict";
import { Done, PixelAt, UseSite, white } from "./site.mjs";

const shared = UseSite();
const grey = "rgb(192, 192, 192)";

async function OpenMenu(page) {
  await page.mouse.move(0, 0);
  await page.keyboard.press("Shift+F10");
  return page.getByRole("menu", { name: "メニュー" });
}

async function Checked(page, name) {
  const item = (await OpenMenu(page)).getByRole("menuitemcheckbox", { name, exact: true });
  const on = (await item.getAttribute("aria-checked")) === "true";
  await page.keyboard.press("Escape");
  return on;
}

async function Reload(page) {
  await page.goto(page.url());
  await page.getByRole("listbox", { name: "図形ファイル" }).getByRole("option").first().waitFor();
  await Done(page);
}

// Row 284 lies on no unit: column 16 is x = -9 (and -18 in the wide view), column 8 is x = -19
// in the wide view only, column 12 on no unit at either scale.
async function Grid(page) {
  const cood = page.getByRole("img", { name: "座標の表示" });
  return [await PixelAt(cood, 16, 284), await PixelAt(cood, 8, 284), await PixelAt(cood, 12, 284)];
}

test("方眼 draws a grey line at every unit, 広く表示 halves the scale, and both are remembered", async () => {
  const { page } = shared.site;
  assert.equal(await Checked(page, "方眼"), false);
  assert.equal(await Checked(page, "広く表示"), false);
  assert.deepEqual(await Grid(page), [white, white, white]);

  await (await OpenMenu(page)).getByRole("menuitemcheckbox", { name: "方眼" }).click();
  await Done(page);
  assert.equal(await Checked(page, "方眼"), true);
  assert.deepEqual(await Grid(page), [grey, white, white]);

  await page.keyboard.press("Control+Shift+H");
  await Done(page);
  assert.equal(await Checked(page, "広く表示"), true);
  assert.deepEqual(await Grid(page), [grey, grey, white]);

  await Reload(page);
  assert.equal(await Checked(page, "方眼"), true);
  assert.equal(await Checked(page, "広く表示"), true);
  assert.deepEqual(await Grid(page), [grey, grey, white], "the first figure in the remembered view");

  await page.keyboard.press("Control+Shift+G");
  await Done(page);
  assert.deepEqual(await Grid(page), [white, white, white]);
  await (await OpenMenu(page)).getByRole("menuitemcheckbox", { name: "広く表示" }).click();
  await Done(page);
  await Reload(page);
  assert.equal(await Checked(page, "方眼"), false);
  assert.equal(await Checked(page, "広く表示"), false);
  assert.deepEqual(await Grid(page), [white, white, white]);
});
