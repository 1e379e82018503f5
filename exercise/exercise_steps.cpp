#include "exercise/exercise_steps.h"

#include "core/solution.h"
#include "form/main_form.h"
#include "screen/show.h"

void PrepareSolution(AppState& s) {
  LayOutScreen(s);
  s.PaintColor =
      ComputeSolution(s.Pattern, s.ExerciseKind, s.Geo.ColCount, s.Geo.RowCount, s.SolutionGrid);
}

TExerciseRules RulesOf(const AppState& s) {
  return {s.SolutionGrid, s.ExerciseKind, s.Pattern.CheckPainting == 1, s.Geo.ColCount,
          s.Geo.RowCount};
}

bool IsPatternEmpty(const AppState& s) {
  return IsPatternEmpty(s.Pattern, s.Geo.ColCount, s.Geo.RowCount);
}

namespace {

// What the painting screen shows anew: the painting, not the solution, and the instruction.
void ShowThePainting(AppState& s) {
  s.PrintWaitSeconds = 0;
  s.SheetNote = SheetWentNote::None;
  s.SolutionShown = false;
  s.RefusalShown = Refusal::None;
  s.DragPainting = false;
}

}  // namespace

void StartExercise(TForm1& f) {
  AppState& s = f.s;
  s.AppMode = msPainting;
  PrepareSolution(s);
  s.Exercise = NewExercise(s.Pattern, s.ExerciseKind, s.Geo.ColCount, s.Geo.RowCount);
  ShowThePainting(s);
  f.Timer1.Stop();
  ShowScreen(f);
}

void ReturnToExercise(TForm1& f) {
  AppState& s = f.s;
  TakeBackSavedPattern(s);
  s.ExerciseKind = KindOrCopy(s.Pattern.Kind);
  s.AppMode = OnPaintingScreen(s.Exercise) ? msPainting : msDone;
  PrepareSolution(s);
  // An exercise not yet begun starts as its pattern starts: the pattern kept may be a design
  // saved since, whose exercise is a new one.
  if (s.Exercise.Phase == ExercisePhase::Ready)
    s.Exercise.PaintGrid =
        StartingPainting(s.Pattern, s.ExerciseKind, s.Geo.ColCount, s.Geo.RowCount);
  ShowThePainting(s);
  ShowScreen(f);
}
