// The lesson entries in Chromium: 速さ and the lesson aids, chosen by their keys or the menu and
// remembered over a reload; 練習問題 with its enabling and its entries in the history; ?seed=N in
// the address repeating the exercises as --seed N does.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { black, Choose, Done, PanelLines, PixelAt, UseSite } from "./site.mjs";

const shared = UseSite();

// Opens the menu away from the pointer, and the submenu titled, if any.
async function OpenMenu(page, submenu) {
  await page.mouse.move(0, 0);
  await page.keyboard.press("Shift+F10");
  const menu = page.getByRole("menu", { name: "メニュー" });
  if (!submenu) return menu;
  await menu.getByRole("menuitem", { name: submenu, exact: true }).hover();
  return page.getByRole("menu", { name: submenu, exact: true });
}

// The entry's state: "on", "off", or "disabled".
async function StateOf(page, role, name, submenu) {
  const menu = await OpenMenu(page, submenu);
  const item = menu.getByRole(role, { name, exact: true });
  const state = (await item.getAttribute("aria-disabled")) === "true" ? "disabled"
    : (await item.getAttribute("aria-checked")) === "true" ? "on" : "off";
  await page.keyboard.press("Escape");
  if (submenu) await page.keyboard.press("Escape");
  return state;
}

async function Reload(page, query = "") {
  await page.goto(page.url().split("?")[0] + query);
  await page.getByRole("listbox", { name: "図形ファイル" }).getByRole("option").first().waitFor();
  await Done(page);
}

// The entry's whole name: a name cut to the menu's width keeps it as the item's name.
const UndoEntry = async (page) => {
  const menu = await OpenMenu(page);
  const item = menu.locator(':scope > [role="menuitem"]').filter({ hasText: /^元に戻す/ });
  const text = await item.getAttribute("aria-label") ?? await item.locator(".text").textContent();
  await page.keyboard.press("Escape");
  return text;
};

test("速さ and the lesson aids are chosen by their keys or the menu and remembered over a reload", async () => {
  const { page } = shared.site;
  const entries = [
    ["menuitemradio", "速い", "速さ"], ["menuitemradio", "ふつう", "速さ"],
    ["menuitemcheckbox", "対応する点を結ぶ"], ["menuitemcheckbox", "頂点の名前に ′"],
    ["menuitemcheckbox", "もとに戻る回数"],
  ];
  const states = async () => {
    const all = [];
    for (const [role, name, sub] of entries) all.push(await StateOf(page, role, name, sub));
    return all;
  };
  assert.deepEqual(await states(), ["on", "off", "off", "off", "off"]);
  const ふつう = await OpenMenu(page, "速さ");
  await ふつう.getByRole("menuitemradio", { name: "ふつう" }).click();
  await page.keyboard.press("Control+Shift+L");
  await page.keyboard.press("Control+Alt+Shift+N");
  await (await OpenMenu(page)).getByRole("menuitemcheckbox", { name: "頂点の名前に ′" }).click();
  const chosen = ["off", "on", "on", "on", "on"];
  assert.deepEqual(await states(), chosen);
  await Reload(page);
  assert.deepEqual(await states(), chosen);
  // Chosen again, each is off again.
  await page.keyboard.press("Control+Shift+L");
  await page.keyboard.press("Control+Alt+Shift+N");
  await (await OpenMenu(page)).getByRole("menuitemcheckbox", { name: "頂点の名前に ′" }).click();
  await (await OpenMenu(page, "速さ")).getByRole("menuitemradio", { name: "速い" }).click();
  await Reload(page);
  assert.deepEqual(await states(), ["on", "off", "off", "off", "off"]);
});

test("答えを見る and 練習をやめる can be chosen only while an exercise runs; each is an entry", async () => {
  const { page } = shared.site;
  const running = async () => [await StateOf(page, "menuitem", "答えを見る", "練習問題"),
                               await StateOf(page, "menuitem", "練習をやめる", "練習問題")];
  assert.deepEqual(await running(), ["disabled", "disabled"]);
  // Its key does nothing either.
  await page.keyboard.press("Control+Shift+A");
  assert.equal(await UndoEntry(page), "元に戻す");

  await (await OpenMenu(page, "練習問題")).getByRole("menuitem", { name: "平行移動" }).click();
  await Done(page);
  assert.deepEqual((await PanelLines(page)).slice(-2), ["練習問題: 平行移動", "灰色の図形にぴったり重ねましょう。"]);
  assert.equal(await UndoEntry(page), "元に戻す: 練習問題 平行移動");
  assert.deepEqual(await running(), ["off", "off"]);

  await page.keyboard.press("Control+Shift+A");
  await Done(page);
  const answer = await UndoEntry(page);
  assert.match(answer, /^元に戻す: 平行移動\( ?-?\d+, ?-?\d+, 0\)$/);
  assert.equal((await PanelLines(page)).at(-1), answer.replace("元に戻す: ", ""));
  assert.equal(await page.getByRole("dialog").count(), 0, "no success after the answer");

  await (await OpenMenu(page, "練習問題")).getByRole("menuitem", { name: "練習をやめる" }).click();
  await Done(page);
  assert.equal(await UndoEntry(page), "元に戻す: 練習をやめる");
  assert.deepEqual(await running(), ["disabled", "disabled"]);
  // Undo puts the exercise back with the rest.
  await page.keyboard.press("Control+Z");
  await Done(page);
  assert.deepEqual(await running(), ["off", "off"]);
  await page.keyboard.press("Control+Shift+E");
  await Done(page);
  assert.equal(await UndoEntry(page), "元に戻す: 練習問題 いろいろ");
});

