// The step dialogs in the page: each a dialog named by its title at the desktop's size, its boxes
// named as on the desktop, ＯＫ running the step, 設定 only storing it, キャンセル storing nothing,
// and the picture beside the button repeating the stored step.
import { test } from "node:test";
import assert from "node:assert/strict";
import { black, Choose, Done, green, navy, PanelLines, PixelAt, red, UseSite } from "./site.mjs";

const shared = UseSite();

test("平行移動 runs the step typed, 設定 stores it for the picture, キャンセル stores nothing", async () => {
  const { page } = shared.site;
  await Choose(page, "三角形");
  await page.getByRole("button", { name: "平行移動", exact: true }).click();
  const dialog = page.getByRole("dialog", { name: "平行移動" });
  const box = await dialog.locator(".form-client").boundingBox();
  assert.deepEqual([box.width, box.height], [237, 241]);
  // The focus starts in 移動量 with its text selected: typing replaces it.
  await page.keyboard.type("２");
  await dialog.getByRole("radio", { name: "ｙ軸方向" }).check();
  await dialog.getByRole("textbox", { name: "回数" }).fill("2");
  await dialog.getByRole("button", { name: "ＯＫ" }).click();
  await Done(page);
  assert.equal(await dialog.count(), 0);
  // Each step's report line takes the panel's place of the one before.
  assert.deepEqual(await PanelLines(page), ["平行移動( 0, 2, 0)"]);

  await page.getByRole("button", { name: "平行移動", exact: true }).click();
  await dialog.getByRole("textbox", { name: "移動量" }).fill("-1");
  await dialog.getByRole("button", { name: "キャンセル" }).click();
  await page.getByRole("img", { name: "平行移動をもう一度" }).click();
  await Done(page);
  assert.deepEqual(await PanelLines(page), ["平行移動( 0, 2, 0)"]);

  await page.getByRole("button", { name: "平行移動", exact: true }).click();
  await dialog.getByRole("textbox", { name: "移動量" }).fill("-1");
  await dialog.getByRole("button", { name: "設定" }).click();
  assert.deepEqual(await PanelLines(page), ["平行移動( 0, 2, 0)"], "設定 runs nothing");
  await page.getByRole("img", { name: "平行移動をもう一度" }).click();
  await Done(page);
  assert.deepEqual(await PanelLines(page), ["平行移動( 0,-1, 0)"]);
});

test("in a box Enter moves on to the next and finally to ＯＫ, Esc to キャンセル", async () => {
  const { page } = shared.site;
  await page.getByRole("button", { name: "平行移動", exact: true }).click();
  const dialog = page.getByRole("dialog", { name: "平行移動" });
  await page.keyboard.press("Enter");
  await assert.doesNotReject(dialog.getByRole("textbox", { name: "回数" }).and(page.locator(":focus")).waitFor());
  await page.keyboard.press("Enter");
  await dialog.getByRole("button", { name: "ＯＫ" }).and(page.locator(":focus")).waitFor();
  await dialog.getByRole("textbox", { name: "回数" }).focus();
  await page.keyboard.press("Escape");
  await dialog.getByRole("button", { name: "キャンセル" }).and(page.locator(":focus")).waitFor();
  assert.equal(await dialog.count(), 1, "Esc does not close the dialog");
  await page.keyboard.press("Enter");
  assert.equal(await dialog.count(), 0);
});

// The accessible name of the control that has the focus.
function FocusedName(page) {
  return page.evaluate(() => {
    const e = document.activeElement;
    return e?.getAttribute("aria-label") ?? e?.textContent ?? "";
  });
}

