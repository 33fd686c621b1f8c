/*
 * Edits the live figure's vertices directly, while the boxes travel by value through each editor
 * command and come back updated. Typed coordinates reach the figure only through AssignVertex,
 * which appending, inserting, deleting and committing run first so that pending text is not lost.
 * The wire text stays in the boxes until CommitEditor. Because the vertices change at once,
 * cancelling needs the figure as it was when the editor opened.
 */
#include "program/vertex_edit.h"

#include "number/number_text.h"
#include "platform/message_box.h"

std::u16string VertexEntryText(int i)
{
    const Zahyo& v = gChouten[i];
    std::u16string text(1, VertexLetter(i));
    text += FormatXYZ(v.x, v.y, v.z);
    return text;
}

bool AppendVertex()
{
    if (gChoutenCount < 0 || gChoutenCount >= MAXCHOUTEN) return false;
    gChouten[gChoutenCount] = Zahyo{};
    ++gChoutenCount;
    return true;
}

// The count stays the same, so the last vertex is overwritten; the caller appends a spare one
// first.
void OpenGapAt(int i)
{
    if (i < 0 || i >= gChoutenCount) return;
    // Going from the end down copies each vertex before it is overwritten. With A, B, C and a
    // spare D and i = 1, D takes C, C takes B, and B becomes zero.
    for (int j = gChoutenCount - 1; j >= i + 1; --j) gChouten[j] = gChouten[j - 1];
    gChouten[i] = Zahyo{};
}

bool DeleteVertex(int i)
{
    if (i < 0 || i >= gChoutenCount) return false;
    for (int j = i; j <= gChoutenCount - 2; ++j) gChouten[j] = gChouten[j + 1];
    --gChoutenCount;
    // The slot just past the new count still holds a copy of the old last vertex, so it is zeroed.
    gChouten[gChoutenCount] = Zahyo{};
    return true;
}

namespace {

EditorBoxes WithoutVertex(EditorBoxes boxes)
{
    boxes.row = -1;
    boxes.letter.clear();
    boxes.x.clear();
    boxes.y.clear();
    boxes.z.clear();
    return boxes;
}

} // namespace

EditorBoxes EditorStart()
{
    EditorBoxes boxes;
    boxes.wire = gWire;
    return boxes;
}

EditorBoxes ChooseVertex(EditorBoxes boxes, int row)
{
    // A row outside the figure leaves the boxes as they are.
    if (row < 0 || row >= gChoutenCount) return boxes;
    const Zahyo& v = gChouten[row];
    boxes.row = row;
    boxes.letter = std::u16string(1, VertexLetter(row));
    boxes.x = FormatNumber(v.x);
    boxes.y = FormatNumber(v.y);
    boxes.z = FormatNumber(v.z);
    return boxes;
}

void AssignVertex(const EditorBoxes& boxes)
{
    if (boxes.row < 0 || boxes.row >= gChoutenCount) return;
    gChouten[boxes.row] = {ReadSingle(boxes.x), ReadSingle(boxes.y), ReadSingle(boxes.z)};
}

EditorBoxes AppendInEditor(EditorBoxes boxes)
{
    AssignVertex(boxes);
    // The old count is the new vertex's row, and its letter is added to the end of the wire.
    const int n = gChoutenCount;
    if (!AppendVertex()) return boxes;
    boxes.wire += VertexLetter(n);
    return ChooseVertex(std::move(boxes), n);
}

EditorBoxes InsertInEditor(EditorBoxes boxes)
{
    if (gChoutenCount >= MAXCHOUTEN - 1) return boxes;
    // The row is read before appending, because AppendInEditor moves the choice to the new last
    // vertex. With no vertex chosen the gap opens at the front.
    const int i = boxes.row < 0 ? 0 : boxes.row;
    boxes = AppendInEditor(std::move(boxes));
    OpenGapAt(i);
    return ChooseVertex(std::move(boxes), i);
}

EditorBoxes DeleteInEditor(EditorBoxes boxes)
{
    AssignVertex(boxes);
    if (!DeleteVertex(boxes.row)) return boxes;
    if (gChoutenCount == 0) return WithoutVertex(std::move(boxes));
    // The choice moves to the vertex before the deleted one; after deleting row 0 it is the new
    // row 0.
    const int before = boxes.row > 0 ? boxes.row - 1 : 0;
    return ChooseVertex(std::move(boxes), before);
}

EditorBoxes ClearInEditor(EditorBoxes boxes)
{
    if (ShowMessage(u"クリアしてもいいですか。", u"確認", MsgButtons::YesNo, MsgIcon::Question) !=
        MsgAnswer::Yes)
        return boxes;
    gChoutenCount = 0;
    // Later slots may keep old values, since AppendVertex zeroes each one as it takes it.
    gChouten[0] = Zahyo{};
    EditorBoxes cleared;
    cleared.wire = std::u16string(1, u'@');
    return cleared;
}

void CommitEditor(const EditorBoxes& boxes)
{
    AssignVertex(boxes);
    gWire = boxes.wire;
    CommitFigure();
}

void CancelEditor(const Figure& opened) { SetCurrentFigure(opened); }
