// 編集 in the page: the vertex list and the boxes as the desktop's editor shows them, x Enter y
// Enter z Enter typing a vertex, 追加/挿入/削除/クリア over the figure, ＯＫ drawing it with its
// names, 設定 keeping it without drawing, キャンセル putting it back.
import { test } from "node:test";
import assert from "node:assert/strict";
import { black, Choose, Done, PixelAt, UseSite, white } from "./site.mjs";

const shared = UseSite();

const kTriangle = ["A( 1, 1, 0)", "B( 5, 1, 0)", "C( 1, 4, 0)"];

async function OpenEditor(page) {
  await page.getByRole("button", { name: "編集", exact: true }).click();
  await Done(page);
  const dialog = page.getByRole("dialog", { name: "頂点の座標" });
  await dialog.waitFor();
  return {
    dialog,
    list: dialog.getByRole("listbox", { name: "頂点の一覧" }),
    entries: () => dialog.getByRole("option").allTextContents(),
    box: (name) => dialog.getByRole("textbox", { name, exact: true }),
    button: (name) => dialog.getByRole("button", { name, exact: true }),
    focused: (locator) => locator.and(page.locator(":focus")).waitFor(),
  };
}

async function Press(page, button) {
  await button.click();
  await Done(page);
}

test("the editor opens on the figure with nothing chosen and the focus on OK", async () => {
  const { page } = shared.site;
  await Choose(page, "三角形");
  const e = await OpenEditor(page);
  const client = await e.dialog.locator(".form-client").boundingBox();
  assert.deepEqual([client.width, client.height], [374, 346]);
  assert.deepEqual(await e.entries(), kTriangle);
  assert.equal(await e.box("結線コマンド").inputValue(), "A-B-C-A");
  assert.equal(await e.box("頂点のＸ座標").inputValue(), "");
  assert.equal(await e.list.getByRole("option", { selected: true }).count(), 0);
  await e.focused(e.button("OK"));
  await Press(page, e.button("キャンセル"));
  assert.equal(await e.dialog.count(), 0);
});

test("x Enter y Enter z Enter types the chosen vertex; Esc moves to キャンセル", async () => {
  const { page } = shared.site;
  await Choose(page, "三角形");
  const e = await OpenEditor(page);
  await e.list.getByRole("option", { name: "B( 5, 1, 0)" }).click();
  assert.equal(await e.dialog.getByRole("status", { name: "選んだ頂点" }).textContent(), "B");
  await e.focused(e.box("頂点のＸ座標"));
  for (const [value, next] of [["３", "頂点のＹ座標"], ["ー2", "頂点のＺ座標"], ["0.5", "頂点のＸ座標"]]) {
    await page.keyboard.type(value);
    await page.keyboard.press("Enter");
    await e.focused(e.box(next));
  }
  assert.deepEqual(await e.entries(), ["A( 1, 1, 0)", "B( 3,-2, .5)", "C( 1, 4, 0)"]);
  // The arrow keys choose as a click does, the boxes showing the number-to-text rule.
  await e.list.focus();
  await page.keyboard.press("ArrowDown");
  await Done(page);
  assert.equal(await e.box("頂点のＹ座標").inputValue(), "4");
  await e.box("頂点のＸ座標").focus();
  await page.keyboard.press("Escape");
  await e.focused(e.button("キャンセル"));
  await page.keyboard.press("Enter");
  await Done(page);
  const again = await OpenEditor(page);
  assert.deepEqual(await again.entries(), kTriangle, "キャンセル put the figure back");
  await Press(page, again.button("キャンセル"));
});

test("追加, 挿入 and 削除 change the list, the wire and the choice as the desktop's editor", async () => {
  const { page } = shared.site;
  const rows = [
    ["追加 after C adds D and its letter", "C( 1, 4, 0)", "追加",
     [...kTriangle, "D( 0, 0, 0)"], "A-B-C-AD", "D"],
    ["挿入 before B", "B( 5, 1, 0)", "挿入",
     ["A( 1, 1, 0)", "B( 0, 0, 0)", "C( 5, 1, 0)", "D( 1, 4, 0)"], "A-B-C-AD", "B"],
    ["削除 of B chooses A", "B( 5, 1, 0)", "削除", ["A( 1, 1, 0)", "B( 1, 4, 0)"], "A-B-C-A", "A"],
  ];
  for (const [name, entry, button, entries, wire, chosen] of rows) {
    await Choose(page, "三角形");
    const e = await OpenEditor(page);
    await e.list.getByRole("option", { name: entry }).click();
    await Done(page);
    await Press(page, e.button(button));
    assert.deepEqual(await e.entries(), entries, name);
    assert.equal(await e.box("結線コマンド").inputValue(), wire, name);
    assert.equal(await e.dialog.getByRole("status", { name: "選んだ頂点" }).textContent(), chosen, name);
    assert.equal(await e.list.getByRole("option", { selected: true }).textContent(),
                 entries.find((t) => t.startsWith(chosen)), name);
    await e.focused(e.box("頂点のＸ座標"));
    await Press(page, e.button("キャンセル"));
  }
});

