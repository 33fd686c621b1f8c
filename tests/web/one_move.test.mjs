// 1 回の移動でいうと in the page: by its key, a line after each move naming the single move from
// the figure as read, taken back with undo, remembered over a reload; 連続変形 running the stored
// moves of 点や直線を決めて移動 by their letters.
import { test } from "node:test";
import assert from "node:assert/strict";
import { Choose, Done, PanelLines, UseSite } from "./site.mjs";

const shared = UseSite();

async function In2D(page) {
  await Choose(page, "三角形");
  await page.getByRole("radio", { name: "表示モード ２次元表示" }).check();
}

async function Mirror(page, x) {
  await page.keyboard.press("Control+Shift+M");
  const dialog = page.getByRole("dialog", { name: "直線について対称" });
  await dialog.waitFor();
  for (const [name, text] of [["点1 x", x], ["点1 y", "0"], ["点2 x", x], ["点2 y", "1"]])
    await dialog.getByRole("textbox", { name, exact: true }).fill(text);
  await dialog.getByRole("button", { name: "ＯＫ" }).click();
  await Done(page);
}

async function Checked(page) {
  await page.mouse.move(0, 0);
  await page.keyboard.press("Shift+F10");
  const item = page.getByRole("menu", { name: "メニュー" })
    .getByRole("menuitemcheckbox", { name: "1 回の移動でいうと", exact: true });
  const on = (await item.getAttribute("aria-checked")) === "true";
  await page.keyboard.press("Escape");
  return on;
}

test("two mirrors in parallel lines are named as one translation; undo takes the line back", async () => {
  const { page } = shared.site;
  await In2D(page);
  assert.equal(await Checked(page), false);
  await page.keyboard.press("Control+Shift+O");
  assert.equal(await Checked(page), true);
  await Mirror(page, "0");
  assert.equal((await PanelLines(page)).at(-1), "= 対称移動 直線(0, 0)-(0, 1)");
  await Mirror(page, "3");
  assert.equal((await PanelLines(page)).at(-1), "= 平行移動(6, 0)");
  await page.keyboard.press("Control+Z");
  await Done(page);
  assert.equal((await PanelLines(page)).at(-1), "= 対称移動 直線(0, 0)-(0, 1)");
  await page.goto(page.url());
  await page.getByRole("listbox", { name: "図形ファイル" }).getByRole("option").first().waitFor();
  await Done(page);
  assert.equal(await Checked(page), true);
  await page.keyboard.press("Control+Shift+O");
  assert.equal(await Checked(page), false);
});

test("連続変形 runs the stored line by L and names it after the summary", async () => {
  const { page } = shared.site;
  await In2D(page);
  await Mirror(page, "3");
  await page.getByRole("button", { name: "連続変形", exact: true }).click();
  const dialog = page.getByRole("dialog", { name: "定数設定" });
  await dialog.waitFor();
  await dialog.getByRole("textbox", { name: "連続変形のコマンド" }).fill("Ll");
  await dialog.getByRole("textbox", { name: "連続変形の回数" }).fill("1");
  await dialog.getByRole("button", { name: "ＯＫ" }).click();
  await Done(page);
  // L and l mirror twice: the figure is back where the dialog left it, one summary line.
  const lines = await PanelLines(page);
  assert.equal(lines.at(-1), "対称移動 直線(3, 0)-(3, 1)");
  assert.equal(lines.filter((l) => l === "対称移動 直線(3, 0)-(3, 1)").length, 1, lines.join(" / "));
});
