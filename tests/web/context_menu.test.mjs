// The main window's context menu in Chromium: where it opens, its entries in the desktop's order
// with their keys, its keyboard, and the controls' tooltips naming their keys.
import { test } from "node:test";
import assert from "node:assert/strict";
import { Done, UseSite } from "./site.mjs";

const shared = UseSite();

const MenuNamed = (page, name) => page.getByRole("menu", { name, exact: true });

// A menu's entries in order: "|" for a separator, else "role text [key]", "(off)" when it cannot
// be chosen, "(on)" when it is checked.
async function Entries(menu) {
  return menu.locator(':scope > [role^="menuitem"], :scope > [role="separator"]').evaluateAll((items) =>
    items.map((i) => {
      if (i.getAttribute("role") === "separator") return "|";
      const key = i.querySelector(".key")?.textContent ?? "";
      const off = i.getAttribute("aria-disabled") === "true" ? " (off)" : "";
      const on = i.getAttribute("aria-checked") === "true" ? " (on)" : "";
      return `${i.getAttribute("role")} ${i.querySelector(".text")?.textContent}${key ? ` [${key}]` : ""}${off}${on}`;
    }));
}

const kOpeners = [
  // At the area's centre: in the tests' short viewport the menu is moved up to fit, under the
  // resting pointer, which must not choose an entry.
  ["a right click on the coordinate area", (page) => page.getByRole("img", { name: "座標の表示" }).click({ button: "right" })],
  ["a right click on the formula panel", (page) => page.getByRole("img", { name: "式の表示" }).click({ button: "right" })],
  ["the Menu key", (page) => page.keyboard.press("ContextMenu")],
  ["Shift+F10", (page) => page.keyboard.press("Shift+F10")],
];

for (const [way, open] of kOpeners) {
  test(`${way} opens the menu with the first entry focused, and Esc closes it`, async () => {
    const { page } = shared.site;
    await open(page);
    const menu = MenuNamed(page, "メニュー");
    await menu.waitFor();
    assert.equal(await page.evaluate(() => document.activeElement?.querySelector(".text")?.textContent),
                 "点や直線を決めて移動");
    await page.keyboard.press("Escape");
    await menu.waitFor({ state: "detached" });
  });
}

test("the menu holds the desktop's entries in its order, each with its key, and its submenus", async () => {
  const { page } = shared.site;
  await page.keyboard.press("Shift+F10");
  const menu = MenuNamed(page, "メニュー");
  assert.deepEqual(await Entries(menu), [
    "menuitem 点や直線を決めて移動 [▸]", "menuitem 図形をかく [Ctrl+Shift+F]", "|",
    "menuitem 元に戻す [Ctrl+Z] (off)", "menuitem やり直し [Ctrl+Y] (off)", "menuitem 履歴 [Ctrl+H]", "|",
    "menuitem 印刷… [Ctrl+P]", "menuitem 練習問題のプリント…", "|", "menuitem 速さ [▸]", "|",
    "menuitemcheckbox 動きを見せる [Ctrl+Shift+Y]",
    "menuitemcheckbox 対応する点を結ぶ [Ctrl+Shift+L]", "menuitemcheckbox 頂点の名前に ′",
    "menuitemcheckbox もとに戻る回数 [Ctrl+Alt+Shift+N]", "menuitemcheckbox 動かす前に見る [Ctrl+Shift+K]",
    "menuitemcheckbox 1 回の移動でいうと [Ctrl+Shift+O]",
    "|", "menuitem 練習問題 [▸]", "|",
    "menuitemcheckbox 方眼 [Ctrl+Shift+G]", "menuitemcheckbox 広く表示 [Ctrl+Shift+H]", "|",
    "menuitem 図をコピー [Ctrl+C]", "menuitem 図を保存… [Ctrl+E]", "|", "menuitem 表示倍率 [▸]",
    "menuitem 全画面表示 [F11]",
  ]);
  const submenus = {
    "点や直線を決めて移動": ["menuitem ベクトルで平行移動… [Ctrl+Alt+Shift+T]", "menuitem 点を中心に回転… [Ctrl+Shift+R]",
      "menuitem 直線について対称… [Ctrl+Shift+M]", "menuitem 点について対称… [Ctrl+Shift+P]",
      "menuitem 点を中心に拡大縮小… [Ctrl+Shift+D]"],
    "速さ": ["menuitemradio 速い (on)", "menuitemradio ふつう", "menuitemradio ゆっくり"],
    "練習問題": ["menuitem 平行移動", "menuitem 回転移動", "menuitem 対称移動", "menuitem いろいろ [Ctrl+Shift+E]", "|",
      "menuitem 答えを見る [Ctrl+Shift+A] (off)", "menuitem 練習をやめる (off)", "|",
      "menuitemcheckbox 45°・60°・120° の回転も"],
    "表示倍率": ["menuitem 拡大 [Ctrl++]", "menuitem 縮小 [Ctrl+-]", "menuitem 100 % に戻す [Ctrl+0]", "|",
      // In the tests' viewport of 800 × 480 the window fits up to 125 %.
      "menuitemradio 100 % (on)", "menuitemradio 125 %", "menuitemradio 150 % (off)",
      "menuitemradio 200 % (off)", "menuitemradio 250 % (off)", "menuitemradio 300 % (off)"],
  };
  for (const [title, entries] of Object.entries(submenus)) {
    await menu.getByRole("menuitem", { name: title, exact: true }).hover();
    assert.deepEqual(await Entries(MenuNamed(page, title)), entries, title);
  }
  // The lesson submenus show what each entry does, as the desktop's do.
  assert.equal(await MenuNamed(page, "表示倍率").getByRole("menuitem", { name: "拡大" }).getAttribute("title"), null);
  await menu.getByRole("menuitem", { name: "速さ" }).hover();
  assert.equal(await MenuNamed(page, "速さ").getByRole("menuitemradio", { name: "ゆっくり" }).getAttribute("title"),
               "描くたびに1秒待ちます");
  await page.keyboard.press("Escape");
  await page.keyboard.press("Escape");
  await menu.waitFor({ state: "detached" });
});

