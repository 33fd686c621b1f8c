// 使い方, ﾘｾｯﾄ and 終 了 in the page: the help texts of the program folder as the desktop shows
// them, the reset with its question, and the question before quitting, after which a window the
// page may close closes and any other shows that the program has ended, the saved figures kept.
import { test } from "node:test";
import assert from "node:assert/strict";
import { black, Choose, Done, PixelAt, UseSite, white } from "./site.mjs";

const shared = UseSite();

async function Answer(page, text, button, { closes = false } = {}) {
  const box = page.getByRole("dialog").filter({ hasText: text });
  await box.waitFor();
  await box.getByRole("button", { name: button, exact: true }).click();
  if (!closes) await box.waitFor({ state: "detached" });
}

test("使い方 shows the help texts, keeps the one shown last and opens with the focus on 戻る", async () => {
  const { page } = shared.site;
  const dialog = page.getByRole("dialog", { name: "使　い　方" });
  const text = dialog.getByRole("textbox", { name: "使い方の説明" });
  const back = dialog.getByRole("button", { name: "戻る" });
  await page.getByRole("button", { name: "使い方", exact: true }).click();
  await back.and(page.locator(":focus")).waitFor();
  const client = await dialog.locator(".form-client").boundingBox();
  assert.deepEqual([client.width, client.height], [522, 318]);
  const rows = [
    ["はじめに", "【はじめに】\n\nTessaro は、図形の移動（変換）を目で見て学ぶためのプログラムです。"],
    ["学習の仕方", "【学習の仕方】\n\n■ 平行移動"],
    ["図形の編集", "【図形の編集】\n\n「編集」ボタンを押すと、頂点の座標の画面が開きます。"],
  ];
  assert.ok((await text.inputValue()).startsWith(rows[0][1]), "はじめに as it first opens");
  for (const [button, start] of rows) {
    await dialog.getByRole("button", { name: button }).click();
    assert.ok((await text.inputValue()).startsWith(start), button);
  }
  assert.equal(await text.getAttribute("readonly"), "");
  await text.focus();
  await page.keyboard.press("Escape");
  await back.and(page.locator(":focus")).waitFor();
  await page.keyboard.press("Enter");
  assert.equal(await dialog.count(), 0);
  await page.getByRole("img", { name: "使い方" }).click();
  await back.and(page.locator(":focus")).waitFor();
  assert.ok((await text.inputValue()).startsWith(rows[2][1]), "the text shown last");
  await back.click();
});

test("ﾘｾｯﾄ puts the figure back as read and erases first only when answered はい", async () => {
  const { page } = shared.site;
  const cood = page.getByRole("img", { name: "座標の表示" });
  // The triangle moved 4 along x, kept beside where it was (残す): the edge A-B of the moved one
  // runs through (280, 144), the one as read through (200, 144) only.
  for (const [answer, moved] of [["いいえ", black], ["はい", white]]) {
    await Choose(page, "三角形");
    await page.getByRole("button", { name: "平行移動", exact: true }).click();
    const step = page.getByRole("dialog", { name: "平行移動" });
    await step.getByRole("textbox", { name: "移動量" }).fill("4");
    await step.getByRole("textbox", { name: "回数" }).fill("1");
    await step.getByRole("button", { name: "ＯＫ" }).click();
    await Done(page);
    assert.equal(await PixelAt(cood, 280, 144), black, "moved");
    await page.getByRole("button", { name: "ﾘｾｯﾄ", exact: true }).click();
    await Answer(page, "画面を消してもいいですか。", answer);
    await Done(page);
    assert.equal(await PixelAt(cood, 200, 144), black, `${answer}: drawn as read`);
    assert.equal(await PixelAt(cood, 280, 144), moved, `${answer}: the moved one`);
  }
});

async function Quit(page, answer, closes = false) {
  await page.getByRole("button", { name: "終 了", exact: true }).click();
  await Answer(page, "終了してもいいですか", answer, { closes });
}

test("終 了 asks, and in a window the page opened closes it", async () => {
  const { page } = shared.site;
  await Quit(page, "いいえ");
  await Done(page);
  assert.equal(await page.getByRole("main").isVisible(), true);
  const [popup] = await Promise.all([page.waitForEvent("popup"),
                                     page.evaluate(() => void window.open(location.href))]);
  await popup.getByRole("listbox", { name: "図形ファイル" }).getByRole("option").first().waitFor();
  await Promise.all([popup.waitForEvent("close"), Quit(popup, "はい", true)]);
});

test("終 了 in a window the page may not close shows that the program ended, the figures kept", async () => {
  const { page } = shared.site;
  // Saved before quitting.
  await Choose(page, "家");
  await page.getByRole("button", { name: "SAVE", exact: true }).click();
  const save = page.getByRole("dialog", { name: "保　存" });
  await save.getByRole("textbox").fill("before-quit");
  await save.getByRole("button", { name: "Ｏ　Ｋ" }).click();
  await Done(page);
  // A second page in the tab's history: a script may no longer close the tab.
  await page.goto(`${page.url()}?again`);
  await page.getByRole("listbox", { name: "図形ファイル" }).getByRole("option").first().waitFor();
  await Quit(page, "はい");
  const ended = page.getByRole("status").filter({ hasText: "Tessaro を終了しました。" });
  await ended.waitFor();
  assert.match(await ended.textContent(), /保存した図形はこのブラウザに残っています。/);
  assert.equal(await page.getByRole("main").count(), 0, "the window is gone");
  await ended.getByRole("button", { name: "もう一度始める" }).click();
  await page.getByRole("listbox", { name: "図形ファイル" }).getByRole("option").first().waitFor();
  await page.getByRole("button", { name: "LOAD", exact: true }).click();
  await page.getByRole("dialog", { name: "読み込み" }).getByRole("option", { name: "before-quit.usd" }).waitFor();
});
