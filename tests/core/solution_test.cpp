// The expected result of every exercise kind and the small grid operations around it.
#include "core/solution.h"

#include <gtest/gtest.h>

#include "tests/core/grid_art.h"

namespace {

// Every cell is filled with this letter first, so that a cell the call never writes still reads
// 'z' afterwards.
constexpr char Untouched = 'z';

// One worked example: the kind, the repeat width stored before the call, the template as art rows,
// the expected solution, the letter of the expected first colour and the repeat width expected
// after the call.
struct SolutionCase {
  const char* what;
  TExerciseKind kind;
  std::uint8_t repeatWidth;  // as stored before the call
  Art pattern;               // the working area: its width is C, its height R
  Art solution;
  char firstColor;
  std::uint8_t repeatWidthAfter;
};

// gtest prints a parameter through this overload, so a failing case is shown by its description.
void PrintTo(const SolutionCase& test, std::ostream* out) {
  *out << test.what;
}

class ComputeSolutionTest : public testing::TestWithParam<SolutionCase> {};

TEST_P(ComputeSolutionTest, FillsTheWorkingAreaAndFindsTheFirstColour) {
  const SolutionCase& test = GetParam();
  TPatternRecord pattern = PatternFromArt(test.pattern);
  // The width is set after PatternFromArt, so the continue cases start from the stored value they
  // name.
  pattern.RepeatWidth = test.repeatWidth;
  // The working area is the art's size: its width in columns and its row count.
  const int C = pattern.Columns;
  const int R = pattern.Rows;
  TGrid solution;
  solution.fill(ArtColor(Untouched));

  const TColor first = ComputeSolution(pattern, test.kind, C, R, solution);

  EXPECT_EQ(ArtOf(solution, C, R), test.solution);
  EXPECT_EQ(ArtLetter(first), test.firstColor);
  EXPECT_EQ(pattern.RepeatWidth, test.repeatWidthAfter);
  // Outside the C x R area each cell must still read 'z', so the call writes only the working
  // area.
  for (int c = 0; c < MaxColumns; ++c) {
    for (int r = 0; r < MaxRows; ++r) {
      if (c >= C || r >= R) {
        ASSERT_EQ(ArtLetter(solution[CellIndex(c, r)]), Untouched) << "cell " << c << ", " << r;
      }
    }
  }
}

// Traced examples: mirror turns row "cde.f" into "f.edc"; tilt right sends 'a' at the top-left to
// the top-right and 'd' at the bottom-left to the top-left. Continue with width 2 gives each
// column the template column c mod 2, so "abc.." becomes "ababa". In the second continue case row
// 0 of the solution is empty, since 'a' lies in column 2, outside the unit, so the first colour is
// 'b'. With width 0 and no colour in columns 0 to 2, the template stays and the width stays 0.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ComputeSolutionTest,
    testing::Values(SolutionCase{"copy: the first colour is the first in reading order",
                                 ekCopy,
                                 0,
                                 {".....a.....", "b..........", "...........", "...........",
                                  "...........", "...........", "...........", "...........",
                                  "...........", "...........", "..........."},
                                 {".....a.....", "b..........", "...........", "...........",
                                  "...........", "...........", "...........", "...........",
                                  "...........", "...........", "..........."},
                                 'a',
                                 0},
                    SolutionCase{"mirror: left and right swap, the middle column stays",
                                 ekMirror,
                                 0,
                                 {"a...b", ".x...", "cde.f"},
                                 {"b...a", "...x.", "f.edc"},
                                 'a',
                                 0},
                    SolutionCase{"upside down: rows swap, columns keep their place",
                                 ekUpsideDown,
                                 0,
                                 {"...a", "b...", ".c..", "....", "d..."},
                                 {"d...", "....", ".c..", "b...", "...a"},
                                 'a',
                                 0},
                    SolutionCase{"tilt right: top-left goes to the top-right corner",
                                 ekTiltRight,
                                 0,
                                 {"a.b", ".c.", "d.."},
                                 {"d.a", ".c.", "..b"},
                                 'a',
                                 0},
                    SolutionCase{"tilt left: top-left goes to the bottom-left corner",
                                 ekTiltLeft,
                                 0,
                                 {"a.b", ".c.", "d.."},
                                 {"b..", ".c.", "a.d"},
                                 'a',
                                 0},
                    SolutionCase{"continue: only the first W columns repeat",
                                 ekContinue,
                                 2,
                                 {"abc..", "d.e.."},
                                 {"ababa", "d.d.d"},
                                 'a',
                                 2},
                    SolutionCase{"continue: the first colour is read from the solution",
                                 ekContinue,
                                 2,
                                 {"..a..", "b...."},
                                 {".....", "b.b.b"},
                                 'b',
                                 2},
                    SolutionCase{"continue without any colour in the left half keeps the template",
                                 ekContinue,
                                 0,
                                 {"...ab", "....c"},
                                 {"...ab", "....c"},
                                 'a',
                                 0},
                    SolutionCase{"tilt right of a wide area keeps the top-right corner",
                                 ekTiltRight,
                                 0,
                                 {"abcde", "fghij", "klmno"},
                                 {"..kfa", "..lgb", "..mhc"},
                                 'a',
                                 0},
                    SolutionCase{"tilt left of a wide area keeps the bottom-left corner",
                                 ekTiltLeft,
                                 0,
                                 {"abcde", "fghij", "klmno"},
                                 {"chm..", "bgl..", "afk.."},
                                 'a',
                                 0},
                    SolutionCase{"tilt right of a tall area drops the rows that do not fit",
                                 ekTiltRight,
                                 0,
                                 {"abc", "def", "ghi", "jkl", "mno"},
                                 {"gda", "heb", "ifc", "...", "..."},
                                 'a',
                                 0},
                    SolutionCase{"a cell that does not fit is not the first colour",
                                 ekTiltRight,
                                 0,
                                 {"...de", "f....", "....."},
                                 {"...f.", ".....", "....."},
                                 'f',
                                 0},
                    SolutionCase{"black counts as a colour for the first colour",
                                 ekUpsideDown,
                                 0,
                                 {".0a", "..b"},
                                 {"..b", ".0a"},
                                 '0',
                                 0},
                    SolutionCase{"without any colour the first colour stays empty",
                                 ekMirror,
                                 0,
                                 {"...", "..."},
                                 {"...", "..."},
                                 '.',
                                 0},
                    SolutionCase{"a stored kind of 0 is painted as a copy",
                                 static_cast<TExerciseKind>(0),
                                 0,
                                 {"ab.", "..c"},
                                 {"ab.", "..c"},
                                 'a',
                                 0}),
    [](const testing::TestParamInfo<SolutionCase>& info) {
      // gtest allows only letters, digits and underscores in parameter names, so cases are named
      // by index and not by their description.
      return "Case" + std::to_string(info.index);
    });

