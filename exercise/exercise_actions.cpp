#include "exercise/exercise_actions.h"

#include "core/solution.h"
#include "exercise/exercise_steps.h"
#include "form/main_form.h"
#include "form/sound.h"
#include "results/results_record.h"
#include "screen/show.h"

void CancelExercise(TForm1& f) {
  AppState& s = f.s;
  RecordIfRunning(f);
  CancelExercise(s.Exercise);
  f.Timer1.Stop();
  s.AppMode = msDone;
  s.SolutionShown = false;
  s.RefusalShown = Refusal::None;
  ShowScreen(f);
}

void PaintAgain(TForm1& f) {
  PlayMusic(f, QStringLiteral("start.mid"));
  StartExercise(f);
}

void NextKind(TForm1& f) {
  AppState& s = f.s;
  TExerciseKind next = NextKind(s.ExerciseKind);
  const std::uint8_t columns = s.Geo.ColCount;
  if (s.ExerciseKind == ekMirror) {
    // Continuing doubles the width. A pattern wider than 21 columns would not fit the grid's
    // 41 columns then, so its continue kind is skipped and the width stays.
    if (ContinueWidth(columns) > MaxColumns)
      next = NextKind(ekContinue);
    else
      s.Pattern.Columns = ContinueWidth(columns);
  } else if (s.ExerciseKind == ekContinue) {
    s.Pattern.Columns = MotifWidth(columns);
  }
  s.ExerciseKind = next;
  s.Pattern.Kind = next;
  // On the done screen the next kind is a new exercise; while painting, the painting begins anew
  // in the new kind and the clock and the counters go on.
  if (!OnPaintingScreen(s.Exercise)) {
    StartExercise(f);
    return;
  }
  s.SolutionShown = false;
  s.RefusalShown = Refusal::None;
  PrepareSolution(s);
  s.Exercise.PaintGrid =
      StartingPainting(s.Pattern, s.ExerciseKind, s.Geo.ColCount, s.Geo.RowCount);
  ShowScreen(f);
}

void ToggleSolution(TForm1& f) {
  f.s.SolutionShown = !f.s.SolutionShown;
  ShowScreen(f);
}