async function BoxTexts(dialog, names) {
  const texts = [];
  for (const name of names) texts.push(await dialog.getByRole("textbox", { name, exact: true }).inputValue());
  return texts;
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

async function ExpectPixels(page, rows) {
  const cood = page.getByRole("img", { name: "座標の表示" });
  for (const [what, x, y, colour] of rows) assert.equal(await PixelAt(cood, x, y), colour, what);
}

test("each dialog opens at the desktop's client size with the focus where the desktop puts it", async () => {
  const { page } = shared.site;
  // The desktop's client rectangles in twips, at 15 twips a pixel.
  const rows = [
    ["平行移動", "平行移動", [3555, 3615], "移動量"],
    ["回転移動", "回転移動", [3480, 3705], "角度(度)"],
    ["対称移動", "対称移動", [4500, 3915], "キャンセル"],
    ["拡大縮小", "拡大・縮小", [3855, 2925], "倍率"],
    ["連続変形", "定数設定", [7245, 5385], "連続変形のコマンド"],
  ];
  for (const [button, title, twips, focus] of rows) {
    await page.getByRole("button", { name: button, exact: true }).click();
    const dialog = page.getByRole("dialog", { name: title });
    const box = await dialog.locator(".form-client").boundingBox();
    assert.deepEqual([box.width, box.height], twips.map((t) => t / 15), title);
    assert.equal(await FocusedName(page), focus, title);
    await dialog.getByRole("button", { name: "キャンセル" }).click();
    assert.equal(await dialog.count(), 0, title);
  }
});

test("回転移動's options fill its axis boxes; it shows the stored angle, runs the step and is kept", async () => {
  const { page } = shared.site;
  await Choose(page, "三角形");
  await page.getByRole("button", { name: "回転移動", exact: true }).click();
  const dialog = page.getByRole("dialog", { name: "回転移動" });
  const axis = ["回転軸のｘ成分", "回転軸のｙ成分", "回転軸のｚ成分"];
  assert.deepEqual(await BoxTexts(dialog, [...axis, "角度(度)", "回数"]), ["0", "0", "1", " 30", "1"]);
  for (const name of axis) assert.ok(await dialog.getByRole("textbox", { name }).isDisabled(), name);
  for (const [option, texts] of [["ｘ軸回り", ["1", "0", "0"]], ["ｙ軸回り", ["0", "1", "0"]],
                                 ["ｚ軸回り", ["0", "0", "1"]]]) {
    await dialog.getByRole("radio", { name: option }).check();
    assert.deepEqual(await BoxTexts(dialog, axis), texts, option);
  }
  await dialog.getByRole("textbox", { name: "角度(度)" }).fill("ー９０");
  await dialog.getByRole("button", { name: "ＯＫ" }).click();
  await Done(page);
  assert.deepEqual(await PanelLines(page), ["回転移動( 0, 0, 1) -90°"]);
  assert.equal(await UndoEntry(page), "元に戻す: 回転移動( 0, 0, 1) -90° ×1");
  // A (1, 1), B (5, 1), C (1, 4) turned to (1, -1), (1, -5), (4, -1), the figure before kept;
  // each vertex's disc in its own colour over its edges.
  await ExpectPixels(page, [
    ["x axis", 300, 160, red],
    ["y axis", 160, 20, red],
    ["disc of B moved", 176, 240, navy],
    ["disc of C moved", 224, 176, green],
    ["edge A-C moved", 200, 176, black],
    ["edge A-B before", 208, 144, black],
    ["disc of B before", 240, 144, navy],
  ]);

  await page.getByRole("button", { name: "回転移動", exact: true }).click();
  assert.deepEqual(await BoxTexts(dialog, ["角度(度)"]), ["ー９０"], "the dialog is kept");
  await dialog.getByRole("button", { name: "キャンセル" }).click();
  await page.getByRole("img", { name: "回転移動をもう一度" }).click();
  await Done(page);
  await ExpectPixels(page, [["disc of B turned again", 80, 176, navy]]);
});

test("the boxes read full-width digits and the input method's minus signs as the desktop does", async () => {
  const { page } = shared.site;
  await Choose(page, "三角形");
  const dialog = page.getByRole("dialog", { name: "拡大・縮小" });
  const rows = [
    ["２", "拡大縮小( 2, 2, 2)"],
    ["ー.5", "拡大縮小(-.5,-.5,-.5)"],
    ["－２", "拡大縮小(-2,-2,-2)"],
    ["−０．５", "拡大縮小(-.5,-.5,-.5)"],
  ];
  for (const [typed, line] of rows) {
    await page.getByRole("button", { name: "拡大縮小", exact: true }).click();
    await dialog.getByRole("textbox", { name: "倍率" }).fill(typed);
    await dialog.getByRole("button", { name: "ＯＫ" }).click();
    await Done(page);
    assert.deepEqual(await PanelLines(page), [line], typed);
  }
  // 設定 stores without running; the picture runs what was stored.
  await page.getByRole("button", { name: "拡大縮小", exact: true }).click();
  await dialog.getByRole("textbox", { name: "倍率" }).fill("３");
  await dialog.getByRole("button", { name: "設定" }).click();
  assert.deepEqual(await PanelLines(page), ["拡大縮小(-.5,-.5,-.5)"]);
  await page.getByRole("img", { name: "拡大縮小をもう一度" }).click();
  await Done(page);
  assert.deepEqual(await PanelLines(page), ["拡大縮小( 3, 3, 3)"]);
});

test("a key pressed while an input method composes does nothing", async () => {
  const { page } = shared.site;
  await page.getByRole("button", { name: "平行移動", exact: true }).click();
  const dialog = page.getByRole("dialog", { name: "平行移動" });
  const box = dialog.getByRole("textbox", { name: "移動量" });
  for (const init of [{ key: "Enter", isComposing: true }, { key: "Enter", keyCode: 229 },
                      { key: "Escape", isComposing: true }]) {
    await box.focus();
    await box.dispatchEvent("keydown", { ...init, bubbles: true, cancelable: true });
    assert.equal(await FocusedName(page), "移動量", JSON.stringify(init));
  }
  await page.keyboard.press("Enter");
  assert.equal(await FocusedName(page), "回数", "Enter once composed moves on");
  await dialog.getByRole("button", { name: "キャンセル" }).click();
});

test("対称移動's four fixed choices reflect the figure; 任意の軸 takes its boxes", async () => {
  const { page } = shared.site;
  const dialog = page.getByRole("dialog", { name: "対称移動" });
  const boxes = ["軸のｘ成分", "軸のｙ成分", "軸のｚ成分"];
  // B (5, 1) goes to the pixel of its image; the origin keeps the axis stored last.
  const rows = [
    ["ｘ軸について対称", "対称移動( 1, 0, 0)", 240, 176],
    ["ｙ軸について対称", "対称移動( 0, 1, 0)", 80, 144],
    ["ｚ軸について対称", "対称移動( 0, 0, 1)", 80, 176],
    ["原点について対称", "対称移動( 0, 0, 1)", 80, 176],
  ];
  for (const [option, line, x, y] of rows) {
    await Choose(page, "三角形");
    await page.getByRole("button", { name: "対称移動", exact: true }).click();
    await dialog.getByRole("radio", { name: option }).check();
    for (const name of boxes) assert.ok(await dialog.getByRole("textbox", { name }).isDisabled(), option);
    await dialog.getByRole("button", { name: "ＯＫ" }).click();
    await Done(page);
    assert.deepEqual(await PanelLines(page), [line], option);
    assert.equal(await UndoEntry(page), `元に戻す: ${line}`, option);
    await ExpectPixels(page, [[`disc of B, ${option}`, x, y, navy]]);
  }

  await Choose(page, "三角形");
  await page.getByRole("button", { name: "対称移動", exact: true }).click();
  await dialog.getByRole("radio", { name: "任意の軸に対称" }).check();
  assert.equal(await FocusedName(page), "軸のｘ成分");
  await dialog.getByRole("textbox", { name: "軸のｚ成分" }).fill("0");
  await dialog.getByRole("button", { name: "ＯＫ" }).click();
  await Done(page);
  // About y = x: B (5, 1) goes to (1, 5).
  assert.deepEqual(await PanelLines(page), ["対称移動( 1, 1, 0)"]);
  await ExpectPixels(page, [["disc of B about y = x", 176, 80, navy]]);

  await page.getByRole("button", { name: "対称移動", exact: true }).click();
  for (const name of boxes) await dialog.getByRole("textbox", { name }).fill("0");
  await dialog.getByRole("button", { name: "ＯＫ" }).click();
  const message = page.getByRole("dialog").filter({ hasText: "軸ベクトルが不正です。" });
  await message.getByRole("button", { name: "OK" }).click();
  await Done(page);
  assert.equal(await dialog.count(), 0, "a refused axis closes the dialog");
  assert.deepEqual(await PanelLines(page), ["対称移動( 1, 1, 0)"], "and runs nothing");
});

test("定数設定 shows the stored values, its letters append, Enter runs along the parameters", async () => {
  const { page } = shared.site;
  await Choose(page, "三角形");
  const dialog = page.getByRole("dialog", { name: "定数設定" });
  await page.getByRole("button", { name: "連続変形", exact: true }).click();
  for (const [name, text] of [["平行移動のｘ", "２"], ["平行移動のｙ", "0"], ["平行移動のｚ", "0"],
                              ["回転の角度", "ー９０"]]) {
    await dialog.getByRole("textbox", { name }).fill(text);
  }
  await dialog.getByRole("button", { name: "設定" }).click();
  await page.getByRole("button", { name: "連続変形", exact: true }).click();
  assert.deepEqual(await BoxTexts(dialog, ["平行移動のｘ", "回転の角度"]), [" 2", "-90"]);

  const command = dialog.getByRole("textbox", { name: "連続変形のコマンド" });
  await command.fill("");
  for (const letter of ["平行移動［Ｔ］", "回転移動［Ｒ］", "拡大縮小［Ｓ］", "対称移動  [Ｉ]"]) {
    await dialog.getByRole("button", { name: letter }).click();
  }
  assert.equal(await command.inputValue(), "TRSI");

  await dialog.getByRole("textbox", { name: "平行移動のｘ" }).focus();
  const chain = [];
  for (let i = 0; i < 13; ++i) {
    await page.keyboard.press("Enter");
    chain.push(await FocusedName(page));
  }
  assert.deepEqual(chain, ["平行移動のｙ", "平行移動のｚ", "回転軸のｘ", "回転軸のｙ", "回転軸のｚ",
                           "回転の角度", "拡大率のｘ", "拡大率のｙ", "拡大率のｚ", "対称軸のｘ",
                           "対称軸のｙ", "対称軸のｚ", "平行移動のｘ"]);
  await command.focus();
  await page.keyboard.press("Enter");
  assert.equal(await FocusedName(page), "ＯＫ");
  await command.focus();
  await page.keyboard.press("Escape");
  assert.equal(await FocusedName(page), "キャンセル");

  await command.fill("TR");
  await dialog.getByRole("textbox", { name: "連続変形の回数" }).fill("4");
  await dialog.getByRole("button", { name: "ＯＫ" }).click();
  await Done(page);
  assert.deepEqual(await PanelLines(page), ["平行移動( 2, 0, 0)", "回転移動( 0, 0, 1) -90°"]);
  assert.equal(await UndoEntry(page), "元に戻す: 連続変形 TR ×4");
});

test("a long 連続変形 leaves the page answering and Esc stops it", async () => {
  const { page } = shared.site;
  await Choose(page, "三角形");
  const dialog = page.getByRole("dialog", { name: "定数設定" });
  await page.getByRole("button", { name: "連続変形", exact: true }).click();
  // Far more steps than a test could wait for.
  await dialog.getByRole("textbox", { name: "連続変形のコマンド" }).fill("TR".repeat(100));
  await dialog.getByRole("textbox", { name: "連続変形の回数" }).fill("30000");
  await dialog.getByRole("button", { name: "ＯＫ" }).click();
  assert.equal(await page.evaluate(() => document.body.getAttribute("aria-busy")), "true");
  // Meanwhile the window takes no command.
  await page.getByRole("button", { name: "平行移動", exact: true }).click();
  assert.equal(await page.getByRole("dialog", { name: "平行移動" }).count(), 0);
  assert.equal(await page.evaluate(() => document.body.getAttribute("aria-busy")), "true");
  await page.keyboard.press("Escape");
  await Done(page);
  assert.deepEqual(await PanelLines(page), ["平行移動( 2, 0, 0)", "回転移動( 0, 0, 1) -90°"]);
  // Stopped after the pass it was in, and recorded with the passes run.
  const passes = Number(/ ×(\d+)$/.exec(await UndoEntry(page))?.[1]);
  assert.ok(passes >= 1 && passes < 30000, String(passes));
});

test("対称移動's lines are joined from the figure before its dialog reflected it", async () => {
  const { page } = shared.site;
  const cood = page.getByRole("img", { name: "座標の表示" });
  // B (5, 1) at pixel (240, 144) goes to (240, 176): the dashed green segment between.
  const greenBetween = () => cood.evaluate((c) => {
    const d = c.getContext("2d").getImageData(240, 147, 1, 27).data;
    let n = 0;
    for (let i = 0; i < d.length; i += 4) n += d[i] === 0 && d[i + 1] === 160 && d[i + 2] === 0 ? 1 : 0;
    return n;
  });
  const counts = [];
  for (const on of [false, true]) {
    if (on) await page.keyboard.press("Control+Shift+L"); // 対応する点を結ぶ
    await Choose(page, "三角形");
    await page.getByRole("button", { name: "対称移動", exact: true }).click();
    const dialog = page.getByRole("dialog", { name: "対称移動" });
    await dialog.getByRole("radio", { name: "ｘ軸について対称" }).check();
    await dialog.getByRole("button", { name: "ＯＫ" }).click();
    await Done(page);
    counts.push(await greenBetween());
  }
  await page.keyboard.press("Control+Shift+L");
  assert.equal(counts[0], 0);
  assert.ok(counts[1] > 10, String(counts[1]));
});
