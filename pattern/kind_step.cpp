#include "pattern/kind_step.h"

#include "app/main_buttons.h"
#include "app/main_form.h"
#include "designer/design_screen.h"
#include "exercise/exercise_steps.h"
#include "screen/composition.h"
#include "screen/screens.h"

void HighlightKindFrame(TForm1& f) {
  for (int k = 1; k <= 6; ++k) f.KindFrame(k).SetPenStyle(PenStyle::Clear);
  if (IsValidKind(f.s.ExerciseKind)) f.KindFrame(f.s.ExerciseKind).SetPenStyle(PenStyle::Solid);
}

void HideKindFrames(TForm1& f) {
  for (int k = 1; k <= 6; ++k) f.KindFrame(k).Hide();
}

void ShowSolutionInPaintGrid(TForm1& f) {
  AppState& s = f.s;
  for (int c = 0; c < WorkingColumns(s.Geo.ColCount); ++c)
    for (int r = 0; r < WorkingRows(s.Geo.RowCount); ++r)
      s.PaintGrid[CellIndex(c, r)] = s.SolutionGrid[CellIndex(c, r)];
  RedrawPaintGrid(f);
}

void sh_aa1MouseUp(TForm1& f, Shape& sender) {
  AppState& s = f.s;
  if (!IsValidKind(sender.Tag)) return;
  const auto kind = static_cast<TExerciseKind>(sender.Tag);
  // In the designer the kind already chosen changes nothing: no change to save, no name cut.
  if (s.AppMode == msDesign && s.ExerciseKind == kind) return;
  s.ExerciseKind = kind;
  s.Pattern.Kind = kind;
  if (s.AppMode == msChooseKind) {
    HighlightKindFrame(f);
    ComputeSolution(f, kind);
    ShowSolutionInPaintGrid(f);
    f.CopyAllToWindow();
  } else if (s.AppMode == msDesign) {
    DesignKindChanged(f);
  }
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
  ResetCounters(s);
  ComposeScreen(f);
  s.PaintColor = EmptyColor;
  ClearPaintGrid(f);
  ComputeSolution(f, s.ExerciseKind);
  ShowMotifForContinue(f);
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
    sh_EndeMouseUp(f, f.sh_Open);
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
