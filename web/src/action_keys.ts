// The keys of the main window's actions, as its action table in the core gives them: portable
// text ("Ctrl+Shift+T", "F11", "Ctrl++"), or a standard key, which the page gives the key a
// browser on Linux and Windows uses for it.
import type { OutputBindings } from "./output_bindings";

const kStandardKeys: Record<string, string[]> = {
  Undo: ["Ctrl+Z"],
  Redo: ["Ctrl+Shift+Z"],
  Print: ["Ctrl+P"],
  Copy: ["Ctrl+C"],
  ZoomIn: ["Ctrl++"],
  ZoomOut: ["Ctrl+-"],
  FullScreen: ["F11"],
  HelpContents: ["F1"],
  Open: ["Ctrl+O"],
  Save: ["Ctrl+S"],
  Quit: ["Ctrl+Q"],
};

const kKeyNames: Record<string, string> = { Esc: "Escape", Menu: "ContextMenu" };

interface Key {
  ctrl: boolean;
  shift: boolean;
  alt: boolean;
  key: string;
}

function ParseKey(portable: string): Key {
  // The key is what follows the last "+", which may itself be "+" ("Ctrl++").
  const cut = portable.endsWith("++") ? portable.length - 1 : portable.lastIndexOf("+") + 1;
  const modifiers = portable.slice(0, cut).split("+");
  const key = portable.slice(cut);
  return {
    ctrl: modifiers.includes("Ctrl"),
    shift: modifiers.includes("Shift"),
    alt: modifiers.includes("Alt"),
    key: kKeyNames[key] ?? key,
  };
}

function Matches(k: Key, e: KeyboardEvent): boolean {
  if (k.ctrl !== (e.ctrlKey || e.metaKey) || k.alt !== e.altKey) return false;
  // A letter's key is its capital; a sign's key ("+", "=", "-") is whatever shift gives it on
  // the keyboard at hand, so shift is not asked about.
  if (/^[A-Z]$/.test(k.key)) return e.key.toUpperCase() === k.key && k.shift === e.shiftKey;
  if (k.key.length === 1 && !/[0-9A-Za-z]/.test(k.key)) return e.key === k.key;
  return e.key === k.key && k.shift === e.shiftKey;
}

// What an action does on its key: true when it acted (the key is then the page's alone).
export type KeyAction = () => boolean;

// Gives each action named in the core's table its keys. claimed: actions whose keys the browser
// never gets, acted on or not (the zoom keys: the browser's own zoom stays on its menu and
// Ctrl+wheel, where it just scales the page).
export function InstallActionKeys(bindings: OutputBindings, actions: Record<string, KeyAction>,
                                  claimed: ReadonlySet<string>): void {
  const table = Object.entries(actions).map(([name, run]) => ({
    name,
    run,
    keys: bindings.actionKeys(name)
      .flatMap((k) => (k.startsWith("standard:") ? kStandardKeys[k.slice("standard:".length)] ?? [] : [k]))
      .map(ParseKey),
  }));
  document.addEventListener("keydown", (e) => {
    const row = table.find((r) => r.keys.some((k) => Matches(k, e)));
    if (!row) return;
    if (row.run() || claimed.has(row.name)) e.preventDefault();
  });
}
