#pragma once

#include <QChar>
#include <QString>

#include <array>
#include <cstdint>

// A vertex of the figure, in figure units.
struct Zahyo {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

constexpr int MAXCHOUTEN = 45;

// The one current figure and its saved copy. Entries at or beyond the count keep what they last
// held.
extern std::array<Zahyo, MAXCHOUTEN> gChouten;
extern int16_t gChoutenCount;
extern QString gWire;
extern std::array<Zahyo, MAXCHOUTEN> gChoutenSave;
extern int16_t gChoutenCountSave;
extern QString gWireSave;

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

// The one-character name of vertex i: the character with code 65 + i.
QChar VertexLetter(int i);
