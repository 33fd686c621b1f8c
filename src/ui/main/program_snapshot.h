#pragma once

#include "display/picture_snapshot.h"
#include "geometry/exercise.h"
#include "model/figure.h"
#include "scene/figure_render.h"

#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

// A figure as the model holds it: vertices, count and wire.
using FigureState = Figure;

// The display mode (2 or 3) and the vertex names flag.
struct DisplayFlags {
    int16_t dim = 3;
    int16_t showNames = 0;

    bool operator==(const DisplayFlags&) const = default;
};

// Everything a command of the main window can change: the figure and its saved copy, the display
// flags, both pictures with the panel's lines, the figure list's selection with the title of
// the figure read last, and the exercise in progress.
struct ProgramSnapshot {
    FigureState figure;
    FigureState saved;
    DisplayFlags flags;
    PictureSnapshot cood;
    PictureSnapshot shiki;
    QStringList panelLines;
    int listRow = -1;
    QString title;
    Exercise exercise;
    DrawnPositions positions;

    bool operator==(const ProgramSnapshot&) const = default;
};

ProgramSnapshot TakeSnapshot();
void RestoreSnapshot(const ProgramSnapshot& snapshot);

// The main window's part: reading its list selection and the title of the figure read last, and
// showing a restored state on its list and option buttons without running their handlers.
struct SnapshotView {
    std::function<int()> listRow;
    std::function<QString()> title;
    std::function<void(const ProgramSnapshot&)> show;
};
void SetSnapshotView(SnapshotView view);
