// Paints one of the core's pictures on its canvas: the core's pixels as they are, then its texts
// written over them in the page's fonts, each with its top-left corner at its point as the
// desktop writes them (the baseline one ascent below).
import { Core } from "./core";
import type { AreaId } from "./core";
import type { PictureText } from "./tessaro.mjs";

// The faces of the core's TextFont (Gothic, Mincho, System) as font stacks: the IPA fonts the
// desktop uses first, then what Linux, macOS and Windows bring.
const kGothic = 'IPAGothic, "IPAexGothic", "Noto Sans CJK JP", "Hiragino Sans", ' +
  '"Hiragino Kaku Gothic ProN", Meiryo, "Yu Gothic", sans-serif';
const kMincho = 'IPAMincho, "IPAexMincho", "Noto Serif CJK JP", "Hiragino Mincho ProN", ' +
  '"Yu Mincho", serif';
const kFaces = [kGothic, kMincho, kGothic];

// The font stack the page writes a face in.
export function FaceFamily(face: number): string {
  return kFaces[face] ?? kGothic;
}

export function FontOf(face: number, pixelSize: number): string {
  return `${pixelSize}px ${FaceFamily(face)}`;
}

// Writes a picture's texts over its pixels drawn at scale.
export function WriteTexts(ctx: CanvasRenderingContext2D, texts: PictureText[], scale: number): void {
  ctx.save();
  ctx.scale(scale, scale);
  ctx.textBaseline = "alphabetic";
  for (const t of texts) {
    ctx.font = FontOf(t.face, t.size);
    ctx.fillStyle = t.colour;
    ctx.fillText(t.text, t.x, t.y + ctx.measureText(t.text).fontBoundingBoxAscent);
  }
  ctx.restore();
}

let measurer: CanvasRenderingContext2D | null = null;

// The width of text in the face at the size, in CSS pixels, as the page writes it.
export function MeasureText(face: number, pixelSize: number, text: string): number {
  measurer ??= document.createElement("canvas").getContext("2d");
  if (!measurer) return 0;
  measurer.font = FontOf(face, pixelSize);
  return measurer.measureText(text).width;
}

export class Picture {
  private shown = -1;

  constructor(private readonly core: Core, private readonly area: AreaId,
              readonly canvas: HTMLCanvasElement) {}

  // Paints the picture when it changed since it was last painted.
  Paint(): void {
    const m = this.core.module;
    const version = m.pictureVersion(this.area);
    if (version === this.shown) return;
    this.shown = version;
    const size = m.pictureSize(this.area);
    if (this.canvas.width !== size.pixelWidth) this.canvas.width = size.pixelWidth;
    if (this.canvas.height !== size.pixelHeight) this.canvas.height = size.pixelHeight;
    this.canvas.style.width = `${size.width}px`;
    this.canvas.style.height = `${size.height}px`;
    const ctx = this.canvas.getContext("2d");
    if (!ctx) return;
    // Copied at once: the view is into the module's memory, which may move.
    const pixels = new Uint8ClampedArray(m.picturePixels(this.area));
    ctx.putImageData(new ImageData(pixels, size.pixelWidth, size.pixelHeight), 0, 0);
    WriteTexts(ctx, m.pictureTexts(this.area), size.scale);
  }
}
