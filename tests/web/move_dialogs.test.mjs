// The dialogs of 点や直線を決めて移動 in the page: each opened by its key, named by its title at the
// desktop's size, its boxes named and filled as on the desktop, in 2D without z and axis and with
// the turn's direction; in 2D a click on the coordinate area picks a point into the box with the
// focus, the rest of the window answering nothing meanwhile; ＯＫ refuses a box's text or a move
// with the core's messages, the focus in the box named, or runs the move with its marker.
import { test } from "node:test";
import assert from "node:assert/strict";
import { Choose, Done, PanelLines, PixelAt, UseSite } from "./site.mjs";

const shared = UseSite();
const orange = "rgb(255, 128, 0)";

function FocusedName(page) {
  return page.evaluate(() => {
    const e = document.activeElement;
    return e?.getAttribute("aria-label") ?? e?.textContent ?? "";
  });
}

function BoxTexts(dialog) {
  return dialog.getByRole("textbox").evaluateAll((boxes) => boxes.map((b) => b.value));
}

async function Open(page, key, title) {
  await page.keyboard.press(key);
  const dialog = page.getByRole("dialog", { name: title });
  await dialog.waitFor();
  return dialog;
}

// A left click on the coordinate area at the pixel of its picture.
function ClickArea(page, x, y) {
  return page.getByRole("img", { name: "座標の表示" }).click({ position: { x, y } });
}

// The name of the entry an undo would take back, as the context menu names it (a name cut to the
// menu's width keeps it whole as the item's name).
async function UndoEntry(page) {
  await page.mouse.move(0, 0);
  await page.keyboard.press("Shift+F10");
  const menu = page.getByRole("menu", { name: "メニュー" });
  const item = menu.getByRole("menuitem", { name: /^元に戻す/ });
  const text = await item.getAttribute("aria-label") ?? await item.locator(".text").textContent();
  await page.keyboard.press("Escape");
  return text;
}

async function In2D(page) {
  await Choose(page, "三角形");
  await page.getByRole("radio", { name: "表示モード ２次元表示" }).check();
}

async function In3D(page) {
  await Choose(page, "三角形");
  await page.getByRole("radio", { name: "表示モード ３次元表示" }).check();
}

// Each dialog: its key, title, height in twips, the boxes in 3D with their start texts, and the
// boxes 2D leaves out.
const kDialogs = [
  ["Control+Alt+Shift+T", "ベクトルで平行移動", 2100, ["x 方向", "y 方向", "z 方向", "回数"],
   ["1", "0", "0", "1"], ["z 方向"]],
  ["Control+Shift+R", "点を中心に回転", 4020,
   ["中心 x", "中心 y", "中心 z", "軸 x", "軸 y", "軸 z", "角度（度）", "回数"],
   ["0", "0", "0", "0", "0", "1", "90", "1"], ["中心 z", "軸 x", "軸 y", "軸 z"]],
  ["Control+Shift+M", "直線について対称", 2100, ["点1 x", "点1 y", "点2 x", "点2 y"],
   ["0", "0", "1", "1"], []],
  ["Control+Shift+P", "点について対称", 1620, ["中心 x", "中心 y", "中心 z"], ["0", "0", "0"],
   ["中心 z"]],
  ["Control+Shift+D", "点を中心に拡大縮小", 2580, ["中心 x", "中心 y", "中心 z", "倍率", "回数"],
   ["0", "0", "0", "2", "1"], ["中心 z"]],
];

function Labels(dialog) {
  return dialog.locator(".label:visible").evaluateAll((labels) => labels.map((l) => l.textContent));
}

test("each dialog opens by its key with its boxes, the stored values and the desktop's size", async () => {
  const { page } = shared.site;
  await In3D(page);
  for (const [key, title, height, names, texts] of kDialogs) {
    const dialog = await Open(page, key, title);
    const box = await dialog.locator(".form-client").boundingBox();
    assert.deepEqual([box.width, box.height], [4335 / 15, height / 15], title);
    assert.deepEqual(await dialog.getByRole("textbox").evaluateAll(
      (boxes) => boxes.map((b) => b.getAttribute("aria-label"))), names, title);
    assert.deepEqual(await BoxTexts(dialog), texts, title);
    assert.deepEqual(await Labels(dialog), names, title);
    assert.equal(await dialog.getByRole("radio").count(), 0, title);
    // Enter runs down the column to ＯＫ; Esc goes to キャンセル.
    for (const name of names) {
      assert.equal(await FocusedName(page), name, title);
      await page.keyboard.press("Enter");
    }
    assert.equal(await FocusedName(page), "ＯＫ", title);
    await dialog.getByRole("textbox", { name: names[0], exact: true }).focus();
    await page.keyboard.press("Escape");
    assert.equal(await FocusedName(page), "キャンセル", title);
    await page.keyboard.press("Enter");
    assert.equal(await dialog.count(), 0, title);
  }
});

