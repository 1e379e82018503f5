/*
 * Moves an exercise through its phases. NewExercise makes it Ready, and the first PressCell or
 * TakeCellColour makes it Running. FinishIfComplete sets Finished, and CancelExercise sets
 * Cancelled. Each function changes only the TExercise it is given and reads the rules without
 * changing them.
 */
#include "core/exercise.h"

#include "core/solution.h"

TGrid StartingPainting(const TPatternRecord& pattern, TExerciseKind kind, int C, int R) {
  TGrid painting = EmptyGrid();
  if (kind == ekContinue) PrefillPaintGrid(pattern, C, R, painting);
  return painting;
}

TExercise NewExercise(const TPatternRecord& pattern, TExerciseKind kind, int C, int R) {
  TExercise ex;
  ex.PaintGrid = StartingPainting(pattern, kind, C, R);
  return ex;
}

namespace {

// A press on a ready exercise is its first: the clock starts, the counters start at 0.
bool StartOnFirstPress(TExercise& ex) {
  if (ex.Phase != ExercisePhase::Ready) return false;
  ex.Phase = ExercisePhase::Running;
  ex.RightCount = 0;
  ex.ErrorCount = 0;
  ex.ElapsedSeconds = 0;
  return true;
}

}  // namespace

TPressOutcome PressCell(TExercise& ex, const TExerciseRules& rules, TColor paintColor, int c,
                        int r) {
  TPressOutcome out;
  // A finished painting ignores presses, and Started stays false.
  if (ex.Phase == ExercisePhase::Finished) return out;
  // The clock starts before the check, so a refused first press starts it too.
  out.Started = StartOnFirstPress(ex);
  TColor& cell = ex.PaintGrid[CellIndex(c, r)];
  // Taking the colour comes before the check, so a coloured cell of a continue exercise is never
  // refused and never counted.
  if (rules.Kind == ekContinue && cell != EmptyColor) {
    out.Result = PressResult::ColourTaken;
    out.Colour = cell;
    return out;
  }
  const TColor expected = rules.Solution[CellIndex(c, r)];
  // ColorsMatch decides the check, while plain equality decides AlreadyPainted. With the check
  // off, every press on a cell of another colour paints.
  if (rules.Check && !ColorsMatch(expected, paintColor)) {
    ++ex.ErrorCount;
    out.Result = expected == EmptyColor ? PressResult::RefusedEmpty : PressResult::RefusedColour;
    return out;
  }
  if (cell == paintColor) {
    out.Result = PressResult::AlreadyPainted;
    return out;
  }
  cell = paintColor;
  ++ex.RightCount;
  out.Result = PressResult::Painted;
  return out;
}

TPressOutcome TakeCellColour(TExercise& ex, int c, int r) {
  TPressOutcome out;
  if (ex.Phase == ExercisePhase::Finished) return out;
  out.Started = StartOnFirstPress(ex);
  out.Result = PressResult::ColourTaken;
  out.Colour = ex.PaintGrid[CellIndex(c, r)];
  return out;
}

bool FinishIfComplete(TExercise& ex, const TExerciseRules& rules) {
  // A ready exercise has had no press, so it cannot finish, while a cancelled one still can.
  if (ex.Phase != ExercisePhase::Running && ex.Phase != ExercisePhase::Cancelled) return false;
  if (!PaintingMatches(rules.Solution, ex.PaintGrid, rules.C, rules.R)) return false;
  ex.Phase = ExercisePhase::Finished;
  return true;
}

void CancelExercise(TExercise& ex) {
  // A finished or already cancelled exercise keeps its phase.
  if (OnPaintingScreen(ex)) ex.Phase = ExercisePhase::Cancelled;
}

void CountSecond(TExercise& ex) {
  if (ClockRuns(ex)) ++ex.ElapsedSeconds;
}
