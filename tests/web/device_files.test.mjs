// Figure files of the device in the page: one chosen in the file picker (LOAD's context menu) or
// dropped onto the main window is read as LOAD reads a file, with the desktop's messages for a
// damaged one and the figure left as it was; SAVE's context menu saves the Shift-JIS bytes SAVE
// writes, through the save picker where the browser has one and as a download otherwise.
import { test } from "node:test";
import assert from "node:assert/strict";
import { black, Choose, Done, PanelLines, PixelAt, UseSite } from "./site.mjs";

const shared = UseSite();

const sjis = (text) => Buffer.from(text, "latin1");
// 凧: a flat kite, its label lines 頂点 in Shift-JIS, A (1, 1), B (5, 1), C (3, 4).
const kKite = Buffer.concat([sjis("A-B-C-A\r\n"), sjis("\x92\xb8\x93\x5f\r\n 1, 1, 0\r\n"),
                             sjis("\x92\xb8\x93\x5f\r\n 5, 1, 0\r\n"),
                             sjis("\x92\xb8\x93\x5f\r\n 3, 4, 0\r\n")]);
const kTriangleFile = "A-B-C-A\r\nA\r\n 1, 1, 0\r\nB\r\n 5, 1, 0\r\nC\r\n 1, 4, 0\r\n";

// A 10 MB wire over the kite's vertices, and a file of more than the reader takes.
const kLongWire = Buffer.concat([sjis("A" + "-B-C-A".repeat(10 * 1024 * 1024 / 6)), kKite.subarray(7)]);
// Blanks after the last coordinate read as nothing: only the size makes it damaged.
const kTooLarge = Buffer.concat([kKite.subarray(0, -2), Buffer.alloc(17 * 1024 * 1024, 0x20), sjis("\r\n")]);

async function ContextMenuEntry(page, dialogButton, title, entry) {
  await page.getByRole("button", { name: dialogButton, exact: true }).click();
  const dialog = page.getByRole("dialog", { name: title, exact: true });
  await dialog.getByRole("listbox", { name: "ファイルの一覧" }).click({ button: "right" });
  return dialog.getByRole("menuitem", { name: entry });
}

async function OpenFromDevice(page, name, buffer) {
  const entry = await ContextMenuEntry(page, "LOAD", "読み込み", "端末のファイルを開く…");
  const [chooser] = await Promise.all([page.waitForEvent("filechooser"), entry.click()]);
  await chooser.setFiles({ name, mimeType: "application/octet-stream", buffer });
}

async function Picture(page) {
  return page.getByRole("img", { name: "座標の表示" }).evaluate((c) =>
    Array.from(c.getContext("2d").getImageData(0, 0, c.width, c.height).data).join(","));
}

async function PanelShows(page, text) {
  await page.getByRole("img", { name: "式の表示" }).and(page.locator(`[aria-description*="${text}"]`)).waitFor();
}

async function Message(page, text) {
  const box = page.getByRole("dialog").filter({ hasText: text });
  await box.waitFor();
  await box.getByRole("button", { name: "OK" }).click();
}

test("a figure file of the device reads as LOAD reads it, or leaves the figure as it was", async () => {
  const { page } = shared.site;
  const cood = page.getByRole("img", { name: "座標の表示" });
  const utf16 = Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from("A-B\r\nA\r\n 1, 1, 0\r\n", "utf16le")]);
  const rows = [
    // [file name, bytes, message, what the panel ends with when read]
    ["凧.usd", kKite, null, "凧.usd"],
    ["damaged.usd", sjis("A-B\r\nA\r\n 1, 2\r\n"), "damaged.usdのデータ構造が異常です。", null],
    ["empty.usd", Buffer.alloc(0), "empty.usdのデータ構造が異常です。", null],
    ["utf16.usd", utf16, "utf16.usdのデータ構造が異常です。", null],
    ["too-large.usd", kTooLarge, "too-large.usdのデータ構造が異常です。", null],
    ["long-wire.usd", kLongWire, null, "long-wire.usd"],
  ];
  for (const [name, bytes, message, caption] of rows) {
    await Choose(page, "立方体");
    const [picture, panel] = [await Picture(page), await PanelLines(page)];
    await OpenFromDevice(page, name, bytes);
    // The page reads the file before the module does: the message or the panel tells it is done.
    if (message) await Message(page, message);
    else await PanelShows(page, caption);
    await Done(page);
    if (caption) {
      assert.equal((await PanelLines(page)).at(-1), caption, name);
      assert.equal(await page.getByRole("radio", { name: "表示モード ２次元表示" }).isChecked(), true, name);
      // The edge A-B of the kite along y = 1.
      assert.equal(await PixelAt(cood, 208, 144), black, name);
    } else {
      assert.equal(await Picture(page), picture, name);
      assert.deepEqual(await PanelLines(page), panel, name);
    }
  }
});

