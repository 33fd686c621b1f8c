#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's icons are SVG. The sizes shown at 100 % were drawn when the program was built
// (":/icons/rendered/NAME-SIDE.argb"), so that start-up draws no SVG and loads no SVG renderer;
// every other size, and every size on a scaled screen, is drawn from the SVG itself.

// The icon at side x side pixels.
QPixmap IconPixmap(const QString& svgResource, int side);
// The icon for a window: its renders made at build time, or the SVG itself when it has none.
QIcon WindowIcon(const QString& svgResource);
// The sizes a window icon is rendered at when the program is built.
inline constexpr int kWindowIconSides[] = {16, 32, 64, 128};