// The pixels of the coordinate area in the green of the joining lines.
const JoiningPixels = (page) => page.getByRole("img", { name: "座標の表示" }).evaluate((c) => {
  const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
  let n = 0;
  for (let i = 0; i < d.length; i += 4) if (d[i] === 0 && d[i + 1] === 160 && d[i + 2] === 0) ++n;
  return n;
});

test("対応する点を結ぶ joins the points of the answer's moves", async () => {
  const { page } = shared.site;
  const joined = [];
  for (const on of [false, true]) {
    if (on) await page.keyboard.press("Control+Shift+L");
    await (await OpenMenu(page, "練習問題")).getByRole("menuitem", { name: "平行移動" }).click();
    await Done(page);
    await page.keyboard.press("Control+Shift+A");
    await Done(page);
    joined.push(await JoiningPixels(page));
  }
  await page.keyboard.press("Control+Shift+L");
  assert.equal(joined[0], 0);
  assert.ok(joined[1] > 20, `${joined[1]} green pixels`);
});

test("?seed=N makes the exercises repeat; a text that is no seed is told", async () => {
  const { page } = shared.site;
  const answers = [];
  for (let i = 0; i < 2; ++i) {
    await Reload(page, "?seed=12");
    for (const kind of ["回転移動", "対称移動"]) {
      await (await OpenMenu(page, "練習問題")).getByRole("menuitem", { name: kind }).click();
      await Done(page);
      await page.keyboard.press("Control+Shift+A");
      await Done(page);
      answers.push(await UndoEntry(page));
    }
  }
  assert.deepEqual(answers.slice(2), answers.slice(0, 2));
  assert.match(answers[0], /^元に戻す: 回転移動 中心/);

  await page.goto(page.url().split("?")[0] + "?seed=abc");
  const box = page.getByRole("dialog", { name: "Tessaro" });
  await box.getByText("abc は使えません。seed には 0 から 4294967295 までの整数を指定してください。").waitFor();
  await box.getByRole("button", { name: "OK" }).click();
  await Done(page);
  assert.equal(await StateOf(page, "menuitem", "平行移動", "練習問題"), "off");
});

test("the figure moved onto the target by the pupil's steps is announced once, with their count", async () => {
  const { page } = shared.site;
  await (await OpenMenu(page, "練習問題")).getByRole("menuitem", { name: "平行移動" }).click();
  await Done(page);
  // The answer tells the vector; undone, the exercise is as it started.
  await page.keyboard.press("Control+Shift+A");
  await Done(page);
  const [, x, y] = (await UndoEntry(page)).match(/平行移動\( ?(-?\d+), ?(-?\d+), 0\)/).map(Number);
  await page.keyboard.press("Control+Z");
  await Done(page);
  const steps = [["ｘ軸方向", x], ["ｙ軸方向", y]].filter(([, d]) => d !== 0);
  const box = page.getByRole("dialog", { name: "Tessaro" });
  for (const [axis, distance] of steps) {
    assert.equal(await box.count(), 0, "not yet on the target");
    await page.getByRole("button", { name: "平行移動", exact: true }).click();
    const dialog = page.getByRole("dialog", { name: "平行移動" });
    await dialog.getByRole("radio", { name: axis }).check();
    await dialog.getByRole("textbox", { name: "移動量" }).fill(String(distance));
    await dialog.getByRole("textbox", { name: "回数" }).fill("1");
    await dialog.getByRole("button", { name: "ＯＫ" }).click();
  }
  const success = `できました！ ${steps.length} 手`;
  await box.getByText(success).waitFor();
  await box.getByRole("button", { name: "OK" }).click();
  await Done(page);
  assert.equal((await PanelLines(page)).at(-1), success);
  // The entry holds the success: undone and redone, the panel says it again, and no box.
  await page.keyboard.press("Control+Z");
  await Done(page);
  await page.keyboard.press("Control+Y");
  await Done(page);
  assert.equal((await PanelLines(page)).at(-1), success);
  assert.equal(await box.count(), 0);
});

// The coordinate area as its SVG download holds it.
async function AreaSvg(page) {
  await page.keyboard.press("Control+e");
  const download = page.waitForEvent("download");
  await page.getByRole("dialog", { name: "図を保存" }).getByRole("button", { name: "SVG 画像" }).click();
  return (await readFile(await (await download).path())).toString();
}

