// Undo, redo and the history window in Chromium: the entries named as on the desktop, the
// pictures, options and the list's row put back, a row of the history window chosen, 再生 at the
// pace with Esc stopping it, and no key acting meanwhile.
import { test } from "node:test";
import assert from "node:assert/strict";
import { Choose, Done, UseSite } from "./site.mjs";

const shared = UseSite();

async function Press(page, key) {
  await page.keyboard.press(key);
  await Done(page);
}

const Picture = (page) => page.getByRole("img", { name: "座標の表示" }).evaluate((c) => c.toDataURL());
const ChosenFigure = (page) =>
  page.getByRole("listbox", { name: "図形ファイル" }).locator('[aria-selected="true"]').textContent();
const Flat = (page) => page.getByRole("radio", { name: "表示モード ２次元表示" }).isChecked();

// The texts of the menu's undo entries and whether each can be chosen.
async function UndoEntries(page) {
  await page.mouse.move(0, 0);
  await page.keyboard.press("Shift+F10");
  const menu = page.getByRole("menu", { name: "メニュー" });
  const entries = [];
  // After 点や直線を決めて移動 and 図形をかく.
  for (const i of [3, 4]) {
    const item = menu.locator(':scope > [role="menuitem"]').nth(i - 1);
    const name = await item.getAttribute("aria-label") ?? await item.locator(".text").textContent();
    entries.push(`${name}${await item.getAttribute("aria-disabled") ? " (off)" : ""}`);
  }
  await page.keyboard.press("Escape");
  return entries;
}

test("undo and redo put back the picture, the display mode and the list's row, named by the entry", async () => {
  const { page } = shared.site;
  assert.deepEqual(await UndoEntries(page), ["元に戻す (off)", "やり直し (off)"]);
  await Choose(page, "三角形");
  const triangle = await Picture(page);
  await Choose(page, "立方体");
  const cube = await Picture(page);
  assert.notEqual(cube, triangle);
  assert.deepEqual(await UndoEntries(page), ["元に戻す: 読み込み 立方体", "やり直し (off)"]);

  const steps = [
    ["Control+Z", triangle, "三角形", true, ["元に戻す: 読み込み 三角形", "やり直し: 読み込み 立方体"]],
    ["Control+Y", cube, "立方体", false, ["元に戻す: 読み込み 立方体", "やり直し (off)"]],
    ["Control+Z", triangle, "三角形", true, null],
    ["Control+Shift+Z", cube, "立方体", false, null],
  ];
  for (const [key, picture, figure, flat, entries] of steps) {
    await Press(page, key);
    assert.equal(await Picture(page), picture, key);
    assert.equal(await ChosenFigure(page), figure, key);
    assert.equal(await Flat(page), flat, key);
    if (entries) assert.deepEqual(await UndoEntries(page), entries, key);
  }
  // Chosen in the menu, as by its key.
  await page.keyboard.press("Shift+F10");
  await page.getByRole("menuitem", { name: "元に戻す: 読み込み 立方体" }).click();
  await Done(page);
  assert.equal(await ChosenFigure(page), "三角形");
});

const History = (page) => page.getByRole("dialog", { name: "履歴" });
const Rows = (page) => History(page).getByRole("listbox", { name: "履歴" }).getByRole("option");

test("履歴 lists the start and every entry, the current one chosen; a row chosen goes there", async () => {
  const { page } = shared.site;
  await Choose(page, "家");
  await Choose(page, "矢印");
  // Beside the main window where the page leaves room on its right, else at the page's right edge.
  for (const width of [800, 1000]) {
    await page.setViewportSize({ width, height: 480 });
    await page.keyboard.press("Control+H");
    await History(page).waitFor();
    const [main, window] = await Promise.all([page.getByRole("main").boundingBox(), History(page).boundingBox()]);
    assert.equal(window.x, width === 800 ? 800 - window.width : main.x + main.width, `${width}`);
    assert.equal(window.y, main.y);
    if (width === 800) {
      await page.keyboard.press("Escape");
      await History(page).waitFor({ state: "hidden" });
    }
  }
  await page.setViewportSize({ width: 800, height: 480 });
  assert.deepEqual(await Rows(page).allTextContents(),
                   ["はじめ", "読み込み 三角形", "読み込み 家", "読み込み 矢印"]);
  assert.equal(await History(page).getByRole("option", { selected: true }).textContent(), "読み込み 矢印");
  assert.equal(await History(page).getByRole("button", { name: "再生" }).getAttribute("title"),
               "はじめから順に、速さに合わせてやり直します（Escで止まります）");

  await Rows(page).nth(1).click();
  await Done(page);
  assert.equal(await ChosenFigure(page), "三角形");
  assert.equal(await History(page).getByRole("option", { selected: true }).textContent(), "読み込み 三角形");
  // The arrows choose as a click does.
  await Press(page, "ArrowDown");
  assert.equal(await ChosenFigure(page), "家");
  await Press(page, "End");
  assert.equal(await ChosenFigure(page), "矢印");
  // A new command drops the rows undone; the window follows.
  await Rows(page).nth(2).click();
  await Done(page);
  await Choose(page, "星形");
  assert.deepEqual(await Rows(page).allTextContents(),
                   ["はじめ", "読み込み 三角形", "読み込み 家", "読み込み 星形"]);
  // コピー: the entries, one a line.
  await page.context().grantPermissions(["clipboard-read", "clipboard-write"]);
  await History(page).getByRole("button", { name: "コピー" }).click();
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()),
               "読み込み 三角形\n読み込み 家\n読み込み 星形\n");
  await History(page).getByRole("listbox").focus();
  await page.keyboard.press("Escape");
  await History(page).waitFor({ state: "hidden" });
});

test("再生 redoes the rows from the start at the pace, Esc stops it, and no key acts meanwhile", async () => {
  const { page } = shared.site;
  await page.keyboard.press("Control+H");
  const rows = await Rows(page).count();
  // At 速い the whole history is replayed at once.
  await History(page).getByRole("button", { name: "再生" }).click();
  await Done(page);
  assert.equal(await History(page).getByRole("option", { selected: true }).textContent(), "読み込み 星形");

  await page.keyboard.press("Shift+F10");
  await page.getByRole("menuitem", { name: "速さ" }).hover();
  await page.getByRole("menuitemradio", { name: "ゆっくり" }).click();
  await History(page).getByRole("button", { name: "再生" }).click();
  // The first row waits a second: Ctrl+Z and the menu do nothing, Esc ends it after that row.
  await page.locator('body[aria-busy="true"]').waitFor();
  await page.keyboard.press("Control+Z");
  await page.keyboard.press("Shift+F10");
  assert.equal(await page.getByRole("menu").count(), 0);
  await page.keyboard.press("Escape");
  await Done(page);
  const index = await Rows(page).evaluateAll((o) => o.findIndex((x) => x.getAttribute("aria-selected") === "true"));
  assert.ok(index < rows - 1, `stopped at row ${index} of ${rows}`);
  assert.equal(await History(page).isVisible(), true, "Esc stops the replay without closing the window");
  // At the start, the figure the page started with.
  const row = await Rows(page).nth(index).textContent();
  assert.equal(await ChosenFigure(page), index === 0 ? "旗" : row.replace("読み込み ", ""));
});
