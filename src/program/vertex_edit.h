#pragma once

#include "model/figure.h"

#include <string>

// The editor's operations on the current figure's vertex table, apart from its widgets.

// List entry i: VertexLetter(i) + FormatXYZ of vertex i.
std::u16string VertexEntryText(int i);
// Appends vertex (0, 0, 0) when there is room; false at capacity.
bool AppendVertex();
// After an append: moves vertices i … up by one and sets vertex i to (0, 0, 0).
void OpenGapAt(int i);
// Removes vertex i, moving the later ones down; the freed last entry becomes (0, 0, 0).
bool DeleteVertex(int i);

// What the editor's window shows besides its list (whose entries are VertexEntryText of every
// vertex): the list's chosen row (-1 for none), the chosen vertex's letter, its three coordinate
// boxes and the wire box, as typed.
struct EditorBoxes {
    int row = -1;
    std::u16string letter;
    std::u16string x;
    std::u16string y;
    std::u16string z;
    std::u16string wire;

    bool operator==(const EditorBoxes&) const = default;
};

// The editor as it opens on the current figure: nothing chosen, the figure's wire.
EditorBoxes EditorStart();
// The list's entry row chosen (a click also on the chosen one, a key, or the editor's own
// choice): its letter and coordinates by the number-to-text rule. A row outside the list changes
// nothing.
EditorBoxes ChooseVertex(EditorBoxes boxes, int row);
// 代入: the chosen vertex takes the boxes' coordinates, read leniently; nothing without one.
void AssignVertex(const EditorBoxes& boxes);
// 追加: 代入, then a vertex (0, 0, 0) at the end with its letter added to the wire, chosen;
// nothing more at capacity.
EditorBoxes AppendInEditor(EditorBoxes boxes);
// 挿入: a vertex (0, 0, 0) before the chosen one (before A when none is), the later ones moving
// up and the wire getting the last letter, as 追加 does; silent when fewer than two places are
// free.
EditorBoxes InsertInEditor(EditorBoxes boxes);
// 削除: 代入, then the chosen vertex removed, the one before it (or A) chosen, the boxes emptied
// when none is left; nothing without a chosen vertex.
EditorBoxes DeleteInEditor(EditorBoxes boxes);
// クリア: asks "クリアしてもいいですか。"; on はい no vertex is left and the wire is "@".
EditorBoxes ClearInEditor(EditorBoxes boxes);
// ＯＫ and 設定: 代入, then the wire box's text becomes the wire and the figure its saved copy.
void CommitEditor(const EditorBoxes& boxes);
// キャンセル: the figure as it was when the editor opened (opened, its CurrentFigure() then);
// the saved copy stays, so the moves made since the figure was read are kept.
void CancelEditor(const Figure& opened);