// The names of A in the SVG, in the names' blue; a count's small digits joined to their letter.
function NamesOfA(svg) {
  const names = [];
  for (const [, size, text] of svg.matchAll(/<text [^>]*font-size="(\d+)" fill="#0000ff"[^>]*>([^<]*)<\/text>/g)) {
    if (text.startsWith("A")) names.push(text);
    else if (Number(size) < 18 && names.length > 0 && names.at(-1).length === 1) names[names.length - 1] += text;
  }
  return names;
}

const newest = "rgb(0, 120, 215)";
const NewestPixels = (page) => page.getByRole("img", { name: "座標の表示" }).evaluate((c) => {
  const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
  let n = 0;
  for (let i = 0; i < d.length; i += 4) if (d[i] === 0 && d[i + 1] === 120 && d[i + 2] === 215) ++n;
  return n;
});

test("頂点の名前に ′ names the images A′, A″, A₃ and draws the newest alone in its own colour", async () => {
  const { page } = shared.site;
  const cood = page.getByRole("img", { name: "座標の表示" });
  await Choose(page, "三角形");
  await page.getByRole("radio", { name: "頂点の名前 付ける" }).check();
  await (await OpenMenu(page)).getByRole("menuitemcheckbox", { name: "頂点の名前に ′" }).click();
  await page.getByRole("button", { name: "表示", exact: true }).click();
  await Done(page);
  await page.getByRole("button", { name: "平行移動", exact: true }).click();
  const dialog = page.getByRole("dialog", { name: "平行移動" });
  await dialog.getByRole("textbox", { name: "移動量" }).fill("1");
  await dialog.getByRole("radio", { name: "ｙ軸方向" }).check();
  await dialog.getByRole("textbox", { name: "回数" }).fill("3");
  await dialog.getByRole("button", { name: "ＯＫ" }).click();
  await Done(page);
  const svg = await AreaSvg(page);
  assert.deepEqual(NamesOfA(svg), ["A", "A′", "A″", "A3"]);
  assert.ok(svg.includes('stroke="#0078d7"'), "the newest edges in the copy");
  // The edge A-B of the third image in the newest colour, of the second black again.
  assert.equal(await PixelAt(cood, 200, 96), newest);
  assert.equal(await PixelAt(cood, 200, 112), black);
  const shown = await NewestPixels(page);
  assert.ok(shown > 50, `${shown} pixels in the newest colour`);
  await page.keyboard.press("Control+Z");
  await Done(page);
  assert.deepEqual(NamesOfA(await AreaSvg(page)), ["A"]);
  assert.equal(await NewestPixels(page), 0);
  await page.keyboard.press("Control+Y");
  await Done(page);
  assert.equal(await NewestPixels(page), shown);
  // Off again for the other tests, the names as before.
  await (await OpenMenu(page)).getByRole("menuitemcheckbox", { name: "頂点の名前に ′" }).click();
  await page.getByRole("radio", { name: "頂点の名前 なし" }).check();
});

test("the task stays on the panel; a move that misses says how many vertices are still off", async () => {
  const { page } = shared.site;
  await Reload(page, "?seed=3");
  await page.getByRole("listbox", { name: "図形ファイル" }).getByRole("option", { name: "三角形" }).click();
  await Done(page);
  await (await OpenMenu(page, "練習問題")).getByRole("menuitem", { name: "平行移動" }).click();
  await Done(page);
  const task = ["練習問題: 平行移動", "灰色の図形にぴったり重ねましょう。"];
  assert.deepEqual(await PanelLines(page), task);
  await page.getByRole("img", { name: "平行移動をもう一度" }).click();
  await Done(page);
  const lines = await PanelLines(page);
  assert.deepEqual(lines.slice(0, 2), task);
  assert.equal(lines.length, 4, lines.join(" / "));
  assert.equal(lines.at(-1), "あと 3 個の頂点");
  await (await OpenMenu(page, "練習問題")).getByRole("menuitem", { name: "練習をやめる" }).click();
  await Done(page);
  assert.ok(!(await PanelLines(page)).includes(task[0]));
  await Reload(page);
});

test("45°・60°・120° の回転も is a check of 練習問題, off at first and remembered over a reload", async () => {
  const { page } = shared.site;
  const name = "45°・60°・120° の回転も";
  assert.equal(await StateOf(page, "menuitemcheckbox", name, "練習問題"), "off");
  await (await OpenMenu(page, "練習問題")).getByRole("menuitemcheckbox", { name }).click();
  assert.equal(await StateOf(page, "menuitemcheckbox", name, "練習問題"), "on");
  await Reload(page);
  assert.equal(await StateOf(page, "menuitemcheckbox", name, "練習問題"), "on");
  await (await OpenMenu(page, "練習問題")).getByRole("menuitemcheckbox", { name }).click();
  await Reload(page);
  assert.equal(await StateOf(page, "menuitemcheckbox", name, "練習問題"), "off");
});
