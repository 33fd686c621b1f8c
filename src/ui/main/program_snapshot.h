#pragma once

#include "display/picture_snapshot.h"
#include "model/figure.h"

#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

// Everything a command of the main window can change: the figure and its saved copy, the display
// mode and names flag, both pictures with the panel's lines, and the figure list's selection.
struct ProgramSnapshot {
    std::array<Zahyo, MAXCHOUTEN> vertices{};
    int16_t count = 0;
    QString wire;
    std::array<Zahyo, MAXCHOUTEN> savedVertices{};
    int16_t savedCount = 0;
    QString savedWire;
    int16_t dim = 3;
    int16_t showNames = 0;
    PictureSnapshot cood;
    PictureSnapshot shiki;
    QStringList panelLines;
    int listRow = -1;
    QString title;

    // Bit for bit: the floats are compared as stored, so -0 and 0 differ.
    bool SameAs(const ProgramSnapshot& other) const;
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
