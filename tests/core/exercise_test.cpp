// The exercise as a model: a press in each phase and on each kind of cell, the release that
// finishes, "Abbrechen" and the clock.
#include "core/exercise.h"

#include <gtest/gtest.h>

#include "core/solution.h"
#include "tests/core/grid_art.h"

namespace {

using P = ExercisePhase;
using R = PressResult;

constexpr TColor kRed = ArtColor('r');
// Adding 10 to the packed value gives a colour the check accepts, and the cases "within the
// tolerance" and "one beyond it" put the check's limit between 10 and 11.
constexpr TColor kNearRed = kRed + 10;  // within the check's tolerance
constexpr TColor kBlue = ArtColor('b');

// The solution of every press case: one row, "r.b0" (red, empty, blue, black).
TGrid Solution() {
  // Every cell but the four of row 0 stays empty, so only those four matter to the presses and to
  // FinishIfComplete.
  TGrid grid = EmptyGrid();
  DrawArt(grid, {"r.b0"});
  return grid;
}

// One row of the table below: the exercise before the press, the press itself, and what the
// outcome, the phase, the counters and the pressed cell must be after it.
struct PressCase {
  const char* what;
  P phase;
  TExerciseKind kind;
  bool check;
  int column;          // of "r.b0"
  TColor cellBefore;   // what the painting holds there
  TColor paintColour;  // what the press paints with
  R result;
  P phaseAfter;
  int right;  // the counters after; both start at 5 (a ready exercise's at 0)
  int errors;
  TColor cellAfter;
};

// Lets googletest name a failing case by its description instead of printing the struct's bytes.
void PrintTo(const PressCase& test, std::ostream* out) {
  *out << test.what;
}

class PressTest : public testing::TestWithParam<PressCase> {};

TEST_P(PressTest, SaysWhatHappenedAndCountsIt) {
  const PressCase& test = GetParam();
  const TGrid solution = Solution();
  TExercise ex;
  ex.Phase = test.phase;
  // A ready exercise keeps the zero counters of a new TExercise. The others start at 5, so a count
  // that goes up, or one that wrongly resets, shows.
  if (test.phase != P::Ready) ex.RightCount = ex.ErrorCount = ex.ElapsedSeconds = 5;
  // Only the pressed cell is prepared; the rest of the painting keeps TExercise's defaults.
  ex.PaintGrid[CellIndex(test.column, 0)] = test.cellBefore;
  const TExerciseRules rules{solution, test.kind, test.check, 4, 1};

  const TPressOutcome out = PressCell(ex, rules, test.paintColour, test.column, 0);

  EXPECT_EQ(out.Result, test.result);
  // Started marks the first press of a Ready exercise whatever its result, as the refused first
  // press shows.
  EXPECT_EQ(out.Started, test.phase == P::Ready);
  EXPECT_EQ(ex.Phase, test.phaseAfter);
  EXPECT_EQ(ex.RightCount, test.right);
  EXPECT_EQ(ex.ErrorCount, test.errors);
  EXPECT_EQ(ex.PaintGrid[CellIndex(test.column, 0)], test.cellAfter);
  // The colour is checked only when the press took it from a continue cell, where it must be that
  // cell's colour.
  if (test.result == R::ColourTaken) {
    EXPECT_EQ(out.Colour, test.cellBefore);
  }
}

// The counts show the rules: a refusal adds an error and an AlreadyPainted press adds nothing. A
// Cancelled exercise still checks and counts, and a Finished one ignores the press and keeps its
// cell.
INSTANTIATE_TEST_SUITE_P(
    Cases, PressTest,
    testing::Values(
        PressCase{"first press starts at 0", P::Ready, ekCopy, true, 0, EmptyColor, kRed,
                  R::Painted, P::Running, 1, 0, kRed},
        PressCase{"a refused first press starts too", P::Ready, ekCopy, true, 0, EmptyColor,
                  kBlue, R::RefusedColour, P::Running, 0, 1, EmptyColor},
        PressCase{"within the tolerance", P::Running, ekCopy, true, 0, EmptyColor, kNearRed,
                  R::Painted, P::Running, 6, 5, kNearRed},
        PressCase{"one beyond it", P::Running, ekCopy, true, 0, EmptyColor, kNearRed + 1,
                  R::RefusedColour, P::Running, 5, 6, EmptyColor},
        PressCase{"empty in the template", P::Running, ekCopy, true, 1, EmptyColor, kRed,
                  R::RefusedEmpty, P::Running, 5, 6, EmptyColor},
        PressCase{"empty paints empty", P::Running, ekCopy, true, 1, EmptyColor, EmptyColor,
                  R::AlreadyPainted, P::Running, 5, 5, EmptyColor},
        PressCase{"black is a colour", P::Running, ekCopy, true, 3, EmptyColor, 0, R::Painted,
                  P::Running, 6, 5, 0},
        PressCase{"black is no empty cell", P::Running, ekCopy, true, 1, EmptyColor, 0,
                  R::RefusedEmpty, P::Running, 5, 6, EmptyColor},
        PressCase{"the same colour again", P::Running, ekCopy, true, 0, kRed, kRed,
                  R::AlreadyPainted, P::Running, 5, 5, kRed},
        PressCase{"unchecked paints anything", P::Running, ekCopy, false, 1, EmptyColor, kBlue,
                  R::Painted, P::Running, 6, 5, kBlue},
        PressCase{"a continue cell gives its colour", P::Running, ekContinue, true, 2, kBlue,
                  kRed, R::ColourTaken, P::Running, 5, 5, kBlue},
        PressCase{"an empty continue cell paints", P::Running, ekContinue, true, 2, EmptyColor,
                  kBlue, R::Painted, P::Running, 6, 5, kBlue},
        PressCase{"cancelled paints on", P::Cancelled, ekCopy, true, 0, EmptyColor, kRed,
                  R::Painted, P::Cancelled, 6, 5, kRed},
        PressCase{"cancelled refuses on", P::Cancelled, ekCopy, true, 0, EmptyColor, kBlue,
                  R::RefusedColour, P::Cancelled, 5, 6, EmptyColor},
        PressCase{"a finished sheet stays", P::Finished, ekCopy, true, 0, kRed, kBlue,
                  R::Ignored, P::Finished, 5, 5, kRed}));

TEST(Exercise, TheRightButtonTakesTheCellsColourAndStartsOnlyAReadyExercise) {
  TExercise ex;
  ex.PaintGrid[CellIndex(2, 0)] = kBlue;
  TPressOutcome out = TakeCellColour(ex, 2, 0);
  EXPECT_TRUE(out.Started);
  EXPECT_EQ(out.Result, R::ColourTaken);
  EXPECT_EQ(out.Colour, kBlue);
  EXPECT_EQ(ex.Phase, P::Running);
  // The exercise already runs, so taking from the empty column 1 starts nothing and hands back
  // EmptyColor; once Finished, a take is ignored.
  out = TakeCellColour(ex, 1, 0);
  EXPECT_FALSE(out.Started);
  EXPECT_EQ(out.Colour, EmptyColor);
  ex.Phase = P::Finished;
  EXPECT_EQ(TakeCellColour(ex, 2, 0).Result, R::Ignored);
}

TEST(Exercise, OnlyAMatchingPaintingOfARunningOrCancelledExerciseFinishes) {
  const TGrid solution = Solution();
  const TExerciseRules rules{solution, ekCopy, true, 4, 1};
  for (const P phase : {P::Ready, P::Running, P::Cancelled, P::Finished}) {
    SCOPED_TRACE(static_cast<int>(phase));
    TExercise ex;
    ex.Phase = phase;
    // This painting differs from the solution only in column 3, empty instead of black, so no
    // phase may finish on it.
    DrawArt(ex.PaintGrid, {"r.b."});
    EXPECT_FALSE(FinishIfComplete(ex, rules));
    EXPECT_EQ(ex.Phase, phase);
    DrawArt(ex.PaintGrid, {"r.b0"});
    // Ready and Finished never finish, even with a matching painting.
    const bool finishes = phase == P::Running || phase == P::Cancelled;
    EXPECT_EQ(FinishIfComplete(ex, rules), finishes);
    EXPECT_EQ(ex.Phase, finishes ? P::Finished : phase);
  }
}

TEST(Exercise, CancellingStopsTheClockOfAnExerciseOnThePaintingScreenOnly) {
  const struct {
    P phase, after;
  } cases[] = {{P::Ready, P::Cancelled},
               {P::Running, P::Cancelled},
               {P::Cancelled, P::Cancelled},
               {P::Finished, P::Finished}};
  for (const auto& test : cases) {
    TExercise ex;
    ex.Phase = test.phase;
    CancelExercise(ex);
    EXPECT_EQ(ex.Phase, test.after);
    // Whatever phase the exercise ends in, its clock no longer runs.
    EXPECT_FALSE(ClockRuns(ex));
  }
}

TEST(Exercise, TheClockCountsOnlyWhileTheExerciseRunsAndWrapsAfter65535) {
  TExercise ex;
  CountSecond(ex);
  EXPECT_EQ(ex.ElapsedSeconds, 0);
  ex.Phase = P::Running;
  // The count after 65535 is 0, as a 16-bit counter wraps.
  ex.ElapsedSeconds = 65535;
  CountSecond(ex);
  EXPECT_EQ(ex.ElapsedSeconds, 0);
  ex.Phase = P::Cancelled;
  CountSecond(ex);
  EXPECT_EQ(ex.ElapsedSeconds, 0);
}

TEST(Exercise, ANewExerciseStartsEmptyOrForContinuingWithItsMotif) {
  TPatternRecord pattern = PatternFromArt({"rb...", "0r..."});
  pattern.RepeatWidth = 2;
  const TExercise copy = NewExercise(pattern, ekCopy, 5, 2);
  EXPECT_EQ(copy.Phase, P::Ready);
  // A copy exercise starts with an empty painting, while a continue exercise begins with the
  // pattern's cells. Here those cells lie within the repeat width of 2 columns, with empty cells
  // beyond.
  EXPECT_EQ(ArtOf(copy.PaintGrid, 5, 2), (Art{".....", "....."}));
  const TExercise cont = NewExercise(pattern, ekContinue, 5, 2);
  EXPECT_EQ(ArtOf(cont.PaintGrid, 5, 2), (Art{"rb...", "0r..."}));
}

}  // namespace
