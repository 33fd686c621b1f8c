// LOAD and SAVE in the page: one drive and one folder of the browser's storage, the file list by
// pattern in the desktop's order with the core's date and size line, the ".usd" rule, the
// overwrite question, a name naming a folder refused, a write the storage refuses losing nothing,
// and two tabs seeing each other's figures.
import { test } from "node:test";
import assert from "node:assert/strict";
import { black, Choose, Done, OpenSite, PanelLines, PixelAt, UseSite } from "./site.mjs";

const shared = UseSite();

function Dialog(page, title) {
  const dialog = page.getByRole("dialog", { name: title, exact: true });
  return {
    dialog,
    files: dialog.getByRole("listbox", { name: "ファイルの一覧" }),
    patterns: dialog.getByRole("listbox", { name: "ファイルのパターン" }),
    name: dialog.getByRole("textbox"),
    details: dialog.getByRole("status", { name: "ファイルの日付、時間、サイズ" }),
    ok: dialog.getByRole("button", { name: title === "読み込み" ? "ＯＫ" : "Ｏ　Ｋ", exact: true }),
    cancel: dialog.getByRole("button", { name: "キャンセル", exact: true }),
  };
}

async function OpenSave(page) {
  await page.getByRole("button", { name: "SAVE", exact: true }).click();
  const d = Dialog(page, "保　存");
  await d.dialog.waitFor();
  return d;
}

async function OpenLoad(page) {
  await page.getByRole("button", { name: "LOAD", exact: true }).click();
  const d = Dialog(page, "読み込み");
  await d.dialog.waitFor();
  return d;
}

// The message box showing text: answers it with button.
async function Answer(page, text, button) {
  const box = page.getByRole("dialog").filter({ hasText: text });
  await box.waitFor();
  await box.getByRole("button", { name: button, exact: true }).click();
  await box.waitFor({ state: "detached" });
}

// SAVE of the figure shown as name, typed and confirmed with Enter twice as on the desktop.
async function Save(page, name) {
  const d = await OpenSave(page);
  await page.keyboard.type(name);
  await page.keyboard.press("Enter");
  await d.ok.and(page.locator(":focus")).waitFor();
  await page.keyboard.press("Enter");
  await Done(page);
  return d;
}

test("SAVE writes the figure, and LOAD lists it with its date and size and reads it", async () => {
  const { page } = shared.site;
  await Choose(page, "三角形");
  const saved = await Save(page, "三角");
  assert.equal(await saved.dialog.count(), 0);
  await Choose(page, "立方体");

  const d = await OpenLoad(page);
  await d.dialog.getByRole("combobox", { name: "ドライブ" }).getByRole("option", { name: "このブラウザ" }).waitFor({ state: "attached" });
  assert.deepEqual(await d.dialog.getByRole("listbox", { name: "ディレクトリの一覧" }).getByRole("option").allTextContents(), ["/user"]);
  assert.equal(await d.dialog.getByRole("status", { name: "今のディレクトリ" }).textContent(), "/user");
  await d.files.getByRole("option", { name: "三角.usd" }).click();
  await Done(page);
  assert.equal(await d.name.inputValue(), "三角.usd");
  const today = await page.evaluate(() => {
    const now = new Date();
    const two = (v) => String(v % 100).padStart(2, "0");
    return `${two(now.getFullYear())}/${two(now.getMonth() + 1)}/${two(now.getDate())}`;
  });
  // The library's file and the one SAVE wrote of it are the same 48 bytes.
  assert.match(await d.details.textContent(), new RegExp(`^${today} \\d\\d:\\d\\d:\\d\\d  48ﾊﾞｲﾄ$`));
  await d.ok.click();
  await Done(page);
  assert.equal(await d.dialog.count(), 0);
  assert.equal((await PanelLines(page)).at(-1), "/user/三角.usd");
  assert.equal(await page.getByRole("radio", { name: "表示モード ２次元表示" }).isChecked(), true);
  assert.equal(await PixelAt(page.getByRole("img", { name: "座標の表示" }), 208, 144), black);
});

