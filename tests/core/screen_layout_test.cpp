// Where each screen puts its grids, buttons and pictures: the layout computed from the screen's
// size, the mode, the counts and the kind alone.
#include "core/screen_layout.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// A screen of W x H as start-up lays it out, with a grid of the given counts.
TGeometry ScreenOf(int W, int H, int columns, int rows) {
  TGeometry g = StartupGeometry(W, H);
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
    const TGeometry g = ScreenLayout(ScreenOf(800, 600, 9, 9), c.mode, ekContinue);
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
    EXPECT_EQ(ScreenLayout(ScreenOf(800, 600, 9, 9), c.mode, ekMirror).CellW, 36) << "other kinds";
  }
}

TEST(ScreenLayout, TheBottomRowMovesWithTheScreen) {
  const TGeometry start = ScreenLayout(ScreenOf(800, 600, 11, 11), msStart, ekCopy);
  EXPECT_EQ(start.OpenLeft, 370);

  const TGeometry done = ScreenLayout(ScreenOf(800, 600, 11, 11), msDone, ekCopy);
  EXPECT_EQ(done.OpenLeft, 270);
  EXPECT_EQ(done.DeleteLeft, 170);
  EXPECT_EQ(done.PrinterLeft, 500);

  for (const TAppMode mode : {msPainting, msDone}) {
    // One picture, the current kind's, in the middle of the row whatever the kind.
    const TGeometry g = ScreenLayout(ScreenOf(800, 600, 11, 11), mode, ekCopy);
    for (int k = 1; k <= 6; ++k) {
      EXPECT_EQ(g.KindIconLeft[k], 350) << k;
      EXPECT_EQ(g.KindIconTop[k], 500) << k;
    }
  }

  // The kind step's row begins right of the small mascot (x 5 to 97).
  const TGeometry bar = ScreenLayout(ScreenOf(800, 600, 11, 11), msChooseKind, ekCopy);
  const int lefts[7] = {0, 98, 189, 280, 371, 462, 553};
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(bar.KindIconLeft[k], lefts[k]) << k;
    EXPECT_EQ(bar.KindIconTop[k], 505) << k;
  }
}

TEST(ScreenLayout, TheKindStepsRowStandsBetweenTheSmallMascotAndTheCancelButton) {
  struct Case {
    int W, H;
    std::array<int, 6> lefts;
  };
  const Case cases[] = {
      // Too narrow for the pictures side by side: neighbours share their transparent column.
      {800, 600, {98, 189, 280, 371, 462, 553}},
      // Side by side, the last one as far right as it may stand.
      {810, 600, {98, 190, 282, 374, 466, 558}},
      // The last keeps the row's usual place; the others move closer to it.
      {850, 640, {98, 194, 290, 387, 483, 580}},
      // Wide enough: the row as it always stood, about a hundred apart, ending 23 pixels left of
      // the cancel button.
      {888, 600, {98, 203, 303, 408, 513, 618}},
      {1024, 768, {234, 339, 439, 544, 649, 754}},
      {1366, 768, {576, 681, 781, 886, 991, 1096}},
      {1920, 1080, {1130, 1235, 1335, 1440, 1545, 1650}},
  };
  const int mascotRight = kSmallMascotLeft + kSmallMascotWidth;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.W << " x " << c.H);
    const TGeometry g = ScreenLayout(StartupGeometry(c.W, c.H), msChooseKind, ekCopy);
    for (int k = 1; k <= 6; ++k) {
      SCOPED_TRACE(testing::Message() << "kind " << k);
      EXPECT_EQ(g.KindIconLeft[k], c.lefts[static_cast<std::size_t>(k - 1)]);
      EXPECT_EQ(g.KindIconTop[k], g.ButtonTop);
    }
    EXPECT_GE(g.KindIconLeft[1], mascotRight) << "clear of the mascot";
    EXPECT_LE(g.KindIconLeft[6] + kKindPictureWidth, g.EscLeft) << "clear of the cancel button";
    for (int k = 2; k <= 6; ++k)
      EXPECT_GE(g.KindIconLeft[k] - g.KindIconLeft[k - 1], kKindPictureWidth - 1)
          << "in order, overlapping their neighbours by one column at most, kind " << k;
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
    const TGeometry g = ScreenLayout(ScreenOf(800, 600, c.count, c.count), msDesign, ekCopy);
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

