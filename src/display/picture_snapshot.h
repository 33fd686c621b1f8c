#pragma once

#include "widgets/picture_area.h"

#include <QByteArray>

// What a picture area holds, to be put back pixel for pixel. A picture of up to kKeepListLimit
// drawing primitives is kept as its display list and drawing state (the list's chunks are shared
// with the area and the other snapshots, so this costs little, and outputs stay vectors); a
// bigger one as its pixels, compressed losslessly, with the drawing state. So a snapshot never
// holds more than a small list or one compressed image, however long a run drew.
struct PictureSnapshot {
    static constexpr std::size_t kKeepListLimit = 2048;

    SavedPicture picture; // its list emptied when the pixels are kept instead
    QByteArray pixels; // PNG, when the list was too long to keep
    QByteArray imageHash; // of the 100 % image, to tell whether a command changed it
    bool valid = false;

    // The same pixels and drawing state, however they are kept.
    bool operator==(const PictureSnapshot& other) const;
};

// A null area gives an invalid snapshot, and restoring onto one (or restoring an invalid
// snapshot) does nothing.
PictureSnapshot SavePicture(const PictureArea* area);
void RestorePicture(PictureArea* area, const PictureSnapshot& snapshot);
