// The step dialogs in the page: each a dialog named by its title at the desktop's size, its boxes
// named as on the desktop, ＯＫ running the step, 設定 only storing it, キャンセル storing nothing,
// and the picture beside the button repeating the stored step.
import { test } from "node:test";
import assert from "node:assert/strict";
import { Choose, Done, UseSite, PanelLines } from "./site.mjs";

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
