// The editor (編集) for the page: its buttons run the core's editor operations
// (program/vertex_edit.h) over the boxes the page hands in, and the page shows the boxes and the
// list they leave. The editor changes the figure as it goes, so the page's history takes the
// state from its opening: closed by any button it is one entry "編集", as on the desktop, kept
// when the figure or the picture changed (never after キャンセル, which puts back the figure it
// opened on); after ＯＫ the names are on and the figure drawn afresh.
#include "model/figure.h"
#include "program/history.h"
#include "program/main_routines.h"
#include "program/program_snapshot.h"
#include "program/vertex_edit.h"
#include "view/display_state.h"
#include "web/session.h"

#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>
#include <optional>
#include <string>

using emscripten::val;

namespace {

// The editor's boxes between the page's calls, and the figure and the state from its opening.
struct OpenEditor {
    EditorBoxes boxes;
    Figure opened;
    std::optional<ProgramSnapshot> before;
};

OpenEditor& Editor()
{
    static OpenEditor editor;
    return editor;
}

// The boxes as typed; the wire can be megabytes long, so it comes as a value, not on the stack.
void SetEditorBoxes(const val& b)
{
    EditorBoxes& boxes = Editor().boxes;
    boxes.row = b["row"].as<int>();
    boxes.letter = b["letter"].as<std::u16string>();
    boxes.x = b["x"].as<std::u16string>();
    boxes.y = b["y"].as<std::u16string>();
    boxes.z = b["z"].as<std::u16string>();
    boxes.wire = b["wire"].as<std::u16string>();
}

// The boxes and the list's entries as the last operation left them.
val EditorState()
{
    const EditorBoxes& boxes = Editor().boxes;
    val state = val::object();
    state.set("row", boxes.row);
    state.set("letter", boxes.letter);
    state.set("x", boxes.x);
    state.set("y", boxes.y);
    state.set("z", boxes.z);
    state.set("wire", boxes.wire);
    val entries = val::array();
    for (int i = 0; i < gChoutenCount; ++i) entries.call<void>("push", VertexEntryText(i));
    state.set("entries", entries);
    return state;
}

// Closes the editor: its one entry in the page's history.
void CloseEditor()
{
    OpenEditor& editor = Editor();
    if (editor.before) PageHistory().Record(u"編集", EntryKind::Other, std::move(*editor.before));
    editor.before.reset();
}

} // namespace

EMSCRIPTEN_BINDINGS(edit)
{
    emscripten::function("setEditorBoxes", &SetEditorBoxes);
    emscripten::function("editorState", &EditorState);
}

extern "C" {

// The editor opens on the current figure.
EMSCRIPTEN_KEEPALIVE int tessaro_edit_open()
{
    Editor().before = TakeSnapshot();
    Editor().opened = CurrentFigure();
    Editor().boxes = EditorStart();
    return 1;
}

// A button or the list of the open editor, by its control name, over the boxes set last; 1 when
// the editor closed.
EMSCRIPTEN_KEEPALIVE int tessaro_edit(const char* control)
{
    const std::string name(control);
    EditorBoxes& boxes = Editor().boxes;
    if (name == "lstChouten") boxes = ChooseVertex(boxes, boxes.row);
    else if (name == "cmdDainyu") AssignVertex(boxes);
    else if (name == "cmdApend") boxes = AppendInEditor(boxes);
    else if (name == "cmdInsert") boxes = InsertInEditor(boxes);
    else if (name == "cmdDelete") boxes = DeleteInEditor(boxes);
    else if (name == "cmdClear") boxes = ClearInEditor(boxes);
    else if (name == "cmdOK" || name == "cmdSettei") {
        CommitEditor(boxes);
        if (name == "cmdOK") ShowEditedFigure();
        CloseEditor();
        return 1;
    } else if (name == "cmdCancel") {
        CancelEditor(Editor().opened);
        CloseEditor();
        return 1;
    }
    return 0;
}

} // extern "C"
