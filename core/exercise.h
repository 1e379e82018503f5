#pragma once
// The child's exercise as a model: where it stands (its phase), the painting and the three
// counters, and the rules of a press. A press goes in, what happened comes out; the screens,
// the clock and the print offer follow the phase.
#include <cstdint>

#include "core/exercise_kind.h"
#include "core/grid.h"
#include "core/pattern_record.h"

// Where an exercise stands.
enum class ExercisePhase : std::uint8_t {
  Ready,      // shown, nothing pressed yet: the painting as it starts, the counters at 0
  Running,    // the first press started the clock; it runs until the exercise ends
  Finished,   // the painting matches its solution: the sheet stays as it is until the child
              // chooses what comes next
  Cancelled,  // stopped by "Abbrechen": the clock stands, the painting may go on and finish
};

struct TExercise {
  ExercisePhase Phase = ExercisePhase::Ready;
  // What the child painted. A cell nothing was painted on holds EmptyColor, the grids' empty
  // value; black (0) is a colour like any other.
  TGrid PaintGrid = EmptyGrid();
  std::uint16_t RightCount = 0;  // presses that passed the check and changed a cell
  std::uint16_t ErrorCount = 0;  // presses the check refused
  std::uint16_t ElapsedSeconds = 0;
};

// What presses are checked against: the solution of the working area of C x R cells, the kind (a
// continue exercise never paints over a coloured cell) and whether the check is on.
struct TExerciseRules {
  const TGrid& Solution;
  TExerciseKind Kind;
  bool Check;
  int C;
  int R;
};

// The painting an exercise starts with: empty, and for the continue kind with the motif given.
TGrid StartingPainting(const TPatternRecord& pattern, TExerciseKind kind, int C, int R);
// A new exercise of the pattern, ready for its first press.
TExercise NewExercise(const TPatternRecord& pattern, TExerciseKind kind, int C, int R);

enum class PressResult : std::uint8_t {
  Ignored,         // a finished painting stays as it is
  Painted,         // the cell took the paint colour: one more right
  AlreadyPainted,  // the cell had the paint colour already: nothing changed, nothing counted
  ColourTaken,     // a coloured cell of a continue exercise gives its colour instead
  RefusedEmpty,    // the template is empty where the child pressed: one more error
  RefusedColour,   // another colour belongs there: one more error
};

struct TPressOutcome {
  PressResult Result = PressResult::Ignored;
  bool Started = false;        // the exercise's first press: the clock starts with it
  TColor Colour = EmptyColor;  // the colour taken (ColourTaken, and TakeCellColour)
};

// A press with the left or middle button on cell (c, r) of the painting with the paint colour.
// The first press of a ready exercise starts it; a cancelled one paints on without the clock.
TPressOutcome PressCell(TExercise& ex, const TExerciseRules& rules, TColor paintColor, int c,
                        int r);
// A press with the right button: the cell's colour is taken, nothing is painted.
TPressOutcome TakeCellColour(TExercise& ex, int c, int r);
// After a press or a stroke: a painting that now matches its solution finishes the exercise.
// True when it did so just now.
bool FinishIfComplete(TExercise& ex, const TExerciseRules& rules);
// "Abbrechen": a ready or running exercise stops where it is.
void CancelExercise(TExercise& ex);
// One second of a running exercise.
void CountSecond(TExercise& ex);

// Whether the clock runs, and whether the sheet of the exercise may be printed.
constexpr bool ClockRuns(const TExercise& ex) {
  return ex.Phase == ExercisePhase::Running;
}
constexpr bool SheetReady(const TExercise& ex) {
  return ex.Phase == ExercisePhase::Finished;
}
// Whether the exercise is shown on the painting screen (ready or running) or on the done screen.
constexpr bool OnPaintingScreen(const TExercise& ex) {
  return ex.Phase == ExercisePhase::Ready || ex.Phase == ExercisePhase::Running;
}