test("the arrows pass over the entries that cannot be chosen, → and ← enter and leave a submenu", async () => {
  const { page } = shared.site;
  // Away from where the menu opens: an entry under the pointer takes the focus.
  await page.mouse.move(0, 0);
  await page.keyboard.press("Shift+F10");
  const focused = () => page.evaluate(() => document.activeElement?.querySelector(".text")?.textContent);
  const steps = [
    ["ArrowDown", "図形をかく"],
    ["ArrowDown", "履歴"], // 元に戻す and やり直し have nothing to do
    ["ArrowUp", "図形をかく"],
    ["ArrowUp", "点や直線を決めて移動"],
    ["ArrowUp", "全画面表示"], // round to the last
    ["Home", "点や直線を決めて移動"],
    ["ArrowRight", "ベクトルで平行移動…"],
    ["End", "点を中心に拡大縮小…"],
    ["ArrowLeft", "点や直線を決めて移動"],
  ];
  for (const [key, entry] of steps) {
    await page.keyboard.press(key);
    assert.equal(await focused(), entry, key);
  }
  assert.equal(await page.getByRole("menu").count(), 1);
  // Esc in a submenu closes only it.
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("Escape");
  assert.equal(await page.getByRole("menu").count(), 1);
  assert.equal(await focused(), "点や直線を決めて移動");
  await page.keyboard.press("Escape");
  assert.equal(await page.getByRole("menu").count(), 0);
});

test("a choice or a click outside closes the menu, and the focus goes back", async () => {
  const { page } = shared.site;
  const list = page.getByRole("listbox", { name: "図形ファイル" });
  await list.focus();
  await page.keyboard.press("Shift+F10");
  await page.getByRole("menuitem", { name: "全画面表示" }).click();
  assert.equal(await page.getByRole("menu").count(), 0);
  assert.equal(await list.evaluate((l) => l === document.activeElement), true);
  await page.getByRole("img", { name: "座標の表示" }).click({ button: "right" });
  await page.getByRole("button", { name: "表示", exact: true }).click({ position: { x: 2, y: 2 } });
  assert.equal(await page.getByRole("menu").count(), 0);
  await Done(page);
  // Enter chooses, as a click does.
  await page.keyboard.press("Shift+F10");
  await page.keyboard.press("End");
  await page.keyboard.press("Enter");
  assert.equal(await page.getByRole("menu").count(), 0);
});