test("the file list shows what the pattern lists, in the desktop's order", async () => {
  const { page } = shared.site;
  await Choose(page, "家");
  for (const name of ["fig10", "Fig2", "fig1", "b.USD", "a"]) await Save(page, name);
  const d = await OpenLoad(page);
  const names = () => d.files.getByRole("option").allTextContents();
  // Case aside, digits by their number; a typed name without an extension got ".usd".
  assert.deepEqual(await names(), ["a.usd", "b.USD", "fig1.usd", "Fig2.usd", "fig10.usd", "三角.usd"]);
  assert.deepEqual(await d.patterns.getByRole("option").allTextContents(), ["*.usd", "*.dat"]);
  await d.name.fill("typed");
  await d.patterns.getByRole("option", { name: "*.dat" }).click();
  assert.deepEqual(await names(), ["arrow.dat", "cube.dat", "flag.dat", "house.dat", "index.dat",
                                   "letterf.dat", "prism.dat", "pyramid.dat", "star.dat", "triangle.dat"]);
  assert.equal(await d.name.inputValue(), "", "a pattern empties the name");
  await d.name.and(page.locator(":focus")).waitFor();
  // A double-click reads the file at once.
  await d.files.getByRole("option", { name: "star.dat" }).dblclick();
  await Done(page);
  assert.equal(await d.dialog.count(), 0);
  assert.equal((await PanelLines(page)).at(-1), "/user/star.dat");
});

test("SAVE asks before overwriting, refuses a folder in the name, and the library stays read-only", async () => {
  const { page } = shared.site;
  await Choose(page, "三角形");
  const rows = [
    // [name typed, the message, its answer, the dialog stays open]
    ["fig1", "/user/fig1.usd\n同名のファイルがあります。\n上書きしてもいいですか", "いいえ", true],
    ["fig1", "上書きしてもいいですか", "キャンセル", false],
    ["fig1", "上書きしてもいいですか", "はい", false],
    ["sub/fig", "ファイル名に「/」は使えません。", "OK", true],
    ["house.dat", "上書きしてもいいですか", "はい", null],
  ];
  for (const [name, text, answer, staysOpen] of rows) {
    const d = await OpenSave(page);
    await d.name.fill(name);
    await d.ok.click();
    await Answer(page, text, answer);
    if (staysOpen === null) await Answer(page, " 70書き込みエラーです", "OK");
    await Done(page);
    assert.equal(await d.dialog.count(), staysOpen ? 1 : 0, `${name} ${answer}`);
    if (staysOpen) {
      await d.name.and(page.locator(":focus")).waitFor();
      await d.cancel.click();
    }
  }
});

test("LOAD adds .usd, names a missing file and refuses a folder in the name", async () => {
  const { page } = shared.site;
  await Choose(page, "家");
  const before = await PanelLines(page);
  for (const [name, message, staysOpen] of [["sub/fig", "ファイル名に「/」は使えません。", true],
                                            ["missing", "ファイル/user/missing.usdがありません", false]]) {
    const d = await OpenLoad(page);
    await d.name.fill(name);
    await d.ok.click();
    await Answer(page, message, "OK");
    await Done(page);
    assert.equal(await d.dialog.count(), staysOpen ? 1 : 0, name);
    if (staysOpen) await d.cancel.click();
    assert.deepEqual(await PanelLines(page), before, name);
  }
  const d = await OpenLoad(page);
  await d.name.fill("fig1");
  await page.keyboard.press("Enter");
  await page.keyboard.press("Enter");
  await Done(page);
  assert.equal((await PanelLines(page)).at(-1), "/user/fig1.usd");
});

