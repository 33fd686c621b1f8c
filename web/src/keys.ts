// A key press against a key of the core's table in portable text ("Ctrl+Shift+L", "Ctrl++",
// "Shift+F10", "Esc"). A letter is matched by its place on the keyboard, so that a layout or an
// input method does not change it; a sign by the character typed, Shift aside, since the sign
// itself may need Shift ("+" on a US keyboard).

interface KeySpec {
  ctrl: boolean;
  alt: boolean;
  shift: boolean;
  meta: boolean;
  key: string;
}

// The table's names of keys that the browser names otherwise.
const kBrowserNames: Record<string, string> = { Esc: "Escape", Menu: "ContextMenu" };

function Parse(portable: string): KeySpec {
  // "Ctrl++": the key is the sign after the last modifier.
  const parts = portable.endsWith("++") ? [...portable.slice(0, -2).split("+"), "+"] : portable.split("+");
  const key = parts.pop() ?? "";
  return {
    ctrl: parts.includes("Ctrl"),
    alt: parts.includes("Alt"),
    shift: parts.includes("Shift"),
    meta: parts.includes("Meta"),
    key,
  };
}

export function KeyMatches(portable: string, e: KeyboardEvent): boolean {
  const k = Parse(portable);
  if (k.ctrl !== e.ctrlKey || k.alt !== e.altKey || k.meta !== e.metaKey) return false;
  if (/^[A-Z]$/.test(k.key)) return k.shift === e.shiftKey && e.code === `Key${k.key}`;
  if (k.key.length === 1) return e.key === k.key;
  return k.shift === e.shiftKey && e.key === (kBrowserNames[k.key] ?? k.key);
}

// The key as aria-keyshortcuts names it: "Control+Shift+L", "Shift+F10", "Control+Plus".
export function AriaKeyShortcut(portable: string): string {
  const k = Parse(portable);
  const mods = [k.ctrl && "Control", k.alt && "Alt", k.shift && "Shift", k.meta && "Meta"];
  const key = k.key === "+" ? "Plus" : kBrowserNames[k.key] ?? k.key;
  return [...mods.filter((m): m is string => !!m), key].join("+");
}