// In a 5 x 3 area the rotated template covers only part of the cells; those it does not cover must
// be emptied rather than left as they were.
TEST(ComputeSolution, TiltOfAnAreaThatIsNotSquareEmptiesTheCellsItDoesNotFill) {
  TPatternRecord pattern = PatternFromArt({"abcde", "fghij", "klmno"});
  TGrid solution;
  solution.fill(ArtColor(Untouched));
  // The same grid is reused for both kinds, so the second call must also overwrite whatever the
  // first one left.
  for (const TExerciseKind kind : {ekTiltRight, ekTiltLeft}) {
    ComputeSolution(pattern, kind, 5, 3, solution);
    for (const std::string& row : ArtOf(solution, 5, 3)) {
      EXPECT_EQ(row.find(Untouched), std::string::npos) << "kind " << int{kind};
    }
  }
}

// With 21 columns the search reaches column 10, where 'b' stands, so the width is 10 + 1 = 11.
// Columns 11 to 20 then repeat columns 0 to 9.
TEST(ComputeSolution, ContinueStoresTheFoundRepeatWidthAndKeepsIt) {
  // Colours in columns 0 to 10 of a 21-column pattern.
  TPatternRecord pattern = PatternFromArt({"a.........b..........", "c...................."});
  TGrid solution{};
  ComputeSolution(pattern, ekContinue, 21, 2, solution);
  EXPECT_EQ(pattern.RepeatWidth, 11);
  EXPECT_EQ(ArtOf(solution, 21, 1)[0], "a.........ba.........");

  // A width of 1..20 counts as set: it stays even when the pattern no longer ends there.
  pattern.Cells[CellIndex(10, 0)] = EmptyColor;
  // Column 10 is now empty, yet the stored 11 is kept rather than searched again.
  ComputeSolution(pattern, ekContinue, 21, 2, solution);
  EXPECT_EQ(pattern.RepeatWidth, 11);
}

