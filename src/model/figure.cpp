/*
 * Keeps the current figure and its saved copy as global state and moves data between them.
 * CommitFigure saves, the Revert functions restore, and the Figure functions carry either one in
 * or out as a whole value. A count may be out of range, so loops and copies over the used vertices
 * bound it first.
 */
#include "model/figure.h"

#include <algorithm>
#include <cstring>

std::array<Zahyo, MAXCHOUTEN> gChouten{};
int16_t gChoutenCount = 0;
std::u16string gWire;
std::array<Zahyo, MAXCHOUTEN> gChoutenSave{};
int16_t gChoutenCountSave = 0;
std::u16string gWireSave;

namespace {
int InUse(int16_t count) { return std::clamp<int>(count, 0, MAXCHOUTEN); }
} // namespace

void StartFigureState()
{
    gChouten.fill(Zahyo{});
    gChoutenSave.fill(Zahyo{});
    gChoutenCount = 0;
    gChoutenCountSave = 0;
    gWire.clear();
    gWireSave.clear();
}

void CommitFigure()
{
    const int n = InUse(gChoutenCount);
    std::copy_n(gChouten.begin(), n, gChoutenSave.begin());
    gChoutenCountSave = static_cast<int16_t>(n);
    gWireSave = gWire;
}

void RevertVertices()
{
    const int n = InUse(gChoutenCount);
    std::copy_n(gChoutenSave.begin(), n, gChouten.begin());
}

void RevertFigure()
{
    // The count comes before RevertVertices, which copies only as many vertices as the current
    // count: with 3 current and 5 saved, calling it first would leave two unrestored.
    gChoutenCount = static_cast<int16_t>(InUse(gChoutenCountSave));
    gWire = gWireSave;
    RevertVertices();
}

int VerticesInUse() { return std::clamp<int>(gChoutenCount, 0, MAXCHOUTEN); }

char16_t VertexLetter(int i) { return char16_t(65 + std::clamp(i, 0, MAXCHOUTEN - 1)); }

// Leftover entries beyond the count take part too, so two figures that look alike can differ.
bool Figure::operator==(const Figure& o) const
{
    return std::memcmp(vertices.data(), o.vertices.data(), sizeof(Zahyo) * MAXCHOUTEN) == 0 &&
           count == o.count && wire == o.wire;
}

Figure CurrentFigure() { return {gChouten, gChoutenCount, gWire}; }

Figure SavedFigure() { return {gChoutenSave, gChoutenCountSave, gWireSave}; }

void SetCurrentFigure(const Figure& f)
{
    gChouten = f.vertices;
    gChoutenCount = f.count;
    gWire = f.wire;
}

void SetSavedFigure(const Figure& f)
{
    gChoutenSave = f.vertices;
    gChoutenCountSave = f.count;
    gWireSave = f.wire;
}

bool FigureIsFlat()
{
    for (int i = 0; i < VerticesInUse(); ++i)
        if (gChouten[i].z != 0.0f) return false;
    return true;
}
