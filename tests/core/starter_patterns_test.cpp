// The starter set that ships in Reihen/: every pattern loads, has the size its kind needs, and
// its exercise can be painted to the end.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <map>
#include <set>

#include "core/kinds.h"
#include "core/solution.h"
#include "pattern/pattern_storage.h"

namespace {

QFileInfoList StarterFiles() {
  return QDir(QStringLiteral(ZIMBALU_STARTER_PATTERNS_DIR)).entryInfoList(QDir::Files, QDir::Name);
}

// The colours a child can take from the template: a cell holding 0 gives the empty colour.
std::set<TColor> TemplateColors(const TPatternRecord& pattern) {
  std::set<TColor> colors;
  for (int c = 0; c < pattern.Columns; ++c) {
    for (int r = 0; r < pattern.Rows; ++r) {
      const TColor cell = pattern.Cells[CellIndex(c, r)];
      colors.insert(cell == 0 ? EmptyColor : cell);
    }
  }
  return colors;
}

// Paints the exercise as a child can: starting from the empty painting grid (a continue exercise
// from the motif, whose cells cannot be painted over), every cell that differs from the solution
// is painted with the solution's colour if that colour can be taken from the template.
TGrid PaintLikeAChild(const TPatternRecord& pattern, const TGrid& solution) {
  const int C = pattern.Columns;
  const int R = pattern.Rows;
  const bool continues = pattern.Kind == ekContinue;
  const std::set<TColor> colors = TemplateColors(pattern);
  TGrid paint;
  ClearGrid(paint);
  if (continues) PrefillPaintGrid(pattern, C, R, paint);
  for (int c = 0; c < C; ++c) {
    for (int r = 0; r < R; ++r) {
      TColor& cell = paint[CellIndex(c, r)];
      const TColor wanted = solution[CellIndex(c, r)];
      if (continues && cell != EmptyColor) continue;
      if (colors.count(wanted) > 0) cell = wanted;
    }
  }
  return paint;
}

void ExpectStrongDistinctColors(const TPatternRecord& pattern) {
  const std::set<TColor> colors = TemplateColors(pattern);
  for (const TColor color : colors) {
    if (color == EmptyColor) continue;
    EXPECT_FALSE(ColorsMatch(color, EmptyColor)) << color;
    for (const TColor other : colors) {
      if (other != color) {
        EXPECT_FALSE(ColorsMatch(color, other)) << color << " " << other;
      }
    }
  }
}

void ExpectSizeOfItsKind(const TPatternRecord& pattern) {
  EXPECT_GE(pattern.Rows, 5);
  EXPECT_LE(pattern.Rows, 20);
  if (pattern.Kind == ekContinue) {
    EXPECT_EQ(pattern.Columns, ContinueWidth(pattern.Rows));
    EXPECT_GE(pattern.RepeatWidth, 1);
    EXPECT_LE(pattern.RepeatWidth, pattern.Columns / 2);
    // The motif lies in the left columns; the child paints on into the empty ones.
    for (int c = MotifWidth(pattern.Columns); c < pattern.Columns; ++c) {
      for (int r = 0; r < pattern.Rows; ++r) {
        EXPECT_EQ(pattern.Cells[CellIndex(c, r)], EmptyColor) << c << ", " << r;
      }
    }
  } else {
    EXPECT_EQ(pattern.Columns, pattern.Rows);
  }
}

TEST(StarterPatterns, EveryPatternCanBePaintedInItsOwnKind) {
  std::map<int, int> perKind;
  for (const QFileInfo& file : StarterFiles()) {
    SCOPED_TRACE(file.fileName().toStdString());
    const std::optional<TPatternRecord> loaded = ReadPatternFile(file.filePath());
    ASSERT_TRUE(loaded.has_value());
    TPatternRecord pattern = *loaded;
    const auto kind = static_cast<TExerciseKind>(pattern.Kind);
    ++perKind[kind];
    EXPECT_EQ("." + file.suffix().toStdString(), PatternExtension(kind));
    EXPECT_EQ(pattern.CheckPainting, 1);
    EXPECT_EQ(pattern.Reserved3, 0);
    EXPECT_EQ(pattern.Reserved3450, (std::array<std::uint8_t, 2>{0, 0}));
    ExpectSizeOfItsKind(pattern);
    ExpectStrongDistinctColors(pattern);

    TGrid solution;
    ClearGrid(solution);
    const TColor first = ComputeSolution(pattern, kind, pattern.Columns, pattern.Rows, solution);
    EXPECT_NE(first, EmptyColor) << "the solution is empty";
    const TGrid paint = PaintLikeAChild(pattern, solution);
    EXPECT_TRUE(PaintingMatches(solution, paint, pattern.Columns, pattern.Rows));
  }
  for (int kind = ekCopy; kind <= ekTiltLeft; ++kind) {
    EXPECT_GE(perKind[kind], 4) << "patterns of kind " << kind;
  }
}

}  // namespace
