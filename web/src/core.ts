// Loads the core's module and runs its commands one at a time. While a command runs, the module
// may be waiting for the browser (a turn of the event loop, a message box, IndexedDB), and any
// call into it then would break that wait: nothing else calls it until the command is done,
// except the module's own callbacks (onPicturesChanged), which it calls while running.
import createTessaro from "./tessaro.mjs";
import type { TessaroModule } from "./tessaro.mjs";

// The page's names of the module's two pictures.
export const Area = { Shiki: 0, Cood: 1 } as const;
export type AreaId = (typeof Area)[keyof typeof Area];

// What the module asks of the page.
export interface PageHooks {
  measureText: (face: number, pixelSize: number, text: string) => number;
  onPicturesChanged: () => void;
  askMessage: (text: string, title: string, captions: string[], icon: number) => Promise<number>;
  persistUserFile?: (path: string, bytes: Uint8Array, modified: number) => Promise<void>;
}

// A command of the module: an entry point of bindings.cpp or of a feature's bind_*.cpp, named
// tessaro_*, taking numbers and strings.
export type Command = `tessaro_${string}`;
export type CommandArg = number | string;

declare global {
  interface Window {
    tessaroWasm?: string;
  }
}

// The module's wasm from tessaro-wasm.js (its bytes in base64), for a page opened from a file.
function InlineWasm(): Promise<Uint8Array> {
  return new Promise((resolve, reject) => {
    const script = document.createElement("script");
    script.src = "tessaro-wasm.js";
    script.onload = () => {
      const text = atob(window.tessaroWasm ?? "");
      const bytes = new Uint8Array(text.length);
      for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
      delete window.tessaroWasm;
      resolve(bytes);
    };
    script.onerror = () => reject(new Error("tessaro-wasm.js is missing beside the page"));
    document.head.append(script);
  });
}

export class Core {
  private running = false;

  private constructor(readonly module: TessaroModule) {}

  static async Load(hooks: PageHooks): Promise<Core> {
    // Served, the browser fetches and compiles tessaro.wasm as it arrives; opened from a file,
    // where it fetches no wasm, the same bytes come from a classic script beside the page.
    const wasm = location.protocol === "file:" ? { wasmBinary: await InlineWasm() } : {};
    return new Core(await createTessaro({
      ...hooks,
      ...wasm,
      locateFile: (file: string) => new URL(file, document.baseURI).href,
    }));
  }

  // True while a command runs (the page says so as aria-busy): the window ignores input
  // meanwhile, Esc aside.
  get Busy(): boolean {
    return this.running;
  }

  // A command of the main window may start: none runs and no dialog is open, as on the desktop.
  get MayStart(): boolean {
    return !this.running && document.querySelector("dialog[open]") === null;
  }

  // Runs a command to its end; undefined, without running it, while another one runs.
  async Run(command: Command, ...args: CommandArg[]): Promise<number | undefined> {
    if (this.running) return undefined;
    this.running = true;
    document.body.setAttribute("aria-busy", "true");
    try {
      const types = args.map((a): "number" | "string" => (typeof a === "string" ? "string" : "number"));
      return await this.module.ccall(command, "number", types, args, { async: true });
    } finally {
      this.running = false;
      document.body.removeAttribute("aria-busy");
    }
  }

  // The module's getters and setters of one feature, as its own interface declares them (each
  // feature's bind_*.cpp adds its own).
  Bindings<T>(): T {
    return this.module as unknown as T;
  }

  // Esc: the running command stops after its current step, a drawing where it is.
  RequestStop(): void {
    if (this.running) this.module.stopRequested = true;
  }
}
