/*
 * Walks the straight line between two reported mouse points through a grid of cells. It steps one
 * column or one row at a time, at whichever border the line meets first. PressPointsOnTheWay turns
 * those cells into the points that the painting presses.
 */
#include "core/drag_path.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

int FloorDiv(int a, int b) {
  // Rounds towards minus infinity, so pixel -1 lies in cell -1 and not in cell 0 as plain division
  // would give: FloorDiv(-1, 16) is -(16 / 16) = -1.
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}  // namespace

std::vector<std::pair<int, int>> CellsCrossed(int x0, int y0, int x1, int y1, int cellW,
                                              int cellH) {
  std::vector<std::pair<int, int>> cells;
  if (cellW <= 0 || cellH <= 0) return cells;
  int c = FloorDiv(x0, cellW), r = FloorDiv(y0, cellH);
  const int cEnd = FloorDiv(x1, cellW), rEnd = FloorDiv(y1, cellH);
  const double dx = x1 - x0, dy = y1 - y0;
  const int stepC = dx > 0 ? 1 : dx < 0 ? -1 : 0;
  const int stepR = dy > 0 ? 1 : dy < 0 ? -1 : 0;
  constexpr double inf = std::numeric_limits<double>::infinity();
  // Parameter t along the way (0..1) at which the next column or row border is crossed.
  double tNextC = stepC == 0 ? inf : ((stepC > 0 ? (c + 1) * cellW : c * cellW) - x0) / dx;
  double tNextR = stepR == 0 ? inf : ((stepR > 0 ? (r + 1) * cellH : r * cellH) - y0) / dy;
  const double tStepC = stepC == 0 ? inf : cellW / std::abs(dx);
  const double tStepR = stepR == 0 ? inf : cellH / std::abs(dy);
  // Each step crosses one border, so a line through a cell corner takes two steps, and on equal t
  // the row moves first. From (5, 5) to (40, 5) with 16-pixel cells there are 2 steps, to the
  // cells (1, 0) and (2, 0).
  const int steps = std::abs(cEnd - c) + std::abs(rEnd - r);
  cells.reserve(static_cast<std::size_t>(steps));
  for (int i = 0; i < steps; ++i) {
    // Once one axis has reached its end, only the other one moves on.
    const bool moveColumn = r == rEnd || (c != cEnd && tNextC < tNextR);
    if (moveColumn) {
      c += stepC;
      tNextC += tStepC;
    } else {
      r += stepR;
      tNextR += tStepR;
    }
    cells.emplace_back(c, r);
  }
  return cells;
}

std::vector<std::pair<int, int>> PressPointsOnTheWay(int x0, int y0, int x1, int y1, int cellW,
                                                     int cellH) {
  std::vector<std::pair<int, int>> points = CellsCrossed(x0, y0, x1, y1, cellW, cellH);
  if (points.empty()) return {{x1, y1}};
  for (auto& [x, y] : points) {
    x = x * cellW + cellW / 2;
    y = y * cellH + cellH / 2;
  }
  // The last cell's centre gives way to the exact end point. For the example above the points are
  // (24, 8) and (40, 5).
  points.back() = {x1, y1};
  return points;
}
