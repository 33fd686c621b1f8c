// 練習問題のプリント… in Chromium: the chooser with the desktop's boxes, the core's message for a
// box it cannot read, and the sheet's pages as the only thing the printed pages show, one each.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { Choose, Done, OpenSite } from "./site.mjs";

const shared = { site: null };

const kHeader = "練習問題プリント 回転移動 seed 12";
const kTask = "黒い図形を回転移動で灰色の図形に重ねましょう。";

before(async () => {
  shared.site = await OpenSite();
  const { page } = shared.site;
  await Choose(page, "三角形");
  // The browser's printing as the page asks for it, counted (headless, it prints nothing).
  await page.evaluate(() => {
    window.printsAsked = 0;
    const print = window.print.bind(window);
    window.print = () => {
      window.printsAsked += 1;
      print();
    };
  });
});

after(async () => {
  assert.deepEqual(shared.site.errors, []);
  await shared.site.close();
});

const PrintsAsked = (page) => page.evaluate(() => window.printsAsked);

async function OpenChooser(page) {
  await page.getByRole("img", { name: "座標の表示" }).click({ button: "right" });
  await page.getByRole("menu", { name: "メニュー", exact: true })
    .getByRole("menuitem", { name: "練習問題のプリント…", exact: true }).click();
  const dialog = page.getByRole("dialog", { name: "練習問題のプリント" });
  await dialog.waitFor();
  return dialog;
}

test("the entry opens the chooser with the desktop's kinds, 6 problems and a seed", async () => {
  const { page } = shared.site;
  const dialog = await OpenChooser(page);
  const kind = dialog.getByRole("combobox", { name: "移動の種類" });
  assert.deepEqual(await kind.getByRole("option").allTextContents(), ["平行移動", "回転移動", "対称移動", "いろいろ"]);
  assert.equal(await kind.evaluate((e) => e === document.activeElement), true, "the kind has the focus");
  assert.equal(await dialog.getByRole("textbox", { name: "問題の数" }).inputValue(), "6");
  const seed = Number(await dialog.getByRole("textbox", { name: "seed" }).inputValue());
  assert.ok(Number.isInteger(seed) && seed >= 1 && seed <= 999, `seed ${seed}`);
  await dialog.getByRole("button", { name: "キャンセル" }).click();
  await dialog.waitFor({ state: "detached" });
  assert.equal(await PrintsAsked(page), 0);
  assert.equal(await page.getByRole("img", { name: kHeader }).count(), 0);
});

for (const [name, count, seed, message] of [
  ["a count past 12", "13", "12", "問題の数には 1 から 12 までの整数を入れてください。"],
  ["a seed that is no number", "6", "十二", "seed には 0 から 4294967295 までの整数を入れてください。"],
]) {
  test(`${name} is told by the core's message and prints nothing`, async () => {
    const { page } = shared.site;
    const dialog = await OpenChooser(page);
    await dialog.getByRole("textbox", { name: "問題の数" }).fill(count);
    await dialog.getByRole("textbox", { name: "seed" }).fill(seed);
    await dialog.getByRole("button", { name: "印刷" }).click();
    const box = page.getByRole("dialog").filter({ hasText: message });
    await box.getByRole("button", { name: "OK" }).click();
    await Done(page);
    assert.equal(await page.getByRole("dialog").count(), 0);
    assert.equal(await PrintsAsked(page), 0);
  });
}

test("印刷 prints the problems' page and the answers' page, each on a page of its own", async () => {
  const { page } = shared.site;
  const dialog = await OpenChooser(page);
  await dialog.getByRole("combobox", { name: "移動の種類" }).selectOption({ label: "回転移動" });
  await dialog.getByRole("textbox", { name: "seed" }).fill("12");
  await dialog.getByRole("button", { name: "印刷" }).click();
  await page.waitForFunction(() => window.printsAsked > 0);
  await Done(page);
  assert.equal(await PrintsAsked(page), 1);
  await page.emulateMedia({ media: "print" });
  try {
    const sheet = page.getByRole("region", { name: kHeader });
    await sheet.waitFor();
    assert.equal(await page.getByRole("main").isVisible(), false, "the window is not printed");
    const pages = sheet.getByRole("img", { name: kHeader });
    assert.equal(await pages.count(), 2);
    const [problems, answers] = await pages.allTextContents();
    assert.ok(problems.includes(kHeader), problems);
    assert.equal(problems.split(kTask).length - 1, 6, "six tasks");
    for (const n of [1, 2, 3, 4, 5, 6]) assert.ok(problems.includes(`(${n})`), `(${n})`);
    assert.ok(answers.includes(`${kHeader} こたえ`), answers);
    assert.equal(answers.includes(kTask), false);
    // Each page breaks after it but the last; each is an SVG as wide as the printed page.
    assert.deepEqual(await sheet.locator(":scope > *").evaluateAll((ps) =>
      ps.map((p) => getComputedStyle(p).breakAfter)), ["page", "auto"]);
    assert.deepEqual(await pages.evaluateAll((ss) => ss.map((s) => s.tagName)), ["svg", "svg"]);
  } finally {
    await page.emulateMedia({ media: "screen" });
  }
});
