// 動きを見せる in the page: a check of the context menu, off at first and remembered over a
// reload; a move with it on shows the figure on its way and ends with the pixels of the move
// without it.
import { test } from "node:test";
import assert from "node:assert/strict";
import { Choose, Done, UseSite } from "./site.mjs";

const shared = UseSite();

const Pixels = (page) => page.getByRole("img", { name: "座標の表示" }).evaluate((c) =>
  Array.from(c.getContext("2d").getImageData(0, 0, c.width, c.height).data).join(","));

async function Entry(page) {
  await page.mouse.move(0, 0);
  await page.keyboard.press("Shift+F10");
  return page.getByRole("menu", { name: "メニュー" })
    .getByRole("menuitemcheckbox", { name: "動きを見せる", exact: true });
}

async function Checked(page) {
  const on = (await (await Entry(page)).getAttribute("aria-checked")) === "true";
  await page.keyboard.press("Escape");
  return on;
}

async function Pace(page, name) {
  await page.keyboard.press("Shift+F10");
  await page.getByRole("menuitem", { name: "速さ" }).hover();
  await page.getByRole("menuitemradio", { name }).click();
}

// 直線について対称 in the line x = 3; the first pixels that differ from start while the move runs,
// and the pixels at the end.
async function Mirror(page, start) {
  await page.keyboard.press("Control+Shift+M");
  const dialog = page.getByRole("dialog", { name: "直線について対称" });
  await dialog.waitFor();
  for (const [name, text] of [["点1 x", "3"], ["点1 y", "0"], ["点2 x", "3"], ["点2 y", "1"]])
    await dialog.getByRole("textbox", { name, exact: true }).fill(text);
  await dialog.getByRole("button", { name: "ＯＫ" }).click();
  let during = null;
  const busy = page.locator('body[aria-busy="true"]');
  while (during === null && (await busy.count()) > 0) {
    const now = await Pixels(page);
    if (now !== start && (await busy.count()) > 0) during = now;
  }
  await Done(page);
  return { during, end: await Pixels(page) };
}

test("a fold with 動きを見せる on shows its way and ends with the same pixels", async () => {
  const { page } = shared.site;
  await Choose(page, "三角形");
  await page.getByRole("radio", { name: "表示モード ２次元表示" }).check();
  assert.equal(await Checked(page), false);
  await Pace(page, "ゆっくり");
  const start = await Pixels(page);
  const without = await Mirror(page, start);
  await page.keyboard.press("Control+Z");
  await Done(page);
  assert.equal(await Pixels(page), start);

  await (await Entry(page)).click();
  assert.equal(await Checked(page), true);
  const withMotion = await Mirror(page, start);
  assert.notEqual(withMotion.during, null, "a picture on the way");
  assert.notEqual(withMotion.during, withMotion.end);
  assert.equal(withMotion.end, without.end);

  await page.goto(page.url());
  await page.getByRole("listbox", { name: "図形ファイル" }).getByRole("option").first().waitFor();
  await Done(page);
  assert.equal(await Checked(page), true);
  await page.keyboard.press("Control+Shift+Y");
  assert.equal(await Checked(page), false);
  await Pace(page, "速い");
});
