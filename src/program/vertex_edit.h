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