// Columns 19 and 20 are coloured in a 41-column row, so the search finds 20 + 1 = 21, which lies
// above 20.
TEST(ComputeSolution, ContinueRecomputesARepeatWidthAbove20OnEveryCall) {
  TPatternRecord pattern;
  ClearPattern(pattern);
  pattern.Cells[CellIndex(19, 0)] = ArtColor('a');
  pattern.Cells[CellIndex(20, 0)] = ArtColor('b');
  TGrid solution{};
  ComputeSolution(pattern, ekContinue, 41, 1, solution);
  EXPECT_EQ(pattern.RepeatWidth, 21);
  EXPECT_EQ(ArtLetter(solution[CellIndex(20, 0)]), 'b');
  EXPECT_EQ(ArtLetter(solution[CellIndex(40, 0)]), 'a');  // column 40 mod 21 = 19

  // After column 20 is emptied, the width is searched again and drops to 19 + 1 = 20.
  pattern.Cells[CellIndex(20, 0)] = EmptyColor;
  ComputeSolution(pattern, ekContinue, 41, 1, solution);
  EXPECT_EQ(pattern.RepeatWidth, 20);
}

// Every cell gets a colour that changes from cell to cell, so a cell moved to the wrong place
// shows in the comparison.
TEST(ComputeSolution, ArgumentsBeyondTheGridAreClampedToIt) {
  TPatternRecord pattern;
  for (int i = 0; i < GridCellCount; ++i)
    pattern.Cells[i] = ArtColor(static_cast<char>('A' + i % 50));
  // Each kind from ekCopy to ekTiltLeft is run by its number.
  for (int kind = ekCopy; kind <= ekTiltLeft; ++kind) {
    // Each call gets its own copy, since ComputeSolution can store a repeat width in the pattern
    // it is given.
    TPatternRecord clamped = pattern;
    TGrid expected{};
    TGrid actual{};
    ComputeSolution(clamped, static_cast<TExerciseKind>(kind), MaxColumns, MaxRows, expected);
    TPatternRecord beyond = pattern;
    // Counts of 1000 must give exactly what the full grid gives.
    ComputeSolution(beyond, static_cast<TExerciseKind>(kind), 1000, 1000, actual);
    EXPECT_EQ(actual, expected) << "kind " << kind;
    TGrid untouched{};
    // Negative counts must leave a zeroed grid unchanged, whatever the kind.
    ComputeSolution(beyond, static_cast<TExerciseKind>(kind), -5, -5, untouched);
    EXPECT_EQ(untouched, TGrid{}) << "kind " << kind;
  }
}

// One search case: a template, the working area's counts and the width expected back.
struct RepeatWidthCase {
  const char* what;
  Art pattern;
  int columns;
  int rows;
  std::uint8_t expected;
};

void PrintTo(const RepeatWidthCase& test, std::ostream* out) {
  *out << test.what;
}

class FindRepeatWidthTest : public testing::TestWithParam<RepeatWidthCase> {};

