#pragma once
// The 36 fixed colours of the designer's paint box: three blocks of four columns and three rows.
#include <array>

#include "core/color.h"

constexpr int SwatchRows = 3;
constexpr int SwatchColumns = 12;
constexpr int SwatchSize = 30;  // swatches lie this many pixels apart

// Entry 0 is EmptyColor; entry 1 + 12 * row + column is the swatch in that row (0 top) and
// column (0 left).
using TPalette = std::array<TColor, 1 + SwatchRows * SwatchColumns>;

TColor SwatchColor(int row, int column);
TPalette PaletteColors();

// The palette entry under a point (x, y) of the paint box, relative to its top-left corner.
int PaletteIndexAt(int x, int y);