test("in 2D each dialog shows no z and no axis, in the same places, and Enter passes over them", async () => {
  const { page } = shared.site;
  await In2D(page);
  for (const [key, title, height, names, texts, spaceOnly] of kDialogs) {
    const dialog = await Open(page, key, title);
    const box = await dialog.locator(".form-client").boundingBox();
    assert.deepEqual([box.width, box.height], [4335 / 15, height / 15], title);
    const shown = names.filter((n) => !spaceOnly.includes(n));
    assert.deepEqual(await dialog.getByRole("textbox").evaluateAll(
      (boxes) => boxes.map((b) => b.getAttribute("aria-label"))), shown, title);
    assert.deepEqual(await Labels(dialog), shown, title);
    assert.deepEqual(await BoxTexts(dialog), texts.filter((t, i) => !spaceOnly.includes(names[i])), title);
    for (const name of shown) {
      assert.equal(await FocusedName(page), name, title);
      await page.keyboard.press("Enter");
    }
    assert.equal(await FocusedName(page), "ＯＫ", title);
    await dialog.getByRole("button", { name: "キャンセル" }).click();
  }
  // The rows stand where 3D has them: 角度（度） at its own line.
  const dialog = await Open(page, "Control+Shift+R", "点を中心に回転");
  const angle = await dialog.getByRole("textbox", { name: "角度（度）" }).boundingBox();
  const client = await dialog.locator(".form-client").boundingBox();
  assert.equal(angle.y - client.y, (120 + 6 * 480) / 15);
  await dialog.getByRole("button", { name: "キャンセル" }).click();
});

test("点を中心に回転 in 2D turns clockwise when chosen by Tab and the arrows, and names it", async () => {
  const { page } = shared.site;
  await In2D(page);
  let dialog = await Open(page, "Control+Shift+R", "点を中心に回転");
  const counter = dialog.getByRole("radio", { name: "反時計回り" });
  const clockwise = dialog.getByRole("radio", { name: "時計回り", exact: true });
  assert.equal(await counter.isChecked(), true);
  assert.equal(await clockwise.isChecked(), false);
  await dialog.getByRole("textbox", { name: "中心 x" }).fill("2");
  await dialog.getByRole("textbox", { name: "中心 y" }).fill("1");
  await dialog.getByRole("textbox", { name: "中心 y" }).focus();
  await page.keyboard.press("Tab");
  assert.equal(await FocusedName(page), "反時計回り");
  await page.keyboard.press("ArrowDown");
  assert.equal(await FocusedName(page), "時計回り");
  assert.equal(await clockwise.isChecked(), true);
  await page.keyboard.press("Tab");
  assert.equal(await FocusedName(page), "角度（度）");
  await dialog.getByRole("button", { name: "ＯＫ" }).click();
  await Done(page);
  assert.deepEqual(await PanelLines(page), ["回転移動 中心(2, 1) 時計回り 90°"]);
  assert.equal(await UndoEntry(page), "元に戻す: 回転移動 中心(2, 1) 時計回り 90° ×1");
  dialog = await Open(page, "Control+Shift+R", "点を中心に回転");
  assert.equal(await dialog.getByRole("radio", { name: "時計回り", exact: true }).isChecked(), true);
  await dialog.getByRole("button", { name: "キャンセル" }).click();
});

