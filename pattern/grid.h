#pragma once
// A grid of 41 columns by 21 rows of packed colours, stored column by column:
// the cell of column c and row r has the index c * 21 + r.
#include <array>

#include "platform/color.h"

constexpr int MaxColumns = 41;
constexpr int MaxRows = 21;
constexpr int GridCellCount = MaxColumns * MaxRows;  // 861

// The value of an empty cell in every grid: (245, 245, 245).
constexpr TColor EmptyColor = MakeColor(245, 245, 245);

using TGrid = std::array<TColor, GridCellCount>;

constexpr int CellIndex(int column, int row) {
  return column * MaxRows + row;
}
