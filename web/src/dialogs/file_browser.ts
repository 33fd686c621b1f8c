// The drive, folder and file lists with the path, file-information, pattern and name boxes that
// LOAD and SAVE share, on a dialog made from the core's layout of either. The page's storage is
// one folder (its drive and folder lists show it alone); the file list shows its files that the
// chosen pattern lists, sorted as the desktop's file manager order sorts them, and a file's date
// and size are the core's line.
import type { Core } from "../core";
import type { ChoiceList, Form } from "../form";
import type { UserFiles } from "../storage";

interface FileBindings {
  fileDialogPlaces(): { drive: string; folder: string; patterns: string[] };
  filesMatching(pattern: string): string[];
  fileDetails(name: string): string;
  forgetStoredFiles(): void;
}

// The desktop's collator: Japanese, case aside, digits by their number ("fig2" before "fig10");
// names it finds equal keep one fixed order.
const kCollator = new Intl.Collator("ja", { numeric: true, sensitivity: "base" });

export function SortedAsFileManager(names: readonly string[]): string[] {
  return [...names].sort((a, b) => kCollator.compare(a, b) || (a < b ? -1 : a > b ? 1 : 0));
}

let reading = false;

// Reads the user's files back from IndexedDB into the module, as a dialog opens: another tab of
// the page may have saved meanwhile. False when the dialog should not open (a command started
// while the storage was read, or another dialog is opening).
export async function ReadStoredFilesBack(core: Core, files: UserFiles | null): Promise<boolean> {
  if (reading || core.Busy) return false;
  reading = true;
  try {
    const stored = files ? await files.ReadAll().catch(() => null) : null;
    if (core.Busy) return false;
    if (stored) {
      core.Bindings<FileBindings>().forgetStoredFiles();
      for (const f of stored) core.module.addStoredFile(f.path, f.bytes, f.modified);
    }
    return true;
  } finally {
    reading = false;
  }
}

export class FileBrowser {
  private readonly bindings: FileBindings;
  private readonly folder: string;
  private pattern: string;
  private readonly File1: ChoiceList;
  private readonly lstPattern: ChoiceList;
  // ＯＫ (button, picture, a double-click on a file) and キャンセル (button, picture).
  onOK: () => void = () => {};
  onCancel: () => void = () => {};

  constructor(private readonly core: Core, private readonly form: Form,
              private readonly save: boolean) {
    this.bindings = core.Bindings<FileBindings>();
    const places = this.bindings.fileDialogPlaces();
    this.folder = places.folder;
    this.pattern = places.patterns[0] ?? "";

    const drive = document.createElement("option");
    drive.textContent = places.drive;
    form.Control<HTMLSelectElement>("Drive1").replaceChildren(drive);
    const dir = form.List("Dir1");
    dir.SetItems([places.folder]);
    dir.Show(0);
    dir.onActivate = () => this.SetDirectory();

    this.File1 = form.List("File1");
    this.File1.onChoose = (row) => void this.File1_Click(this.File1.Text(row));
    this.File1.element.addEventListener("dblclick", (e) => {
      const option = (e.target as HTMLElement).closest('[role="option"]');
      const row = Array.from(this.File1.element.children).indexOf(option as Element);
      if (row < 0) return;
      void this.File1_Click(this.File1.Text(row)).then(() => this.onOK());
    });
    this.lstPattern = form.List("lstPattern");
    this.lstPattern.SetItems(places.patterns);
    this.lstPattern.onChoose = (row) => this.lstPattern_Click(this.lstPattern.Text(row));

    for (const name of ["cmdOK", "Image2"]) form.On(name, () => this.onOK());
    for (const name of ["cmdCancel", "Image1"]) form.On(name, () => this.onCancel());
    this.SetDirectory();
  }

  get FileName(): HTMLInputElement {
    return this.form.Box("txtFileName");
  }

  // The folder in the folder list, the file list and the path (SAVE also empties the file's
  // information).
  private SetDirectory(): void {
    this.RefreshFileList();
    this.form.Control("lblPath").textContent = this.folder;
    if (this.save) this.form.Control("lblFileSpec").textContent = "";
  }

  private RefreshFileList(): void {
    this.File1.SetItems(SortedAsFileManager(this.bindings.filesMatching(this.pattern)));
  }

  // A file clicked: its name into the name box, selected, its date, time and size shown; a file
  // gone meanwhile is reported.
  private async File1_Click(name: string): Promise<void> {
    const box = this.FileName;
    box.value = name;
    box.focus();
    box.select();
    const details = this.bindings.fileDetails(name);
    if (details) this.form.Control("lblFileSpec").textContent = details;
    else await this.core.Run("tessaro_show_file_missing", name);
    box.focus();
  }

  // A pattern clicked: the files it lists, the name box emptied and focused.
  private lstPattern_Click(pattern: string): void {
    this.pattern = pattern;
    this.RefreshFileList();
    this.FileName.value = "";
    this.FileName.focus();
  }
}