test("点を中心に回転 about (２, 1) four times draws the desktop's marker", async () => {
  const { page } = shared.site;
  await In2D(page);
  const dialog = await Open(page, "Control+Shift+R", "点を中心に回転");
  await dialog.getByRole("textbox", { name: "中心 x" }).fill("２");
  await dialog.getByRole("textbox", { name: "中心 y" }).fill("1");
  await dialog.getByRole("textbox", { name: "回数" }).fill("4");
  await dialog.getByRole("radio", { name: "反時計回り" }).check(); // whatever was chosen before
  await dialog.getByRole("button", { name: "ＯＫ" }).click();
  await Done(page);
  assert.equal(await dialog.count(), 0);
  assert.deepEqual(await PanelLines(page), ["回転移動 中心(2, 1) 90°"]);
  assert.equal(await UndoEntry(page), "元に戻す: 回転移動 中心(2, 1) 90° ×4");
  // The desktop's rows: the centre (2, 1) is the pixel (192, 144), a cross of 17 pixels with arms
  // 3 wide and a disc in orange.
  const cood = page.getByRole("img", { name: "座標の表示" });
  for (const [x, y] of [[192, 144], [184, 144], [200, 144], [192, 136], [192, 152], [193, 137]]) {
    assert.equal(await PixelAt(cood, x, y), orange, `${x},${y}`);
  }
  for (const [x, y] of [[183, 144], [201, 144], [192, 135], [192, 153], [195, 147]]) {
    assert.notEqual(await PixelAt(cood, x, y), orange, `${x},${y}`);
  }
});

test("a click picks the nearest half into the focused point and moves on; ＯＫ reflects", async () => {
  const { page } = shared.site;
  await In2D(page);
  const dialog = await Open(page, "Control+Shift+M", "直線について対称");
  await dialog.getByRole("textbox", { name: "点1 y" }).focus();
  await ClickArea(page, 160 + 2 * 16 + 5, 160 - 16 + 3); // (2.3125, 0.8125): (2.5, 1)
  assert.deepEqual(await BoxTexts(dialog), ["2.5", "1", "1", "1"]);
  assert.equal(await FocusedName(page), "点2 x");
  await ClickArea(page, 160 - 3 * 16 - 3, 160 + 2 * 16 - 4); // (-3.1875, -1.75): (-3, -2)
  assert.deepEqual(await BoxTexts(dialog), ["2.5", "1", "-3", "-2"]);
  assert.equal(await FocusedName(page), "ＯＫ");
  await ClickArea(page, 160, 160); // the focus is on ＯＫ: nothing changes
  assert.deepEqual(await BoxTexts(dialog), ["2.5", "1", "-3", "-2"]);
  await dialog.getByRole("button", { name: "ＯＫ" }).click();
  await Done(page);
  assert.deepEqual(await PanelLines(page), ["対称移動 直線(2.5, 1)-(-3, -2)"]);
  assert.equal(await UndoEntry(page), "元に戻す: 対称移動 直線(2.5, 1)-(-3, -2) ×1");
});

test("in 3D a click picks nothing, and meanwhile nothing else of the window answers", async () => {
  const { page } = shared.site;
  await Choose(page, "三角形");
  await page.getByRole("radio", { name: "表示モード ３次元表示" }).check();
  const dialog = await Open(page, "Control+Shift+P", "点について対称");
  await ClickArea(page, 192, 144);
  assert.deepEqual(await BoxTexts(dialog), ["0", "0", "0"]);
  await page.getByRole("button", { name: "平行移動", exact: true }).click({ force: true });
  assert.equal(await page.getByRole("dialog", { name: "平行移動" }).count(), 0);
  // Neither the context menu nor a key of the main window answers.
  await page.getByRole("img", { name: "座標の表示" }).click({ button: "right", position: { x: 50, y: 50 } });
  await page.keyboard.press("Shift+F10");
  assert.equal(await page.getByRole("menu").count(), 0);
  await page.keyboard.press("Control+Shift+R");
  assert.equal(await page.getByRole("dialog", { name: "点を中心に回転" }).count(), 0);
  assert.equal(await dialog.count(), 1);
  await dialog.getByRole("button", { name: "キャンセル" }).click();
  await page.getByRole("button", { name: "平行移動", exact: true }).click();
  await page.getByRole("dialog", { name: "平行移動" }).getByRole("button", { name: "キャンセル" }).click();
});

