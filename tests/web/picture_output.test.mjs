// 図をコピー, 図を保存… and 印刷… in Chromium: the coordinate area on the clipboard as PNG at the
// zoom and SVG with the panel's text, as a PNG or the desktop's SVG download drawn as the screen
// shows it, and the worksheet as the only thing the printed page shows, on one page.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { OpenSite, PixelAt } from "./site.mjs";

let site;
before(async () => {
  site = await OpenSite({ viewport: { width: 1280, height: 800 },
                          permissions: ["clipboard-read", "clipboard-write"] });
  await Choose(site.page, "三角形");
});
after(async () => {
  assert.deepEqual(site.errors, []);
  await site.close();
});

async function Done(page) {
  await page.locator('body[aria-busy="true"]').waitFor({ state: "detached" });
}

async function Choose(page, title) {
  await page.getByRole("listbox", { name: "図形ファイル" }).getByRole("option", { name: title, exact: true }).click();
  await Done(page);
}

// The points of 三角形 at 100 %: the axes, the edge A-B, the disc of C, the background.
const kPoints = [
  ["y axis", 160, 20, "rgb(255, 0, 0)"],
  ["x axis", 300, 160, "rgb(255, 0, 0)"],
  ["edge A-B", 208, 144, "rgb(0, 0, 0)"],
  ["disc of C", 178, 96, "rgb(0, 128, 0)"],
  ["background", 300, 20, "rgb(255, 255, 255)"],
];

// Colours within tolerance of each other in every channel.
function Near(a, b, tolerance) {
  const ca = a.match(/\d+/g).map(Number), cb = b.match(/\d+/g).map(Number);
  return ca.every((v, i) => Math.abs(v - cb[i]) <= tolerance);
}

// An image's size and the colours at kPoints (times scale), drawn by the browser from bytes.
async function Drawn(page, bytes, type, scale = 1) {
  return page.evaluate(async ([data, type, points, scale]) => {
    const url = URL.createObjectURL(new Blob([new Uint8Array(data)], { type }));
    const image = new Image();
    image.src = url;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = image.naturalWidth;
    canvas.height = image.naturalHeight;
    const ctx = canvas.getContext("2d");
    ctx.drawImage(image, 0, 0);
    URL.revokeObjectURL(url);
    const colours = points.map(([, x, y]) => {
      const [r, g, b] = ctx.getImageData(x * scale, y * scale, 1, 1).data;
      return `rgb(${r}, ${g}, ${b})`;
    });
    return { width: image.naturalWidth, height: image.naturalHeight, colours };
  }, [Array.from(bytes), type, kPoints, scale]);
}

// What the clipboard holds once the page has written an image to it.
async function Clipboard(page) {
  return page.evaluate(async () => {
    let item;
    for (let tries = 0; tries < 100; ++tries) {
      [item] = await navigator.clipboard.read();
      if (item?.types.includes("image/png")) break;
      await new Promise((done) => setTimeout(done, 20));
    }
    const out = { types: [...item.types] };
    for (const type of item.types) out[type] = Array.from(new Uint8Array(await (await item.getType(type)).arrayBuffer()));
    return out;
  });
}

test("Ctrl+C puts the area as PNG at the zoom and as SVG on the clipboard, with the panel's text", async () => {
  const { page } = site;
  const panelText = await page.getByRole("img", { name: "式の表示" }).getAttribute("aria-description");
  await page.keyboard.press("Control+Equal");
  await page.keyboard.press("Control+Equal");
  await page.keyboard.press("Control+c");
  const copied = await Clipboard(page);
  await page.keyboard.press("Control+0");
  assert.deepEqual(copied.types.sort(), ["image/png", "image/svg+xml", "text/plain"]);
  assert.equal(Buffer.from(copied["text/plain"]).toString(), panelText);
  assert.match(panelText, /三角形/);
  const png = await Drawn(page, copied["image/png"], "image/png", 1.5);
  assert.deepEqual([png.width, png.height], [482, 446], "at 150 %");
  assert.deepEqual(png.colours, kPoints.map((p) => p[3]));
  // Chromium's clipboard keeps the SVG as it parsed it: the elements, not the XML declaration.
  const svg = Buffer.from(copied["image/svg+xml"]).toString();
  assert.match(svg, /<svg [^>]*viewBox="0 0 321 297"/);
  assert.match(svg, /<title>[^<]*三角形/);
  assert.match(svg, /<circle cx="176.5" cy="96.5" r="3.5" fill="#008000">/);
});