test("クリア asks and empties the figure only when answered はい", async () => {
  const { page } = shared.site;
  await Choose(page, "三角形");
  const e = await OpenEditor(page);
  for (const [answer, entries, wire] of [["いいえ", kTriangle, "A-B-C-A"], ["はい", [], "@"]]) {
    await e.button("クリア").click();
    const box = page.getByRole("dialog", { name: "確認" });
    await box.getByText("クリアしてもいいですか。").waitFor();
    await box.getByRole("button", { name: answer }).click();
    await Done(page);
    assert.deepEqual(await e.entries(), entries, answer);
    assert.equal(await e.box("結線コマンド").inputValue(), wire, answer);
  }
  await Press(page, e.button("キャンセル"));
  const again = await OpenEditor(page);
  assert.deepEqual(await again.entries(), kTriangle);
  await Press(page, again.button("キャンセル"));
});

test("ＯＫ keeps the figure, turns the names on and draws it; 設定 keeps it without drawing", async () => {
  const { page } = shared.site;
  const cood = page.getByRole("img", { name: "座標の表示" });
  const names = page.getByRole("radio", { name: "頂点の名前 付ける" });
  // C moved to (5, 4): the edge B-C runs up x = 5, through pixel (240, 120).
  for (const [button, drawn, namesOn] of [["設定", white, false], ["OK", black, true]]) {
    await Choose(page, "三角形");
    await page.getByRole("radio", { name: "頂点の名前 なし" }).check();
    const e = await OpenEditor(page);
    await e.list.getByRole("option", { name: "C( 1, 4, 0)" }).click();
    await Done(page);
    await e.box("頂点のＸ座標").fill("5");
    await Press(page, e.button(button));
    assert.equal(await e.dialog.count(), 0, button);
    assert.equal(await PixelAt(cood, 240, 120), drawn, button);
    assert.equal(await names.isChecked(), namesOn, button);
    const again = await OpenEditor(page);
    assert.deepEqual(await again.entries(), ["A( 1, 1, 0)", "B( 5, 1, 0)", "C( 5, 4, 0)"], button);
    await Press(page, again.button("キャンセル"));
    const kept = await OpenEditor(page);
    assert.equal((await kept.entries())[2], "C( 5, 4, 0)", `${button}: a later キャンセル keeps it`);
    await Press(page, kept.button("キャンセル"));
  }
});

test("the wire box holds one line: control characters pasted or typed do not enter it", async () => {
  const { page } = shared.site;
  await Choose(page, "三角形");
  const e = await OpenEditor(page);
  const wire = e.box("結線コマンド");
  for (const [pasted, kept] of [["A-B\r\nC-A", "A-BC-A"], ["A\t-B\r", "A-B"], ["A@C", "A@C"]]) {
    await wire.fill(pasted);
    assert.equal(await wire.inputValue(), kept, JSON.stringify(pasted));
  }
  await Press(page, e.button("キャンセル"));
});

test("キャンセル after a move keeps the moved figure and the picture, and makes no undo entry", async () => {
  const { page } = shared.site;
  await Choose(page, "三角形");
  await page.getByRole("img", { name: "平行移動をもう一度" }).click();
  await Done(page);
  const cood = page.getByRole("img", { name: "座標の表示" });
  const picture = await cood.evaluate((c) => c.toDataURL());
  const e = await OpenEditor(page);
  const moved = await e.entries();
  assert.notDeepEqual(moved, kTriangle, "the editor opens on the moved figure");
  await e.list.getByRole("option").first().click();
  await Done(page);
  await e.box("頂点のＸ座標").fill("9");
  await Press(page, e.button("代入"));
  await Press(page, e.button("追加"));
  await Press(page, e.button("キャンセル"));
  assert.equal(await cood.evaluate((c) => c.toDataURL()), picture, "nothing is drawn");
  const again = await OpenEditor(page);
  assert.deepEqual(await again.entries(), moved);
  await Press(page, again.button("キャンセル"));
  await page.keyboard.press("Shift+F10");
  const undo = page.getByRole("menu", { name: "メニュー" }).getByRole("menuitem", { name: /^元に戻す/ });
  assert.match(await undo.getAttribute("aria-label") ?? await undo.textContent(), /^元に戻す: 平行移動/,
    "the last entry is still the move");
  await page.keyboard.press("Escape");
});
