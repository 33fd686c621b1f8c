// The one rule that turns the layouts' twips into CSS pixels: 15 twips a pixel at 100 %.
import type { TwipsRect } from "./layout_main";

export const kTwipsPerPixel = 15;

export function Twips(twips: number): number {
  return twips / kTwipsPerPixel;
}

// Places an absolutely positioned control at its rectangle.
export function SetTwipsGeometry(element: HTMLElement, rect: TwipsRect): void {
  element.style.left = `${Twips(rect.left)}px`;
  element.style.top = `${Twips(rect.top)}px`;
  element.style.width = `${Twips(rect.width)}px`;
  element.style.height = `${Twips(rect.height)}px`;
}
