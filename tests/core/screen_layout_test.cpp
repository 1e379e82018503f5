// Where each screen puts its grids, buttons and pictures: the layout computed from the screen's
// size, the mode, the counts and the kind alone.
#include "core/screen_layout.h"

#include <gtest/gtest.h>

namespace {

TGeometry Screen800(int columns, int rows) {
  TGeometry g = StartupGeometry(800, 600);
  g.ColCount = static_cast<std::uint8_t>(columns);
  g.RowCount = static_cast<std::uint8_t>(rows);
  return g;
}

TEST(ScreenLayout, TheContinueKindPaintsOnOneWideGridOnlyOnTheExerciseScreens) {
  struct Case {
    TAppMode mode;
    bool wide;
  };
  const Case cases[] = {{msStart, true},        {msPainting, true}, {msDone, true},
                        {msDesignRepeat, true}, {msChoose, false},  {msChooseKind, false},
                        {msDesign, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << int{c.mode});
    const TGeometry g = ScreenLayout(Screen800(9, 9), c.mode, ekContinue);
    if (c.wide) {
      // Doubled cells (72) are too tall for nine rows: 39 each, centred.
      EXPECT_EQ(g.CellW, 39);
      EXPECT_EQ(g.PaintLeft, (800 - 9 * 39) / 2);
      EXPECT_EQ(g.TemplateLeft, g.PaintLeft - 30);
    } else {
      EXPECT_EQ(g.CellW, 36);
      EXPECT_EQ(g.TemplateLeft, 46);
      EXPECT_EQ(g.PaintLeft, 46 + 9 * 36 + 60);
    }
    EXPECT_EQ(ScreenLayout(Screen800(9, 9), c.mode, ekMirror).CellW, 36) << "other kinds";
  }
}

TEST(ScreenLayout, TheBottomRowMovesWithTheScreen) {
  const TGeometry start = ScreenLayout(Screen800(11, 11), msStart, ekCopy);
  EXPECT_EQ(start.OpenLeft, 370);

  const TGeometry done = ScreenLayout(Screen800(11, 11), msDone, ekCopy);
  EXPECT_EQ(done.OpenLeft, 270);
  EXPECT_EQ(done.DeleteLeft, 170);
  EXPECT_EQ(done.PrinterLeft, 500);

  for (const TAppMode mode : {msPainting, msDone}) {
    // One picture, the current kind's, in the middle of the row whatever the kind.
    const TGeometry g = ScreenLayout(Screen800(11, 11), mode, ekCopy);
    for (int k = 1; k <= 6; ++k) {
      EXPECT_EQ(g.KindIconLeft[k], 350) << k;
      EXPECT_EQ(g.KindIconTop[k], 500) << k;
    }
  }

  const TGeometry bar = ScreenLayout(Screen800(11, 11), msChooseKind, ekCopy);
  const int lefts[7] = {0, 10, 115, 215, 320, 425, 530};
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(bar.KindIconLeft[k], lefts[k]) << k;
    EXPECT_EQ(bar.KindIconTop[k], 505) << k;
  }
}

TEST(ScreenLayout, TheDesignersColumnStandsLevelWithTheTemplatesLowerEdge) {
  struct Case {
    int count;
    int gridBottom;
  };
  // 11 cells of 30 end at 410; 20 cells of 16 at 400.
  for (const Case& c : {Case{11, 410}, Case{20, 400}}) {
    SCOPED_TRACE(c.count);
    const TGeometry g = ScreenLayout(Screen800(c.count, c.count), msDesign, ekCopy);
    ASSERT_EQ(g.GridTop + g.RowCount * g.CellH, c.gridBottom);
    EXPECT_EQ(g.PaintBoxLeft, 420);
    EXPECT_EQ(g.PaintBoxTop, c.gridBottom - 280);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(g.KindIconLeft[1 + i], 420 + 120 * i);
      EXPECT_EQ(g.KindIconTop[1 + i], c.gridBottom - 70);
      EXPECT_EQ(g.KindIconLeft[4 + i], 420 + 120 * i);
      EXPECT_EQ(g.KindIconTop[4 + i], c.gridBottom + 20);
    }
    // Below the swatches, either side of the current colour's box in the middle (x 600).
    EXPECT_EQ(g.ColorIconLeft, 645);
    EXPECT_EQ(g.PipetteIconLeft, 465);
    EXPECT_EQ(g.ColorIconTop, g.PaintBoxTop + 90 + 15);
    EXPECT_EQ(g.PipetteIconTop, g.ColorIconTop);
  }
}

TEST(ScreenLayout, AnExerciseScreenTakesThePatternsWorkingCounts) {
  TPatternRecord p{};
  TGeometry g = Screen800(5, 5);
  TakeExerciseCounts(g, p);
  EXPECT_EQ(g.ColCount, 11) << "no pattern: an empty 11 x 11 grid";
  EXPECT_EQ(g.RowCount, 11);
  p.Columns = 60;
  p.Rows = 3;
  TakeExerciseCounts(g, p);
  EXPECT_EQ(g.ColCount, WorkingColumns(60));
  EXPECT_EQ(g.RowCount, 3);
}

}  // namespace
