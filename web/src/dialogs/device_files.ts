// Figure files of the device: one opened with the browser's file picker or dropped onto the main
// window is read through the core's reader exactly as LOAD reads a file (its messages for a
// damaged one, the figure left as it was), recorded as "読み込み <file name>"; the figure saved
// to the device is the Shift-JIS bytes SAVE writes, through the browser's save picker where it
// has one and as a download otherwise (WebKit, Firefox).
import type { Form } from "../form";
import type { FrmMain } from "../frmMain";

interface DeviceBindings {
  deviceMenu(): { open: string; save: string };
  figureFileLimit(): number;
  stageDeviceFile(bytes: Uint8Array): void;
  figureFileBytes(): Uint8Array;
  deviceFileType(): { name: string; description: string; mime: string; extension: string };
}

// The part of the File System Access API the page uses (Chromium's save picker).
interface WritableFile {
  write(data: Uint8Array): Promise<void>;
  close(): Promise<void>;
}
interface SavePickerWindow {
  showSaveFilePicker?: (options: {
    suggestedName: string;
    types: Array<{ description: string; accept: Record<string, string[]> }>;
  }) => Promise<{ createWritable(): Promise<WritableFile> }>;
}

function Bindings(frmMain: FrmMain): DeviceBindings {
  return frmMain.core.Bindings<DeviceBindings>();
}

async function ReadDeviceFile(frmMain: FrmMain, file: File): Promise<void> {
  if (!frmMain.core.MayStart) return;
  // One byte more than the reader takes is enough to tell that a file is too large for it.
  const limit = Bindings(frmMain).figureFileLimit();
  let bytes: Uint8Array | null = null;
  try {
    bytes = new Uint8Array(await file.slice(0, limit + 1).arrayBuffer());
  } catch {
    bytes = null;
  }
  if (!frmMain.core.MayStart) return;
  if (!bytes) {
    await frmMain.RunCommand("tessaro_device_file_missing", file.name);
    return;
  }
  Bindings(frmMain).stageDeviceFile(bytes);
  await frmMain.RunCommand("tessaro_open_device_file", file.name);
}

// Opens a figure file of the device chosen in the browser's file picker.
export function OpenDeviceFile(frmMain: FrmMain): void {
  if (!frmMain.core.MayStart) return;
  const type = Bindings(frmMain).deviceFileType();
  const input = document.createElement("input");
  input.type = "file";
  input.accept = `${type.extension},.dat`;
  input.hidden = true;
  const done = (): void => input.remove();
  input.addEventListener("change", () => {
    const file = input.files?.[0];
    done();
    if (file) void ReadDeviceFile(frmMain, file);
  });
  input.addEventListener("cancel", done);
  document.body.append(input);
  input.click();
}

// Saves the figure to the device as the file SAVE would write.
export async function SaveToDevice(frmMain: FrmMain): Promise<void> {
  if (!frmMain.core.MayStart) return;
  if (!(await frmMain.core.Run("tessaro_stage_figure_file"))) return;
  const bytes = Bindings(frmMain).figureFileBytes().slice();
  const type = Bindings(frmMain).deviceFileType();
  const picker = (window as SavePickerWindow).showSaveFilePicker;
  if (picker) {
    let writable: WritableFile | null = null;
    try {
      const handle = await picker({
        suggestedName: type.name,
        types: [{ description: type.description, accept: { [type.mime]: [type.extension] } }],
      });
      writable = await handle.createWritable();
    } catch (e) {
      // The user closed the picker; a picker the page may not use leaves the download.
      if ((e as DOMException).name === "AbortError") return;
    }
    if (writable) {
      try {
        await writable.write(bytes);
        await writable.close();
      } catch (e) {
        await frmMain.core.Run("tessaro_device_write_failed",
                               (e as DOMException).name === "QuotaExceededError" ? 1 : 0);
      }
      return;
    }
  }
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([bytes], { type: type.mime }));
  link.download = type.name;
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60_000);
}

// A figure file dropped onto the main window is opened; dropped elsewhere on the page, it does
// not replace the page as the browser would.
export class DeviceFiles {
  constructor(private readonly frmMain: FrmMain) {
    const main = document.getElementById("frmMain");
    const onMain = (e: DragEvent): boolean => !!main && e.target instanceof Node && main.contains(e.target);
    window.addEventListener("dragover", (e) => {
      if (!e.dataTransfer?.types.includes("Files")) return;
      e.preventDefault();
      e.dataTransfer.dropEffect = onMain(e) && this.frmMain.core.MayStart ? "copy" : "none";
    });
    window.addEventListener("drop", (e) => {
      const file = e.dataTransfer?.files[0];
      if (!file) return;
      e.preventDefault();
      if (onMain(e)) void ReadDeviceFile(this.frmMain, file);
    });
  }
}

// The context menu of LOAD (open: a file of the device) or SAVE (save: to the device), beside the
// dialog's layout, which it leaves as it is: a right click or the Menu key (Shift+F10) in the
// dialog opens it; its entry closes the dialog and goes on to the device.
export function AddDeviceMenu(frmMain: FrmMain, form: Form, entry: "open" | "save"): void {
  const dialog = form.dialog;
  const menu = document.createElement("div");
  menu.className = "context-menu";
  menu.setAttribute("role", "menu");
  menu.hidden = true;
  const item = document.createElement("button");
  item.type = "button";
  item.setAttribute("role", "menuitem");
  item.textContent = Bindings(frmMain).deviceMenu()[entry];
  menu.append(item);
  dialog.append(menu);
  let back: HTMLElement | null = null;
  const close = (): void => {
    if (menu.hidden) return;
    menu.hidden = true;
    back?.focus();
  };
  const open = (x: number, y: number): void => {
    back = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    const box = dialog.getBoundingClientRect();
    menu.style.left = `${x - box.left}px`;
    menu.style.top = `${y - box.top}px`;
    menu.hidden = false;
    item.focus();
  };
  dialog.addEventListener("contextmenu", (e) => {
    e.preventDefault();
    open(e.clientX, e.clientY);
  });
  dialog.addEventListener("keydown", (e) => {
    if (e.key === "ContextMenu" || (e.key === "F10" && e.shiftKey)) {
      e.preventDefault();
      const at = (document.activeElement ?? dialog).getBoundingClientRect();
      open(at.left, at.bottom);
    } else if (e.key === "Escape" && !menu.hidden) {
      e.preventDefault();
      e.stopPropagation();
      close();
    }
  }, true);
  dialog.addEventListener("pointerdown", (e) => {
    if (!menu.contains(e.target as Node)) close();
  });
  item.addEventListener("click", () => {
    menu.hidden = true;
    form.Close();
    if (entry === "open") OpenDeviceFile(frmMain);
    else void SaveToDevice(frmMain);
  });
}