test("a figure file dropped onto the main window is read", async () => {
  const { page } = shared.site;
  await Choose(page, "立方体");
  const drop = await page.evaluateHandle((bytes) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([new Uint8Array(bytes)], "dropped.usd"));
    return transfer;
  }, [...kKite]);
  await page.getByRole("img", { name: "座標の表示" }).dispatchEvent("drop", { dataTransfer: drop });
  await PanelShows(page, "dropped.usd");
  await Done(page);
  assert.equal((await PanelLines(page)).at(-1), "dropped.usd");
});

// The figure 三角形 with a wire the code page writes in two bytes a character.
async function JapaneseWire(page, wire) {
  await Choose(page, "三角形");
  await page.getByRole("button", { name: "編集", exact: true }).click();
  const editor = page.getByRole("dialog", { name: "頂点の座標" });
  await editor.getByRole("textbox", { name: "結線コマンド" }).fill(wire);
  await editor.getByRole("button", { name: "設定" }).click();
  await Done(page);
}

const kSaved = sjis(kTriangleFile.replace("A-B-C-A", "A-B-C-A\x8e\x4f\x8a\x70"));

test("without a save picker (WebKit) the figure is downloaded as the bytes SAVE writes", async () => {
  const { page } = shared.site;
  await page.addInitScript(() => delete window.showSaveFilePicker);
  await page.reload();
  await page.getByRole("listbox", { name: "図形ファイル" }).getByRole("option").first().waitFor();
  await JapaneseWire(page, "A-B-C-A三角");
  const entry = await ContextMenuEntry(page, "SAVE", "保　存", "端末に保存…");
  const [download] = await Promise.all([page.waitForEvent("download"), entry.click()]);
  assert.equal(download.suggestedFilename(), "三角形.usd");
  const chunks = [];
  for await (const chunk of await download.createReadStream()) chunks.push(chunk);
  assert.deepEqual(Buffer.concat(chunks), kSaved);
  assert.equal(await page.getByRole("dialog", { name: "保　存" }).count(), 0);

  // A wire the code page cannot write is refused as SAVE refuses it.
  await JapaneseWire(page, "A-B-C-A😀");
  let downloads = 0;
  page.on("download", () => ++downloads);
  await (await ContextMenuEntry(page, "SAVE", "保　存", "端末に保存…")).click();
  await Message(page, " 62書き込みエラーです");
  await Done(page);
  assert.equal(downloads, 0);
});

test("with a save picker the figure is written to the file chosen there", async () => {
  const { page } = shared.site;
  // The picker as the browser would answer it, keeping what the page writes.
  await page.addInitScript(() => {
    window.showSaveFilePicker = async (options) => {
      window.picked = { options, written: [] };
      return {
        createWritable: async () => ({
          write: async (data) => window.picked.written.push(...data),
          close: async () => (window.picked.closed = true),
        }),
      };
    };
  });
  await page.reload();
  await page.getByRole("listbox", { name: "図形ファイル" }).getByRole("option").first().waitFor();
  await JapaneseWire(page, "A-B-C-A三角");
  await (await ContextMenuEntry(page, "SAVE", "保　存", "端末に保存…")).click();
  await page.waitForFunction(() => window.picked?.closed);
  const picked = await page.evaluate(() => window.picked);
  assert.equal(picked.options.suggestedName, "三角形.usd");
  assert.deepEqual(picked.options.types, [{ description: "Tessaro 図形ファイル",
                                            accept: { "application/x-tessaro-figure": [".usd"] } }]);
  assert.deepEqual(Buffer.from(picked.written), kSaved);
});

test("the dialogs' context menu opens by the Menu key and closes with Esc", async () => {
  const { page } = shared.site;
  await page.getByRole("button", { name: "LOAD", exact: true }).click();
  const dialog = page.getByRole("dialog", { name: "読み込み", exact: true });
  const name = dialog.getByRole("textbox");
  await name.and(page.locator(":focus")).waitFor();
  await page.keyboard.press("Shift+F10");
  const entry = dialog.getByRole("menuitem", { name: "端末のファイルを開く…" });
  await entry.and(page.locator(":focus")).waitFor();
  await page.keyboard.press("Escape");
  await entry.waitFor({ state: "hidden" });
  await name.and(page.locator(":focus")).waitFor();
  assert.equal(await dialog.count(), 1, "Esc closes the menu, not the dialog");
  await dialog.getByRole("button", { name: "キャンセル" }).click();
});
