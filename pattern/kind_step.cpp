#include "pattern/kind_step.h"

#include "exercise/exercise_steps.h"
#include "form/main_form.h"
#include "pattern/chooser.h"
#include "screen/composition.h"
#include "screen/screens.h"

void ChooseKindForExercise(TForm1& f, TExerciseKind kind) {
  AppState& s = f.s;
  s.ExerciseKind = kind;
  s.Pattern.Kind = kind;
  HighlightKindFrame(f);
  ComputeSolution(f, kind);
  ShowSolutionInPaintGrid(f);
  f.CopyAllToWindow();
}

namespace {

// The template's shape covers the template again; the designer may have left it at the size of
// another grid.
void PlaceTemplateShape(TForm1& f) {
  const TGeometry& g = f.s.Geo;
  if (f.s.ExerciseKind == ekContinue)
    f.sh_Vorlage.SetLeft(g.TemplateLeft);
  else
    f.sh_Vorlage.SetBounds(g.TemplateLeft, g.GridTop, g.ColCount * g.CellW, g.RowCount * g.CellH);
}

}  // namespace

void KindStepDone(TForm1& f) {
  AppState& s = f.s;
  f.EraseAllFromBackground();
  f.FileListBox1.Hide();
  HideKindFrames(f);
  s.ExerciseKind = KindOrCopy(s.Pattern.Kind);
  s.AppMode = msPainting;
  // A new exercise: the counters of the one before do not stand beside its empty grid.
  StartExercise(f);
  f.CopyAllToWindow();
}

void RestartWithSavedPattern(TForm1& f) {
  AppState& s = f.s;
  TakeBackSavedPattern(s);
  s.Geo.ColCount = static_cast<std::uint8_t>(WorkingColumns(s.Pattern.Columns));
  s.Geo.RowCount = static_cast<std::uint8_t>(WorkingRows(s.Pattern.Rows));
  s.ExerciseKind = KindOrCopy(s.Pattern.Kind);
  HideKindFrames(f);
  if (IsPatternEmpty(f)) {
    s.AppMode = msStart;
    ComposeScreen(f);
    OpenChooser(f);
    f.sh_Vorlage.SetLeft(s.Geo.TemplateLeft);
    f.CopyAllToWindow();
    return;
  }
  f.EraseAllFromBackground();
  s.AppMode = s.ExerciseFinished ? msDone : msPainting;
  ComposeScreen(f);
  ClearPaintGrid(f);
  ComputeSolution(f, s.ExerciseKind);
  if (s.ExerciseKind == ekContinue) PrefillPaintGrid(f);
  RedrawPaintGrid(f);
  PlaceTemplateShape(f);
  f.CopyAllToWindow();
}