// In these cases the search covers columns 0 to C/2 (integer division): both 20 and 21 reach
// column 10, and 5 reaches column 2. Black counts as a colour, and rows at or below the row count
// are ignored.
TEST_P(FindRepeatWidthTest, IsOneMoreThanTheRightmostColouredColumnOfTheLeftHalf) {
  const RepeatWidthCase& test = GetParam();
  const TPatternRecord pattern = PatternFromArt(test.pattern);
  EXPECT_EQ(FindRepeatWidth(pattern, test.columns, test.rows), test.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindRepeatWidthTest,
    testing::Values(
        RepeatWidthCase{"C = 20, motif in columns 0 to 9: column 10 is searched and empty",
                        {"abcdefghij..........", "a........j.........."},
                        20,
                        2,
                        10},
        RepeatWidthCase{"C = 21 searches columns 0 to 10", {"a.........b.........."}, 21, 1, 11},
        RepeatWidthCase{"black is a colour of the motif", {"000..", "0.0.."}, 5, 2, 3},
        RepeatWidthCase{"black beside a colour counts", {"a0...", "....."}, 5, 2, 2},
        RepeatWidthCase{"colours right of the middle do not count", {"...ab", "....c"}, 5, 2, 0},
        RepeatWidthCase{"the lowest row counts", {".....", "..a.."}, 5, 2, 3},
        RepeatWidthCase{"cells below the working area do not count", {".....", "..a.."}, 5, 1, 0}),
    [](const testing::TestParamInfo<RepeatWidthCase>& info) {
      return "Case" + std::to_string(info.index);
    });

// The list runs from an empty area through 40 x 20 to 41 x 21, the grid's full size, and every one
// must read as empty.
TEST(IsPatternEmpty, ACleanPatternIsEmptyForAnyWorkingArea) {
  TPatternRecord pattern;
  ClearPattern(pattern);
  for (const auto& [C, R] : {std::pair{0, 0}, {1, 1}, {5, 5}, {40, 20}, {41, 21}}) {
    EXPECT_TRUE(IsPatternEmpty(pattern, C, R)) << C << " x " << R;
  }
}

// Black (0) at column 4, row 2 makes a 5 x 3 area non-empty; one column or one row fewer leaves it
// outside.
TEST(IsPatternEmpty, OnlyCellsOfTheWorkingAreaCountAndBlackIsAColour) {
  TPatternRecord pattern;
  ClearPattern(pattern);
  pattern.Cells[CellIndex(4, 2)] = 0;
  EXPECT_FALSE(IsPatternEmpty(pattern, 5, 3));
  EXPECT_TRUE(IsPatternEmpty(pattern, 4, 3));
  EXPECT_TRUE(IsPatternEmpty(pattern, 5, 2));
}

// The far corner cell is coloured too, so the clear must reach the whole grid; the kind and the
// repeat width must come through unchanged.
TEST(ClearPattern, EmptiesEveryCellAndKeepsTheOtherFields) {
  TPatternRecord pattern = PatternFromArt({"ab", "cd"}, ekTiltLeft);
  pattern.Cells[CellIndex(40, 20)] = ArtColor('e');
  pattern.RepeatWidth = 7;
  TPatternRecord expected = pattern;
  expected.Cells.fill(EmptyColor);
  ClearPattern(pattern);
  EXPECT_EQ(pattern, expected);
}

// Each cell is checked one by one, so that a single cell left over fails.
TEST(ClearGrid, EmptiesAllCells) {
  TGrid grid{};
  ClearGrid(grid);
  for (const TColor cell : grid) ASSERT_EQ(cell, EmptyColor);
}

// Only the top-left 2 x 2 block is copied, black included; every other cell keeps its 'z'.
TEST(PrefillPaintGrid, CopiesOnlyTheWorkingArea) {
  const TPatternRecord pattern = PatternFromArt({"abc", "d0f", "ghi"});
  TGrid paint;
  paint.fill(ArtColor(Untouched));
  PrefillPaintGrid(pattern, 2, 2, paint);
  EXPECT_EQ(ArtOf(paint, 3, 3), (Art{"abz", "d0z", "zzz"}));
}

// A continue exercise starts from the motif of a pattern laid out for continuing (colours only in
// its first MotifWidth(C) columns), and from the repeating unit alone of any other pattern.
TEST(PrefillPaintGrid, APatternWithColoursRightOfItsMotifStartsFromItsRepeatingUnit) {
  // One pre-fill case: the template, its stored repeat width, the working area, the column count
  // PrefillColumns should return and the painting grid expected after the pre-fill.
  struct Case {
    const char* what;
    Art art;
    int repeat, C, R;
    int columns;
    Art painted;  // the painting grid after the pre-fill, 'z' untouched
  };
  const Case cases[] = {
      {"a continue pattern: its whole motif", {"aba..", "a.a.."}, 2, 5, 2, 5, {"aba..", "a.a.."}},
      {"a motif cell unlike its repeating unit is given empty",
       {"aba..", "a.b.."},
       2,
       5,
       2,
       5,
       {"aba..", "a...."}},
      {"colours right of the motif", {"ab..c", "a.b.."}, 2, 5, 2, 2, {"abzzz", "a.zzz"}},
      {"a unit as wide as the motif", {"abc.d", "....."}, 3, 5, 2, 3, {"abczz", "...zz"}},
      {"no repeat width: all of it", {"ab..c", "a.b.."}, 0, 5, 2, 5, {"ab..c", "a.b.."}},
      {"a repeat width beyond the grid", {"ab..c", "....."}, 7, 5, 2, 5, {"ab..c", "....."}},
      {"colours below the working area do not count",
       {"ab...", ".....", "....c"},
       2,
       5,
       2,
       5,
       {"ab...", ".....", "zzzzz"}},
  };
  // Traced: "ab..c" with width 2 has a colour in column 4, right of the motif, so only the two
  // columns of the unit are copied and the rest stays 'z'. In "a.b.." the 'b' in column 2 differs
  // from column 0 ('a', since 2 mod 2 is 0) and so is given empty.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    TPatternRecord pattern = PatternFromArt(k.art, ekContinue);
    pattern.RepeatWidth = static_cast<std::uint8_t>(k.repeat);
    EXPECT_EQ(PrefillColumns(pattern, k.C, k.R), k.columns);
    TGrid paint;
    paint.fill(ArtColor(Untouched));
    PrefillPaintGrid(pattern, k.C, k.R, paint);
    // The art's own row count is used, so a row below R shows up as untouched 'z'.
    EXPECT_EQ(ArtOf(paint, k.C, static_cast<int>(k.art.size())), k.painted);
  }
  // Counts beyond the grid are held to its 41 columns and 21 rows.
  TPatternRecord wide = PatternFromArt({"a"}, ekContinue);
  // 48 columns are held to the grid's 41.
  EXPECT_EQ(PrefillColumns(wide, 48, 30), MaxColumns);
}

