#include "program/vertex_edit.h"

#include "number/number_text.h"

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

void OpenGapAt(int i)
{
    if (i < 0 || i >= gChoutenCount) return;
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
