#pragma once

#include "geometry/exercise.h"
#include "model/figure.h"
#include "scene/figure_render.h"
#include "scene/scene_host.h"

#include <cstdint>
#include <string>
#include <vector>

// A figure as the model holds it: vertices, count and wire.
using FigureState = Figure;

// The display mode (2 or 3) and the vertex names flag.
struct DisplayFlags {
    int16_t dim = 3;
    int16_t showNames = 0;

    bool operator==(const DisplayFlags&) const = default;
};

// The figure read last: its entry in the main window's list (-1 for none, and kept when a file is
// read) and its title (the entry's, or the file's name).
struct ShownFigure {
    int listRow = -1;
    std::u16string title;

    bool operator==(const ShownFigure&) const = default;
};

// The one ShownFigure: the main window sets it as it reads a figure, a snapshot keeps it, and the
// window shows the one an undo or a redo put back. StartShownFigure: none read yet.
ShownFigure& CurrentShownFigure();
void StartShownFigure();

// Everything a command of the main window can change: the figure and its saved copy, the display
// flags, both pictures (as the front end keeps them) with the panel's lines and the scene's notes
// on the coordinate area, the figure read last, and the exercise in progress.
struct ProgramSnapshot {
    FigureState figure;
    FigureState saved;
    DisplayFlags flags;
    PictureKeep cood;
    PictureKeep shiki;
    std::vector<std::u16string> panelLines;
    ShownFigure shown;
    Exercise exercise;
    DrawnPositions positions;
    PictureNotes coodNotes;
    Affine movesSinceRead;

    // The pictures compare by what they show.
    bool operator==(const ProgramSnapshot& other) const;
};

ProgramSnapshot TakeSnapshot();
void RestoreSnapshot(const ProgramSnapshot& snapshot);