// An odd motif m is stored as 2m - 1 and an even one as 2m: 11 becomes 21 and 6 becomes 12.
// MotifWidth undoes this, and the loop checks the round trip for each motif from 1 to 20.
TEST(ContinueWidth, DoublesTheMotifLessOneForAnOddWidth) {
  for (const auto& [motif, stored] : {std::pair{11, 21}, {10, 20}, {5, 9}, {6, 12}, {20, 40}}) {
    EXPECT_EQ(ContinueWidth(static_cast<std::uint8_t>(motif)), stored) << motif;
    EXPECT_EQ(MotifWidth(static_cast<std::uint8_t>(stored)), motif) << stored;
  }
  for (int m = 1; m <= 20; ++m) {
    EXPECT_EQ(MotifWidth(ContinueWidth(static_cast<std::uint8_t>(m))), m);
  }
}

// A difference of ten in red matches and eleven does not, while a difference of one in green
// fails, so the tolerance is not applied per channel.
TEST(ColorsMatch, ToleratesTenOnThePackedValue) {
  const TColor expected = MakeColor(100, 0, 0);
  EXPECT_TRUE(ColorsMatch(expected, MakeColor(110, 0, 0)));
  EXPECT_TRUE(ColorsMatch(expected, MakeColor(90, 0, 0)));
  EXPECT_FALSE(ColorsMatch(expected, MakeColor(111, 0, 0)));
  EXPECT_FALSE(ColorsMatch(expected, MakeColor(89, 0, 0)));
  EXPECT_FALSE(ColorsMatch(expected, MakeColor(100, 1, 0)));
  // 0xFF000000 and 0 never match, in either order.
  EXPECT_FALSE(ColorsMatch(0xFF000000u, 0));
  EXPECT_FALSE(ColorsMatch(0, 0xFF000000u));
}

// The cells at column 4, row 1 and at column 0, row 2 lie outside the 4 x 2 area, so their black
// is ignored. The cell at column 3, row 1 sits within the tolerance until it moves to 111.
TEST(PaintingMatches, ComparesTheWorkingAreaWithinTheTolerance) {
  TGrid solution;
  solution.fill(MakeColor(100, 0, 0));
  TGrid paint = solution;
  paint[CellIndex(3, 1)] = MakeColor(110, 0, 0);
  paint[CellIndex(4, 1)] = MakeColor(0, 0, 0);  // outside a 4 x 2 area
  paint[CellIndex(0, 2)] = MakeColor(0, 0, 0);
  EXPECT_TRUE(PaintingMatches(solution, paint, 4, 2));
  paint[CellIndex(3, 1)] = MakeColor(111, 0, 0);
  EXPECT_FALSE(PaintingMatches(solution, paint, 4, 2));
  // Widening to 5 columns takes in the black cell at column 4, row 1, which fails the match.
  EXPECT_FALSE(PaintingMatches(solution, paint, 5, 2));
}

}  // namespace
