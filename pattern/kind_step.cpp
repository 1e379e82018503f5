#include "pattern/kind_step.h"

#include "exercise/exercise_steps.h"
#include "form/main_form.h"
#include "pattern/chooser.h"
#include "screen/show.h"

void ChooseKindForExercise(TForm1& f, TExerciseKind kind) {
  AppState& s = f.s;
  s.ExerciseKind = kind;
  s.Pattern.Kind = kind;
  PrepareSolution(s);
  ShowScreen(f);
}

void KindStepDone(TForm1& f) {
  f.s.ExerciseKind = KindOrCopy(f.s.Pattern.Kind);
  StartExercise(f);
}

void RestartWithSavedPattern(TForm1& f) {
  AppState& s = f.s;
  const TPatternRecord& kept = s.SavedPattern;
  if (!IsPatternEmpty(kept, kept.Columns, kept.Rows)) {
    ReturnToExercise(f);
    return;
  }
  // Nothing had been loaded or saved before: the start screen, and at once the chooser.
  TakeBackSavedPattern(s);
  s.ExerciseKind = KindOrCopy(s.Pattern.Kind);
  s.AppMode = msStart;
  OpenChooser(f);
}
