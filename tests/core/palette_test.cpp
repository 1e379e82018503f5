// The paint box's 36 swatches: the colour table and which swatch a point of the box lies on.
#include "core/palette.h"

#include <gtest/gtest.h>

#include "core/grid.h"

TEST(Palette, SwatchTableMatchesItsThreeBlocks) {
  struct Case {
    int row, column;
    TColor color;
  };
  const Case cases[] = {
      {0, 0, MakeColor(0, 255, 252)}, {0, 3, MakeColor(0, 255, 63)},
      {1, 1, MakeColor(0, 170, 189)}, {2, 3, MakeColor(0, 85, 63)},
      {0, 4, MakeColor(255, 252, 0)}, {1, 6, MakeColor(170, 126, 0)},
      {2, 7, MakeColor(85, 63, 0)},   {0, 8, MakeColor(255, 0, 192)},
      {0, 11, MakeColor(0, 0, 192)},  {1, 9, MakeColor(170, 0, 128)},
      {2, 8, MakeColor(255, 0, 64)},  {2, 11, MakeColor(0, 0, 64)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SwatchColor(c.row, c.column), c.color) << "row " << c.row << ", column " << c.column;
}

TEST(Palette, EntriesAreEmptyThenTheSwatchesRowByRow) {
  const TPalette palette = PaletteColors();
  EXPECT_EQ(palette[0], EmptyColor);
  for (int i = 0; i < SwatchRows; ++i)
    for (int k = 0; k < SwatchColumns; ++k)
      EXPECT_EQ(palette[static_cast<std::size_t>(1 + 12 * i + k)], SwatchColor(i, k));
}

TEST(Palette, PointsOfTheBoxLieOnTheirSwatch) {
  struct Case {
    int x, y, index;
  };
  // Corners of the box, a swatch border, and points a held button can report outside the box.
  const Case cases[] = {{0, 0, 1},     {29, 29, 1}, {30, 0, 2},     {359, 89, 36},
                        {240, 60, 33}, {-5, -5, 1}, {400, 200, 36}, {359, 0, 12}};
  for (const Case& c : cases)
    EXPECT_EQ(PaletteIndexAt(c.x, c.y), c.index) << "at (" << c.x << ", " << c.y << ")";
  EXPECT_EQ(PaletteColors()[33], MakeColor(255, 0, 64));  // the colour the program starts with
}