test("a refused box or move shows the core's message and keeps the dialog open, changing nothing", async () => {
  const { page } = shared.site;
  // Each: the mode, the key, the title, the texts typed, the message and the box the focus goes
  // to (the first box for a move refused).
  const rows = [
    [2, "Control+Alt+Shift+T", "ベクトルで平行移動", [["x 方向", "0"]], "移動量が x=0,y=0,z=0 です。"],
    [2, "Control+Shift+R", "点を中心に回転", [["角度（度）", "0"]], "回転角が０です。"],
    [2, "Control+Shift+R", "点を中心に回転", [["角度（度）", "abc"]], "「abc」は数として読めません。",
     "角度（度）"],
    [2, "Control+Shift+R", "点を中心に回転", [["中心 y", "3a"], ["角度（度）", "x"]],
     "「3a」は数として読めません。", "中心 y"],
    [2, "Control+Alt+Shift+T", "ベクトルで平行移動", [["y 方向", "３ー"]], "「３ー」は数として読めません。",
     "y 方向"],
    [2, "Control+Shift+D", "点を中心に拡大縮小", [["回数", "  "]], "数値を入れてください。", "回数"],
    [3, "Control+Shift+R", "点を中心に回転", [["軸 z", "0"]], "軸ベクトルが不正です。"],
    [3, "Control+Shift+P", "点について対称", [["中心 z", "abc"]], "「abc」は数として読めません。", "中心 z"],
    [2, "Control+Shift+M", "直線について対称", [["点1 x", "1"], ["点1 y", "1"], ["点2 x", "１"], ["点2 y", "1"]],
     "直線の2点が同じです。"],
    [2, "Control+Shift+D", "点を中心に拡大縮小", [["倍率", "0"]], "倍率が０です。"],
    [2, "Control+Shift+D", "点を中心に拡大縮小", [["倍率", "1"]], "倍率が１です。"],
  ];
  for (const [dim, key, title, texts, message, focus] of rows) {
    await (dim === 2 ? In2D(page) : In3D(page));
    const panel = await PanelLines(page);
    const dialog = await Open(page, key, title);
    const first = await FocusedName(page);
    for (const [name, text] of texts) await dialog.getByRole("textbox", { name, exact: true }).fill(text);
    await dialog.getByRole("button", { name: "ＯＫ" }).click();
    const box = page.getByRole("dialog").filter({ hasText: message });
    await box.getByRole("button", { name: "OK" }).click();
    await Done(page);
    assert.equal(await dialog.count(), 1, message);
    assert.equal(await FocusedName(page), focus ?? first, message);
    await dialog.getByRole("button", { name: "キャンセル" }).click();
    assert.deepEqual(await PanelLines(page), panel, message);
  }
});

test("the boxes read +3, －２．５ and a number in blanks", async () => {
  const { page } = shared.site;
  await In2D(page);
  const dialog = await Open(page, "Control+Alt+Shift+T", "ベクトルで平行移動");
  for (const [name, text] of [["x 方向", "+3"], ["y 方向", "－２．５"], ["回数", " 1e0 "]]) {
    await dialog.getByRole("textbox", { name, exact: true }).fill(text);
  }
  await dialog.getByRole("button", { name: "ＯＫ" }).click();
  await Done(page);
  assert.equal(await dialog.count(), 0);
  assert.deepEqual(await PanelLines(page), ["平行移動(3, -2.5)"]);
});

test("a reopened dialog shows the stored values as a pupil writes them where they read back the same", async () => {
  const { page } = shared.site;
  await In2D(page);
  let dialog = await Open(page, "Control+Shift+D", "点を中心に拡大縮小");
  for (const [name, text] of [["中心 x", "2.50"], ["倍率", "1e10"], ["回数", "3.5"]]) {
    await dialog.getByRole("textbox", { name, exact: true }).fill(text);
  }
  await dialog.getByRole("button", { name: "ＯＫ" }).click();
  await Done(page);
  dialog = await Open(page, "Control+Shift+D", "点を中心に拡大縮小");
  assert.deepEqual(await BoxTexts(dialog), ["2.5", "0", "10000000000", "4"]);
  await dialog.getByRole("textbox", { name: "中心 x" }).fill("7");
  await dialog.getByRole("button", { name: "キャンセル" }).click();
  dialog = await Open(page, "Control+Shift+D", "点を中心に拡大縮小");
  assert.deepEqual(await BoxTexts(dialog), ["2.5", "0", "10000000000", "4"], "キャンセル stores nothing");
  for (const [name, text] of [["中心 y", "1.00001"], ["倍率", ".5"], ["回数", "1"]]) {
    await dialog.getByRole("textbox", { name, exact: true }).fill(text);
  }
  await dialog.getByRole("button", { name: "ＯＫ" }).click();
  await Done(page);
  dialog = await Open(page, "Control+Shift+D", "点を中心に拡大縮小");
  assert.deepEqual(await BoxTexts(dialog), ["2.5", "1.00001", "0.5", "1"]);
  await dialog.getByRole("button", { name: "キャンセル" }).click();
});
