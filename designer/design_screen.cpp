#include "designer/design_screen.h"

#include "core/solution.h"
#include "exercise/exercise_steps.h"
#include "form/main_form.h"
#include "screen/show.h"

void EnterDesigner(TForm1& f) {
  AppState& s = f.s;
  KeepPatternToReturnTo(s);
  // The exercise showed a continue pattern as wide as it is painted; the designer draws its motif.
  if (s.ExerciseKind == ekContinue) NarrowToMotif(s);
  ClearPattern(s.Pattern);
  s.PatternName.clear();
  s.AppMode = msDesign;
  s.UnsavedChanges = false;
  s.PipetteArmed = false;
  s.DesignFinishing = false;
  f.SaveDialog1.fileName.clear();
  s.DesignFile.clear();
  ShowScreen(f);
}

void ResizeDesign(TForm1& f, int count) {
  AppState& s = f.s;
  TGeometry& g = s.Geo;
  if (s.AppMode != msDesign || (count == g.ColCount && count == g.RowCount)) return;
  // Another size is another pattern to store: a drawing cropped or widened is a change.
  if (count != g.ColCount && !IsPatternEmpty(s)) s.UnsavedChanges = true;
  g.ColCount = static_cast<std::uint8_t>(count);
  g.RowCount = static_cast<std::uint8_t>(count);
  ShowScreen(f);
}

void ChooseDesignKind(TForm1& f, TExerciseKind kind) {
  AppState& s = f.s;
  if (s.ExerciseKind == kind) return;
  s.ExerciseKind = kind;
  s.Pattern.Kind = kind;
  QString& name = f.SaveDialog1.fileName;
  if (!name.isEmpty()) {
    const qsizetype nameStart = name.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= nameStart) name.truncate(dot);
    f.SaveDialog1.filterIndex = s.Pattern.Kind + 1;
  }
  // The kind is part of what a write stores: a change of it alone is a change to save.
  s.UnsavedChanges = true;
  ShowScreen(f);
}