test("no menu opens and no key acts while a dialog of the program is open", async () => {
  const { page } = shared.site;
  await page.getByRole("button", { name: "消去", exact: true }).click();
  const box = page.getByRole("dialog", { name: "確認" });
  await box.waitFor();
  for (const key of ["Shift+F10", "ContextMenu", "Control+H"]) await page.keyboard.press(key);
  assert.equal(await page.getByRole("menu").count(), 0);
  assert.equal(await page.getByRole("dialog", { name: "履歴" }).count(), 0);
  await box.getByRole("button", { name: "いいえ" }).click();
  await Done(page);
  // A dialog's box keeps its own keys: Ctrl+Z undoes the typing there.
  await page.getByRole("button", { name: "平行移動", exact: true }).click();
  const dialog = page.getByRole("dialog", { name: "平行移動" });
  const distance = dialog.getByRole("textbox", { name: "移動量" });
  const before = await distance.inputValue();
  await page.keyboard.type("12");
  assert.equal(await distance.inputValue(), "12");
  await page.keyboard.press("Control+Z");
  assert.equal(await distance.inputValue(), before);
  await dialog.getByRole("button", { name: "キャンセル" }).click();
});

test("every button and picture has a tooltip of what it does, with its key", async () => {
  const { page } = shared.site;
  const tips = [
    ["button", "使い方", "使い方の説明を表示します（F1）"],
    ["button", "LOAD", "図形ファイルを読み込みます（Ctrl+O）"],
    ["button", "終 了", "プログラムを終了します（確認があります）（Ctrl+Q）"],
    ["button", "消去", "座標の図を消します"],
  ];
  for (const [role, name, tip] of tips)
    assert.equal(await page.getByRole(role, { name, exact: true }).getAttribute("title"), tip, name);
  const cood = await page.getByRole("img", { name: "座標の表示" }).getAttribute("title");
  assert.match(cood, /^図形を表示します。右クリック.*（Ctrl\+C、Ctrl\+E）$/);
  assert.equal(await page.getByRole("img", { name: "式の表示" }).getAttribute("title"), null);
});

// The undo entry's text never runs into the keys: a long name is cut with "…" to the width of
// the widest other entry, its whole name kept as the entry's name; a short one stays whole.
test("a long undo name is cut with … to the menu's other entries, its whole name kept", async () => {
  const { page } = shared.site;
  await page.getByRole("img", { name: "平行移動をもう一度" }).click();
  await Done(page);
  await page.mouse.move(0, 0);
  await page.keyboard.press("Shift+F10");
  const menu = MenuNamed(page, "メニュー");
  const undo = menu.getByRole("menuitem", { name: /^元に戻す/ });
  const whole = await undo.getAttribute("aria-label");
  assert.match(whole, /^元に戻す: 平行移動\( ?-?\d+, ?-?\d+, ?-?\d+\) ×1$/);
  const shown = await undo.locator(".text").textContent();
  assert.ok(shown.endsWith("…"), shown);
  assert.ok(whole.startsWith(shown.slice(0, -1)), shown);
  assert.equal(await undo.getAttribute("title"), whole);
  const widths = await menu.locator(':scope > [role^="menuitem"] .text').evaluateAll((texts) =>
    texts.map((t) => ({ text: t.textContent, width: t.getBoundingClientRect().width })));
  const room = Math.max(...widths.filter((w) => !/^(元に戻す|やり直し)/.test(w.text)).map((w) => w.width));
  const own = widths.find((w) => w.text === shown).width;
  assert.ok(own <= room + 0.01, `${own} > ${room}`);
  // One more character of the name would pass the room.
  const longer = await undo.locator(".text").evaluate((t, text) => {
    const probe = t.cloneNode();
    probe.textContent = text;
    t.parentElement.append(probe);
    const width = probe.getBoundingClientRect().width;
    probe.remove();
    return width;
  }, `${whole.slice(0, shown.length)}…`);
  assert.ok(longer > room, `${longer} <= ${room}`);
  await page.keyboard.press("Escape");

  await page.getByRole("button", { name: "消去", exact: true }).click();
  await page.getByRole("dialog", { name: "確認" }).getByRole("button", { name: "はい" }).click();
  await Done(page);
  await page.keyboard.press("Shift+F10");
  const cleared = MenuNamed(page, "メニュー").getByRole("menuitem", { name: /^元に戻す/ });
  assert.equal(await cleared.locator(".text").textContent(), "元に戻す: 消去");
  assert.equal(await cleared.getAttribute("aria-label"), null);
  await page.keyboard.press("Escape");
});
