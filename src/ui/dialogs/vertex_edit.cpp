/*
 * Edits the global vertex array in place, keeping the used entries at the front and gChoutenCount
 * in step.
 */
#include "ui/dialogs/vertex_edit.h"

#include "desktop_platform/qt_text.h"
#include "number/number_text.h"

QString VertexEntryText(int i)
{
    const Zahyo& v = gChouten[i];
    return QString(QChar(VertexLetter(i))) + Q(FormatXYZ(v.x, v.y, v.z));
}

bool AppendVertex()
{
    if (gChoutenCount < 0 || gChoutenCount >= MAXCHOUTEN) return false;
    gChouten[gChoutenCount] = Zahyo{};
    ++gChoutenCount;
    return true;
}

void OpenGapAt(int i)
{
    if (i < 0 || i >= gChoutenCount) return;
    // Runs from the end so that no vertex is overwritten before it is copied. The count stays, so
    // the last vertex drops out unless AppendVertex has made room first.
    for (int j = gChoutenCount - 1; j >= i + 1; --j) gChouten[j] = gChouten[j - 1];
    gChouten[i] = Zahyo{};
}

bool DeleteVertex(int i)
{
    if (i < 0 || i >= gChoutenCount) return false;
    for (int j = i; j <= gChoutenCount - 2; ++j) gChouten[j] = gChouten[j + 1];
    --gChoutenCount;
    gChouten[gChoutenCount] = Zahyo{};
    return true;
}
