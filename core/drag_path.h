#pragma once
// The window system merges quick mouse moves, so a drag reports only some of the points it
// passed. This finds every grid cell that the straight way between two reported points
// crosses, so that none is skipped.
#include <utility>
#include <vector>

// Cells (column, row) crossed on the way from (x0, y0) to (x1, y1), in order, without the
// start point's own cell and ending with the end point's cell. Coordinates are pixels relative
// to the grid; cells are cellW x cellH pixels, and cells outside the grid are listed too.
std::vector<std::pair<int, int>> CellsCrossed(int x0, int y0, int x1, int y1, int cellW, int cellH);

// The points a drag from (x0, y0) to (x1, y1) presses, in order: the centre of every cell it
// crosses on the way, then the end point itself (also when it stays inside the start's cell).
std::vector<std::pair<int, int>> PressPointsOnTheWay(int x0, int y0, int x1, int y1, int cellW,
                                                     int cellH);
