// The points a drag presses between two reported mouse positions: every cell on the way, none
// twice, ending at the reported point.
#include "core/drag_path.h"

#include <gtest/gtest.h>

using Points = std::vector<std::pair<int, int>>;

TEST(DragPath, PressesTheCentreOfEveryCellOnTheWayThenTheEndPoint) {
  struct Case {
    const char* name;
    int x0, y0, x1, y1;
    Points points;
  };
  const Case cases[] = {
      {"within one cell", 3, 4, 20, 25, {{20, 25}}},
      {"along a row", 15, 15, 100, 15, {{45, 15}, {75, 15}, {100, 15}}},
      {"backwards and down", 100, 15, 15, 45, {{75, 15}, {45, 15}, {45, 45}, {15, 45}}},
      {"a diagonal crosses a side cell", 15, 15, 45, 50, {{15, 45}, {45, 50}}},
      {"out above the grid", 15, 15, 15, -40, {{15, -15}, {15, -40}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PressPointsOnTheWay(c.x0, c.y0, c.x1, c.y1, 30, 30), c.points) << c.name;
}
