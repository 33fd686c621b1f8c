#pragma once

#include <QRgb>

// The classic 16-colour palette; n is taken modulo 16.
QRgb PaletteColor(int n);
