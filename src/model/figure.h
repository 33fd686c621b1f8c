#pragma once

#include <array>
#include <cstdint>
#include <string>

// A vertex of the figure, in figure units.
struct Zahyo {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // By value (-0 equals 0); a figure and a snapshot compare their vertices bit for bit.
    bool operator==(const Zahyo&) const = default;
};

constexpr int MAXCHOUTEN = 45;

// A figure as a value: its vertex table (entries at or beyond the count as they were left), the
// count and the wire text. Compared bit for bit, so -0 and 0 differ, as a snapshot must.
struct Figure {
    std::array<Zahyo, MAXCHOUTEN> vertices{};
    int16_t count = 0;
    std::u16string wire;

    bool operator==(const Figure& other) const;
};

// The current figure and its saved copy as values.
Figure CurrentFigure();
Figure SavedFigure();
void SetCurrentFigure(const Figure& f);
void SetSavedFigure(const Figure& f);

// The one current figure and its saved copy. Entries at or beyond the count keep what they last
// held.
extern std::array<Zahyo, MAXCHOUTEN> gChouten;
extern int16_t gChoutenCount;
extern std::u16string gWire;
extern std::array<Zahyo, MAXCHOUTEN> gChoutenSave;
extern int16_t gChoutenCountSave;
extern std::u16string gWireSave;

// How many entries of gChouten the figure uses: gChoutenCount bounded to 0..MAXCHOUTEN.
int VerticesInUse();

// The state at program start: an empty figure, every table entry zero.
void StartFigureState();

// Saved copy := current figure.
void CommitFigure();
// Current vertices := saved vertices; count and wire stay.
void RevertVertices();
// Count, wire and vertices := the saved copy.
void RevertFigure();

// Every vertex in use lies in the plane z = 0 (true for a figure of none): shown in 2D.
bool FigureIsFlat();
// The one-character name of vertex i: the character with code 65 + i.
char16_t VertexLetter(int i);
