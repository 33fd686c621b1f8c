// The interface of the module em++ builds from src/web (tessaro.mjs beside the bundle).

export interface PictureSize {
  // The picture in its own pixels (CSS pixels at 100 %).
  width: number;
  height: number;
  // The core's pixels: the size times the scale, rounded up.
  pixelWidth: number;
  pixelHeight: number;
  scale: number;
}

export interface PictureText {
  x: number;
  y: number;
  text: string;
  colour: string;
  face: number;
  size: number;
}

export interface DisplayOptions {
  dim: number;
  showNames: boolean;
  clearEach: boolean;
  discs: boolean;
}

export interface TessaroModule {
  ccall(name: string, returnType: "number", argTypes: Array<"number" | "string">,
        args: Array<number | string>, opts: { async: true }): Promise<number>;

  pictureSize(area: number): PictureSize;
  picturePixels(area: number): Uint8Array;
  pictureTexts(area: number): PictureText[];
  pictureVersion(area: number): number;
  setPictureScale(scale: number): void;
  panelText(): string;
  figureTitles(): string[];
  displayOptions(): DisplayOptions;
  setDisplayMode(dim: number): void;
  setShowNames(on: boolean): void;
  setClearEach(on: boolean): void;
  setDiscs(on: boolean): void;
  addStoredFile(path: string, bytes: Uint8Array, modified: number): boolean;
  userFolder(): string;

  // What the module asks of the page, set before it starts.
  measureText?: (face: number, pixelSize: number, text: string) => number;
  onPicturesChanged?: () => void;
  askMessage?: (text: string, title: string, captions: string[], icon: number) => Promise<number>;
  persistUserFile?: (path: string, bytes: Uint8Array, modified: number) => Promise<void>;
  stopRequested?: boolean;
}

export default function createTessaro(settings?: object): Promise<TessaroModule>;
