#pragma once

#include "display/picture_snapshot.h"
#include "geometry/exercise.h"
#include "model/figure.h"
#include "scene/figure_render.h"

#include <QStringList>

#include <array>
#include <cstdint>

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
    QString title;

    bool operator==(const ShownFigure&) const = default;
};

// The one ShownFigure: the main window sets it as it reads a figure, a snapshot keeps it, and the
// window shows the one an undo or a redo put back. StartShownFigure: none read yet.
ShownFigure& CurrentShownFigure();
void StartShownFigure();

// Everything a command of the main window can change: the figure and its saved copy, the display
// flags, both pictures with the panel's lines, the figure read last, and the exercise in progress.
struct ProgramSnapshot {
    FigureState figure;
    FigureState saved;
    DisplayFlags flags;
    PictureSnapshot cood;
    PictureSnapshot shiki;
    QStringList panelLines;
    ShownFigure shown;
    Exercise exercise;
    DrawnPositions positions;

    bool operator==(const ProgramSnapshot&) const = default;
};

ProgramSnapshot TakeSnapshot();
void RestoreSnapshot(const ProgramSnapshot& snapshot);
