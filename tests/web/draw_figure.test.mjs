// 図形をかく in the page: Ctrl+Shift+F, then in 2D each click on the coordinate area places a
// vertex with the outline drawn so far, a click on the first vertex closes it and Enter ends it
// open, Esc puts the picture back; meanwhile no menu opens; the figure made is one entry, shown
// by 編集 as any figure; in 3D the pupil is told.
import { test } from "node:test";
import assert from "node:assert/strict";
import { black, Choose, Done, PanelLines, PixelAt, UseSite } from "./site.mjs";

const shared = UseSite();

function Cood(page) {
  return page.getByRole("img", { name: "座標の表示" });
}

// A click at plane point (x, y) of the standard view.
async function ClickAt(page, x, y) {
  await Cood(page).click({ position: { x: 160 + 16 * x, y: 160 - 16 * y } });
  await Done(page);
}

async function Draw(page) {
  await page.keyboard.press("Control+Shift+F");
  await Done(page);
}

async function In2D(page) {
  await Choose(page, "三角形");
  await page.getByRole("radio", { name: "表示モード ２次元表示" }).check();
}

function Picture(page) {
  return Cood(page).evaluate((c) => c.toDataURL());
}

// The name of the entry an undo would take back, as the context menu names it.
async function UndoEntry(page) {
  await page.mouse.move(0, 0);
  await page.keyboard.press("Shift+F10");
  const item = page.getByRole("menu", { name: "メニュー" }).getByRole("menuitem", { name: /^元に戻す/ });
  const text = await item.getAttribute("aria-label") ?? await item.locator(".text").textContent();
  await page.keyboard.press("Escape");
  return text;
}

async function EditorShows(page) {
  await page.getByRole("button", { name: "編集", exact: true }).click();
  await Done(page);
  const dialog = page.getByRole("dialog", { name: "頂点の座標" });
  await dialog.waitFor();
  const shown = {
    entries: await dialog.getByRole("option").allTextContents(),
    wire: await dialog.getByRole("textbox", { name: "結線コマンド", exact: true }).inputValue(),
  };
  await dialog.getByRole("button", { name: "キャンセル", exact: true }).click();
  await Done(page);
  return shown;
}

test("clicks draw the outline, the first vertex closes it as one entry that 編集 shows", async () => {
  const { page } = shared.site;
  await In2D(page);
  await Draw(page);
  await ClickAt(page, -2, -3);
  await ClickAt(page, -5, -3);
  assert.equal(await PixelAt(Cood(page), 104, 208), black);
  // No menu opens while a figure is drawn.
  await Cood(page).click({ button: "right", position: { x: 50, y: 50 } });
  await page.keyboard.press("Shift+F10");
  assert.equal(await page.getByRole("menu").count(), 0);
  await ClickAt(page, -5, -6.2);
  await ClickAt(page, -2, -3);
  assert.ok((await PanelLines(page)).includes("かいた図形"));
  assert.equal(await UndoEntry(page), "元に戻す: 図形をかく");
  assert.deepEqual(await EditorShows(page),
                   { entries: ["A(-2,-3, 0)", "B(-5,-3, 0)", "C(-5,-6, 0)"], wire: "A-B-C-A" });
  await page.keyboard.press("Control+Z");
  await Done(page);
  assert.ok(!(await PanelLines(page)).includes("かいた図形"));
  assert.deepEqual(await EditorShows(page),
                   { entries: ["A( 1, 1, 0)", "B( 5, 1, 0)", "C( 1, 4, 0)"], wire: "A-B-C-A" });
});

test("Esc puts the picture back as it was; Enter ends the outline open", async () => {
  const { page } = shared.site;
  await In2D(page);
  const before = await Picture(page);
  await Draw(page);
  await ClickAt(page, 1, -2);
  await ClickAt(page, 4, -2);
  assert.notEqual(await Picture(page), before);
  await page.keyboard.press("Escape");
  await Done(page);
  assert.equal(await Picture(page), before);
  await Draw(page);
  await ClickAt(page, 1, -2);
  await ClickAt(page, 4, -2);
  await page.keyboard.press("Enter");
  await Done(page);
  assert.deepEqual(await EditorShows(page), { entries: ["A( 1,-2, 0)", "B( 4,-2, 0)"], wire: "A-B" });
  // The window answers again: its menu opens.
  await page.keyboard.press("Shift+F10");
  assert.equal(await page.getByRole("menu").count(), 1);
  await page.keyboard.press("Escape");
});

test("in 3D the pupil is told to choose 2D and clicks draw nothing", async () => {
  const { page } = shared.site;
  await Choose(page, "三角形");
  await page.getByRole("radio", { name: "表示モード ３次元表示" }).check();
  const before = await Picture(page);
  await page.keyboard.press("Control+Shift+F");
  const box = page.getByRole("dialog", { name: "図形をかく" });
  await box.waitFor();
  assert.match(await box.textContent(), /２次元/);
  await box.getByRole("button").first().click();
  await Done(page);
  await ClickAt(page, 1, 1);
  assert.equal(await Picture(page), before);
});