TEST(ScreenLayout, OnAWideScreenTheDesignersColumnRisesLevelWithTheTemplatesUpperEdge) {
  struct Case {
    int W, H, count;
    int templateBottom;  // where the template's cells end
    int base;            // the line the column is laid out from
    int paintBoxLeft;
  };
  const Case cases[] = {
      // The template ends above the column's usual line: the column hangs from its lower edge.
      {800, 600, 5, 410, 410, 420},
      {800, 600, 20, 400, 400, 420},
      {1024, 768, 5, 550, 550, 588},
      {1024, 768, 6, 548, 548, 588},
      // The template reaches lower: the column's heading (440 above the line) stands at the
      // template's upper edge, 110.
      {1024, 768, 7, 551, 550, 588},
      {1366, 768, 5, 600, 550, 844},
      {1366, 768, 11, 594, 550, 844},
      {1920, 1080, 5, 915, 550, 1260},
      {1920, 1080, 20, 910, 550, 1260},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.W << " x " << c.H << ", " << c.count << " cells");
    const TGeometry g = ScreenLayout(ScreenOf(c.W, c.H, c.count, c.count), msDesign, ekCopy);
    ASSERT_EQ(g.GridTop + g.RowCount * g.CellH, c.templateBottom);
    EXPECT_EQ(DesignColumnBase(g), c.base);
    if (c.base < c.templateBottom) {
      EXPECT_EQ(c.base - 440, g.GridTop);
    }
    // The pieces keep their distances to each other and to the line.
    EXPECT_EQ(g.PaintBoxLeft, c.paintBoxLeft);
    EXPECT_EQ(g.PaintBoxTop, c.base - 280);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(g.KindIconLeft[1 + i], c.paintBoxLeft + 120 * i);
      EXPECT_EQ(g.KindIconTop[1 + i], c.base - 70);
      EXPECT_EQ(g.KindIconLeft[4 + i], c.paintBoxLeft + 120 * i);
      EXPECT_EQ(g.KindIconTop[4 + i], c.base + 20);
    }
    EXPECT_EQ(g.ColorIconTop, g.PaintBoxTop + 90 + 15);
    EXPECT_EQ(g.PipetteIconTop, g.ColorIconTop);
    // The kind panel's lower captions (55 below its pictures, under 20 high) end above the
    // button row.
    EXPECT_LE(g.KindIconTop[4] + 55 + 20, g.ButtonTop);
  }
}

TEST(ScreenLayout, ADesignFewerRowsHighThanWideKeepsItsColumnOnTheScreen) {
  // A continue pattern's motif is drawn as wide as it is and as many rows high as the pattern
  // has: 5 x 3 cells of 66 end at 278 on 800 x 600, where a column laid out from the template's
  // lower edge would put the size bar 87 above the window. The column stands as beside a square
  // template of the same width. A motif of 3 x 9 ends at 431, lower than the column may stand
  // above the button row.
  struct Case {
    int W, H, columns, rows;
    int base;
  };
  for (const Case& c : {Case{800, 600, 5, 3, 410}, Case{1024, 768, 5, 3, 550},
                        Case{1920, 1080, 20, 5, 550}, Case{800, 600, 3, 9, 410}}) {
    SCOPED_TRACE(testing::Message() << c.W << " x " << c.H << ", " << c.columns << " x "
                                    << c.rows);
    const TGeometry g = ScreenLayout(ScreenOf(c.W, c.H, c.columns, c.rows), msDesign, ekContinue);
    EXPECT_EQ(DesignColumnBase(g), c.base);
    EXPECT_GE(c.base - 365, 0) << "the size bar on the screen";
    EXPECT_EQ(g.PaintBoxTop, c.base - 280);
    EXPECT_LE(g.KindIconTop[4] + 55 + 20, g.ButtonTop);
  }
}

TEST(ScreenLayout, TheDesignersHeadingStandsAtTheColumnsHeadOrAboveTheTemplatesNameLine) {
  struct Case {
    int W, H, count;
    TDesignHeading heading;
  };
  const Case cases[] = {
      // The column's first line stands 20 (11 cells) or 10 (20 cells) from the top: the heading
      // stands 30 above the name line (at 40), at the template's left edge.
      {800, 600, 11, {40, 10, false}},
      {800, 600, 7, {41, 10, false}},
      {800, 600, 20, {50, 10, false}},
      // 50 above the first line, where that lies on the screen: at its top, or at the template's
      // upper edge.
      {800, 768, 11, {420, 0, true}},
      {800, 768, 7, {41, 40, false}},
      {1024, 768, 5, {588, 110, true}},
      {1024, 768, 12, {588, 102, true}},
      {1366, 768, 5, {844, 110, true}},
      {1920, 1080, 5, {1260, 110, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.W << " x " << c.H << ", " << c.count << " cells");
    const TGeometry g = ScreenLayout(ScreenOf(c.W, c.H, c.count, c.count), msDesign, ekCopy);
    const TDesignHeading heading = DesignHeadingPlace(g);
    EXPECT_EQ(heading.Left, c.heading.Left);
    EXPECT_EQ(heading.Top, c.heading.Top);
    EXPECT_EQ(heading.InColumn, c.heading.InColumn);
    EXPECT_GE(heading.Top, 0) << "on the screen";
    if (heading.InColumn) {
      EXPECT_EQ(heading.Top, DesignColumnBase(g) - 440);
    } else {
      EXPECT_EQ(heading.Top, g.CounterTop - 30) << "above the name line";
    }
  }
}

TEST(ScreenLayout, AnExerciseScreenTakesThePatternsWorkingCounts) {
  TPatternRecord p{};
  TGeometry g = ScreenOf(800, 600, 5, 5);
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