test("図を保存… offers the core's file types; PNG and SVG are downloaded as the screen shows the area", async () => {
  const { page } = site;
  const cood = page.getByRole("img", { name: "座標の表示" });
  const screen = [];
  for (const [, x, y] of kPoints) screen.push(await PixelAt(cood, x, y));
  assert.deepEqual(screen, kPoints.map((p) => p[3]));

  for (const [button, name, type] of [["SVG 画像", "図.svg", "image/svg+xml"], ["PNG 画像", "図.png", "image/png"]]) {
    await page.keyboard.press("Control+e");
    const dialog = page.getByRole("dialog", { name: "図を保存" });
    assert.deepEqual(await dialog.getByRole("button").allTextContents(),
                     ["PNG 画像", "SVG 画像", "PDF 文書", "キャンセル"]);
    const download = page.waitForEvent("download");
    await dialog.getByRole("button", { name: button }).click();
    const file = await download;
    assert.equal(file.suggestedFilename(), name);
    const bytes = await readFile(await file.path());
    if (type === "image/svg+xml") {
      const text = bytes.toString();
      assert.match(text, /<svg width="84.93mm" height="78.58mm" viewBox="0 0 321 297"/);
      assert.match(text, /<title>Tessaro<\/title>/);
    }
    const drawn = await Drawn(page, bytes, type);
    assert.deepEqual([drawn.width, drawn.height], [321, 297], name);
    // The PNG is the screen's pixels; the browser draws the SVG's 1-pixel strokes through the
    // pixel centres with a trace of antialiasing.
    const tolerance = type === "image/png" ? 0 : 8;
    drawn.colours.forEach((c, i) => assert.ok(Near(c, screen[i], tolerance), `${name} ${kPoints[i][0]}: ${c}`));
  }

  await page.keyboard.press("Control+e");
  await page.getByRole("dialog", { name: "図を保存" }).getByRole("button", { name: "キャンセル" }).click();
  assert.equal(await page.getByRole("dialog").count(), 0);
});

test("printed, the page shows the worksheet alone on one page; Ctrl+P prints it", async () => {
  const { page } = site;
  await Choose(page, "三角形");
  await page.getByRole("button", { name: "表示", exact: true }).click();
  await Done(page);
  // Printed from the browser's menu (here its PDF), the worksheet is the one page.
  const pdf = (await page.pdf({ preferCSSPageSize: true })).toString("latin1");
  assert.equal(pdf.match(/\/Type\s*\/Page[^s]/g)?.length, 1, "one page");

  await page.keyboard.press("Control+p");
  await page.emulateMedia({ media: "print" });
  try {
    const sheet = page.getByRole("region", { name: "三角形" });
    await sheet.waitFor();
    assert.equal(await page.getByRole("main").isVisible(), false, "the window is not printed");
    assert.equal(await sheet.getByRole("img", { name: "座標の表示" }).isVisible(), true);
    assert.deepEqual(await sheet.getByRole("list", { name: "読み込んでからの操作" }).getByRole("listitem")
      .allTextContents(), ["表示"]);
    const rows = await sheet.getByRole("table").getByRole("row").allTextContents();
    assert.deepEqual(rows, ["頂点読み込んだときいま", "A(1, 1, 0)(1, 1, 0)", "B(5, 1, 0)(5, 1, 0)",
                            "C(1, 4, 0)(1, 4, 0)"]);
  } finally {
    await page.emulateMedia({ media: "screen" });
  }
});

test("図を保存…'s PDF prints the picture alone, through the browser's printing", async () => {
  const { page } = site;
  await page.keyboard.press("Control+e");
  const dialog = page.getByRole("dialog", { name: "図を保存" });
  const pdf = dialog.getByRole("button", { name: "PDF 文書" });
  assert.equal(await pdf.getAttribute("aria-describedby"), "export-pdf-hint");
  await dialog.getByText("印刷の画面で「PDF に保存」を選びます").waitFor();
  await pdf.click();
  await page.emulateMedia({ media: "print" });
  try {
    const printed = page.getByRole("img", { name: "座標の表示" });
    await printed.waitFor();
    assert.equal(await printed.evaluate((e) => e.tagName), "svg");
    assert.equal(await page.getByRole("heading").count(), 0);
    assert.equal(await page.getByRole("main").isVisible(), false);
  } finally {
    await page.emulateMedia({ media: "screen" });
  }
});
