#include "core/palette.h"

#include <algorithm>

#include "core/grid.h"

TColor SwatchColor(int row, int column) {
  const int j = column % 4;  // the column within its block
  if (column < 4) return MakeColor(0, 85 * (3 - row), 63 * (4 - j));
  if (column < 8) return MakeColor(85 * (3 - row), 63 * (4 - j), 0);
  return MakeColor(85 * (3 - j), 0, 64 * (3 - row));
}

TPalette PaletteColors() {
  TPalette palette{};
  palette[0] = EmptyColor;
  for (int i = 0; i < SwatchRows; ++i)
    for (int k = 0; k < SwatchColumns; ++k)
      palette[static_cast<std::size_t>(1 + SwatchColumns * i + k)] = SwatchColor(i, k);
  return palette;
}

int PaletteIndexAt(int x, int y) {
  // The paint box is 360 x 90 pixels: every point of it lies on a swatch. The clamp keeps a
  // point on its very edge on the outermost swatch.
  const int column = std::clamp(x / SwatchSize, 0, SwatchColumns - 1);
  const int row = std::clamp(y / SwatchSize, 0, SwatchRows - 1);
  return 1 + column + SwatchColumns * row;
}
