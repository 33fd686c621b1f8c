// The page's main window in Chromium: its title, the library in the list, a chosen figure drawn
// by the core's rasteriser, the option groups, 表示 and 消去 with its question.
import { test } from "node:test";
import assert from "node:assert/strict";
import { black, Choose, Done, green, navy, OpenSite, UseSite, PixelAt, red, white } from "./site.mjs";

const shared = UseSite();


test("the page is the desktop's main window by its title", async () => {
  const { page } = shared.site;
  const title = "Tessaro  Version 1.00　　Orvanda";
  // document.title folds runs of ASCII blanks into one; the window's name keeps them.
  assert.equal(await page.title(), title.replace(/ +/g, " "));
  assert.equal(await page.getByRole("main").getAttribute("aria-label"), title);
});

test("the list 図形ファイル holds the library's figures in the index's order", async () => {
  const options = shared.site.page.getByRole("listbox", { name: "図形ファイル" }).getByRole("option");
  assert.deepEqual(await options.allTextContents(),
                   ["旗", "文字Ｆ", "三角形", "家", "矢印", "星形", "立方体", "四角すい", "三角柱"]);
});

test("a figure chosen in the list is drawn with the core's pixels", async () => {
  const { page } = shared.site;
  await Choose(page, "三角形");
  const cood = page.getByRole("img", { name: "座標の表示" });
  // The origin at pixel (160, 160), 16 pixels a unit: A (1, 1), B (5, 1), C (1, 4).
  const rows = [
    ["y axis", 160, 20, red],
    ["x axis", 300, 160, red],
    ["edge A-B", 208, 144, black],
    ["disc of B", 241, 144, navy],
    ["disc of C", 178, 96, green],
    ["background", 300, 20, white],
  ];
  for (const [name, x, y, colour] of rows) assert.equal(await PixelAt(cood, x, y), colour, name);
  const panel = page.getByRole("img", { name: "式の表示" });
  assert.match(await panel.getAttribute("aria-description"), /三角形/);
});

test("the options are radio groups named by their frames, and follow the figure read", async () => {
  const { page } = shared.site;
  const groups = {
    "表示モード": ["２次元表示", "３次元表示"],
    "頂点の名前": ["付ける", "なし"],
    "前の図形": ["消す", "残す"],
    "頂点の丸": ["付ける", "なし"],
  };
  for (const [frame, captions] of Object.entries(groups)) {
    const radios = page.getByRole("radiogroup", { name: frame, exact: true }).getByRole("radio");
    assert.equal(await radios.count(), 2, frame);
    for (const caption of captions)
      await radios.and(page.getByRole("radio", { name: `${frame} ${caption}`, exact: true })).waitFor();
  }
  const flat = page.getByRole("radio", { name: "表示モード ２次元表示" });
  const solid = page.getByRole("radio", { name: "表示モード ３次元表示" });
  await Choose(page, "立方体");
  assert.equal(await solid.isChecked(), true);
  await Choose(page, "三角形");
  assert.equal(await flat.isChecked(), true);
});

test("an option takes effect at 表示", async () => {
  const { page } = shared.site;
  await Choose(page, "三角形");
  const cood = page.getByRole("img", { name: "座標の表示" });
  await page.getByRole("radio", { name: "頂点の丸 なし" }).check();
  assert.equal(await PixelAt(cood, 178, 96), green, "drawn before the option changed");
  await page.getByRole("button", { name: "表示", exact: true }).click();
  await Done(page);
  assert.equal(await PixelAt(cood, 178, 96), white);
  assert.equal(await PixelAt(cood, 208, 144), black);
  await page.getByRole("radio", { name: "頂点の丸 付ける" }).check();
});

test("消去 asks first and erases to the axes only when answered はい", async () => {
  const { page } = shared.site;
  await Choose(page, "三角形");
  const cood = page.getByRole("img", { name: "座標の表示" });
  for (const [answer, edge] of [["いいえ", black], ["はい", white]]) {
    await page.getByRole("button", { name: "消去", exact: true }).click();
    const box = page.getByRole("dialog", { name: "確認" });
    await box.getByText("画面を消してもいいですか。").waitFor();
    await box.getByRole("button", { name: answer }).click();
    await Done(page);
    assert.equal(await PixelAt(cood, 208, 144), edge, answer);
    assert.equal(await PixelAt(cood, 160, 20), red, answer);
  }
});

test("opened from a file, as from a USB stick, the page runs as served", async () => {
  const local = await OpenSite({ fromFile: true });
  try {
    const cood = local.page.getByRole("img", { name: "座標の表示" });
    // The red axes of the first figure's frame.
    assert.equal(await PixelAt(cood, 300, 160), "rgb(255, 0, 0)");
    assert.deepEqual(local.errors, []);
  } finally {
    await local.close();
  }
});