test("a write the storage refuses loses nothing already stored and says so on SAVE", async () => {
  // A tab of its own whose storage has room for a small figure only, from its first opening on.
  const context = await shared.site.page.context().browser().newContext({ viewport: { width: 800, height: 480 } });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(e));
  const origin = new URL(shared.site.page.url()).origin;
  await (await context.newCDPSession(page)).send("Storage.overrideQuotaForOrigin", { origin, quotaSize: 200000 });
  try {
    await page.goto(shared.site.page.url());
    await page.getByRole("listbox", { name: "図形ファイル" }).getByRole("option").first().waitFor();
    await Choose(page, "三角形");
    await Save(page, "kept");
    // A figure of a long wire, more than the storage has room for.
    await page.getByRole("button", { name: "編集", exact: true }).click();
    const editor = page.getByRole("dialog", { name: "頂点の座標" });
    await editor.getByRole("textbox", { name: "結線コマンド" }).fill("A-B-C-A".repeat(40000));
    await editor.getByRole("button", { name: "設定" }).click();
    await Done(page);
    for (const [name, question] of [["kept", "上書きしてもいいですか"], ["new", null]]) {
      const d = await OpenSave(page);
      await d.name.fill(name);
      await d.ok.click();
      if (question) await Answer(page, question, "はい");
      await Answer(page, " 61書き込みエラーです", "OK");
      await Done(page);
      assert.equal(await d.dialog.count(), 0, name);
    }
    await page.reload();
    await page.getByRole("listbox", { name: "図形ファイル" }).getByRole("option").first().waitFor();
    const d = await OpenLoad(page);
    assert.equal(await d.files.getByRole("option", { name: "new.usd" }).count(), 0);
    await d.files.getByRole("option", { name: "kept.usd" }).dblclick();
    await Done(page);
    await page.getByRole("button", { name: "編集", exact: true }).click();
    const kept = page.getByRole("dialog", { name: "頂点の座標" });
    assert.equal(await kept.getByRole("textbox", { name: "結線コマンド" }).inputValue(), "A-B-C-A");
    await kept.getByRole("button", { name: "キャンセル" }).click();
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test("two tabs of the page each list what the other saved", async () => {
  const { page } = shared.site;
  const other = await page.context().newPage();
  await other.goto(page.url());
  await other.getByRole("listbox", { name: "図形ファイル" }).getByRole("option").first().waitFor();
  try {
    await Choose(page, "矢印");
    await Save(page, "from-first");
    await Choose(other, "星形");
    let d = await OpenLoad(other);
    await d.files.getByRole("option", { name: "from-first.usd" }).waitFor();
    await d.cancel.click();
    await Save(other, "from-second");
    d = await OpenLoad(page);
    await d.files.getByRole("option", { name: "from-second.usd" }).waitFor();
    await d.cancel.click();
  } finally {
    await other.close();
  }
});

test("without the browser's storage (private mode) SAVE says the figure cannot be written", async () => {
  const local = await OpenSite();
  try {
    const { page } = local;
    await page.addInitScript(() => {
      Object.defineProperty(window, "indexedDB", {
        get() {
          throw new DOMException("storage refused", "SecurityError");
        },
      });
    });
    await page.reload();
    await page.getByRole("listbox", { name: "図形ファイル" }).getByRole("option").first().waitFor();
    const d = await OpenSave(page);
    await d.name.fill("lost");
    await d.ok.click();
    await Answer(page, " 70書き込みエラーです", "OK");
    await Done(page);
    const load = await OpenLoad(page);
    assert.deepEqual(await load.files.getByRole("option").allTextContents(), []);
    await load.cancel.click();
    assert.deepEqual(local.errors, []);
  } finally {
    await local.close();
  }
});

test("Enter and Esc in the name box and LOAD's file list move as on the desktop", async () => {
  const { page } = shared.site;
  const focused = (locator) => locator.and(page.locator(":focus")).waitFor();
  for (const [open, list] of [[OpenLoad, true], [OpenSave, false]]) {
    const d = await open(page);
    await focused(d.name);
    await page.keyboard.press("Enter");
    await focused(d.cancel);
    await d.name.focus();
    await page.keyboard.type("x");
    await page.keyboard.press("Enter");
    await focused(d.ok);
    await d.name.focus();
    await page.keyboard.press("Escape");
    await focused(d.cancel);
    if (list) {
      for (const [key, to] of [["Enter", d.ok], ["Escape", d.cancel]]) {
        await d.files.focus();
        await page.keyboard.press(key);
        await focused(to);
      }
    }
    assert.equal(await d.dialog.count(), 1);
    await d.cancel.click();
    await Done(page);
  }
});
