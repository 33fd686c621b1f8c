#pragma once

#include <QByteArray>
#include <QRgb>

class PictureArea;

// What a picture area holds, to be put back pixel for pixel: its image, kept losslessly
// compressed so that a long history stays small, and its drawing state.
struct PictureSnapshot {
    QByteArray image;
    double x = 0, y = 0;
    QRgb fore = 0, fill = 0;
    bool fillSolid = false;
    int lineStyle = 0;

    bool operator==(const PictureSnapshot&) const = default;
};

// A null area gives an empty snapshot, and restoring onto one does nothing.
PictureSnapshot SavePicture(const PictureArea* area);
void RestorePicture(PictureArea* area, const PictureSnapshot& snapshot);
