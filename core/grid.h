#pragma once
// A grid of 41 columns by 21 rows of packed colours, stored column by column:
// the cell of column c and row r has the index c * 21 + r.
#include <algorithm>
#include <array>

#include "core/color.h"

constexpr int MaxColumns = 41;
constexpr int MaxRows = 21;
constexpr int GridCellCount = MaxColumns * MaxRows;  // 861

// The value of an empty cell in every grid: (245, 245, 245).
constexpr TColor EmptyColor = MakeColor(245, 245, 245);

using TGrid = std::array<TColor, GridCellCount>;

// A grid of empty cells.
constexpr TGrid EmptyGrid() {
  TGrid grid{};
  grid.fill(EmptyColor);
  return grid;
}

constexpr int CellIndex(int column, int row) {
  return column * MaxRows + row;
}

// A column or row count as far as the grids hold it. Every loop over a working area bounds its
// counts with these, so no count can make it read or write outside the 41 x 21 cells.
constexpr int WorkingColumns(int columns) {
  return std::clamp(columns, 0, MaxColumns);
}
constexpr int WorkingRows(int rows) {
  return std::clamp(rows, 0, MaxRows);
}
