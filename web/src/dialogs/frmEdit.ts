// 編集: the vertex list, the chosen vertex's coordinates, the wire, and the buttons, each of which
// hands the boxes as typed to one of the core's editor operations and shows the boxes and the list
// it leaves. The editor works on the figure as it goes; ＯＫ and 設定 keep what it did, キャンセル
// puts back the figure it opened on, and each closes it as one entry "編集" of the history when
// it changed something. Like the desktop's,
// it opens afresh each time: nothing chosen, the figure's wire, the focus on ＯＫ.
import { Form } from "../form";
import type { ChoiceList } from "../form";
import type { FrmMain } from "../frmMain";

interface EditorBoxes {
  row: number;
  letter: string;
  x: string;
  y: string;
  z: string;
  wire: string;
}

interface EditBindings {
  setEditorBoxes(boxes: EditorBoxes): void;
  editorState(): EditorBoxes & { entries: string[] };
}

const kBoxes = ["TextX", "TextY", "TextZ"] as const;
const kButtons = ["cmdDainyu", "cmdApend", "cmdInsert", "cmdDelete", "cmdClear", "cmdOK",
                  "cmdSettei", "cmdCancel"];
// The operations after which the desktop's editor puts the focus into Ｘ when they changed the
// number of vertices.
const kFocusXAfter = new Set(["cmdApend", "cmdInsert", "cmdDelete"]);

// The wire box holds one line: control characters, typed or pasted, do not enter it (where the
// browser would put a blank for a line break), and the caret stays where the kept text puts it.
const kControl = /\p{Cc}/gu;
const kHasControl = /\p{Cc}/u;

function KeepOnOneLine(box: HTMLInputElement): void {
  box.addEventListener("beforeinput", (e) => {
    const text = e.dataTransfer ? e.dataTransfer.getData("text/plain") : e.data;
    if (!text || !kHasControl.test(text)) return;
    e.preventDefault();
    box.setRangeText(text.replace(kControl, ""), box.selectionStart ?? 0, box.selectionEnd ?? 0, "end");
    box.dispatchEvent(new Event("input", { bubbles: true }));
  });
  box.addEventListener("input", () => {
    const kept = box.value.replace(kControl, "");
    if (kept === box.value) return;
    const caret = box.value.slice(0, box.selectionStart ?? box.value.length).replace(kControl, "").length;
    box.value = kept;
    box.setSelectionRange(caret, caret);
  });
}

export class FrmEdit {
  private form: Form | null = null;

  constructor(private readonly frmMain: FrmMain) {
    frmMain.On("cmdChouten_Click", () => void this.cmdChouten_Click());
  }

  private get bindings(): EditBindings {
    return this.frmMain.core.Bindings<EditBindings>();
  }

  private get lstChouten(): ChoiceList {
    return (this.form as Form).List("lstChouten");
  }

  private Make(): Form {
    const f = new Form("frmEdit");
    for (const name of kButtons) f.On(name, () => void this.Run(name));
    f.List("lstChouten").onChoose = (row) => void this.Run("lstChouten", row);
    KeepOnOneLine(f.Box("txtWire"));
    return f;
  }

  private Boxes(row = this.lstChouten.Row): EditorBoxes {
    const f = this.form as Form;
    return {
      row,
      letter: f.Control("lblChouten").textContent ?? "",
      x: f.Box("TextX").value,
      y: f.Box("TextY").value,
      z: f.Box("TextZ").value,
      wire: f.Box("txtWire").value,
    };
  }

  // The list and the boxes as the core left them; a box whose text is unchanged keeps its
  // cursor and selection.
  private Show(): void {
    const f = this.form as Form;
    const state = this.bindings.editorState();
    const list = this.lstChouten;
    if (list.Count !== state.entries.length) list.SetItems(state.entries);
    else {
      state.entries.forEach((entry, i) => {
        if (list.Text(i) !== entry) list.SetText(i, entry);
      });
    }
    if (state.row >= 0 && state.row !== list.Row) list.Show(state.row);
    f.Control("lblChouten").textContent = state.letter;
    const texts: Record<string, string> = { TextX: state.x, TextY: state.y, TextZ: state.z,
                                            txtWire: state.wire };
    for (const [name, text] of Object.entries(texts)) {
      const box = f.Box(name);
      if (box.value !== text) box.value = text;
    }
  }

  // A button or a choice in the list: one operation of the core.
  private async Run(control: string, row?: number): Promise<void> {
    const f = this.form;
    if (!f) return;
    const count = this.lstChouten.Count;
    this.bindings.setEditorBoxes(this.Boxes(row));
    const closed = await this.frmMain.core.Run("tessaro_edit", control);
    if (closed === undefined) return;
    this.Show();
    if (closed) f.Close();
    else if (control === "lstChouten" || (kFocusXAfter.has(control) && this.lstChouten.Count !== count))
      f.Focus(kBoxes[0]);
  }

  private async cmdChouten_Click(): Promise<void> {
    const core = this.frmMain.core;
    this.form ??= this.Make();
    if (!(await core.Run("tessaro_edit_open"))) return;
    this.lstChouten.SetItems([]);
    this.Show();
    await this.form.ShowModal("cmdOK");
    this.frmMain.ShowState();
  }
}
