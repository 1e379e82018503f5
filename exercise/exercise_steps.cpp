#include "exercise/exercise_steps.h"

#include "core/solution.h"
#include "form/main_form.h"
#include "screen/colour_mark.h"
#include "screen/composition.h"
#include "screen/screens.h"

void ComputeSolution(TForm1& f, TExerciseKind kind) {
  f.s.PaintColor =
      ComputeSolution(f.s.Pattern, kind, f.s.Geo.ColCount, f.s.Geo.RowCount, f.s.SolutionGrid);
  FillPaintColorSwatch(f, false);
}

void ClearPaintGrid(TForm1& f) {
  ClearGrid(f.s.PaintGrid);
}

void PrefillPaintGrid(TForm1& f) {
  PrefillPaintGrid(f.s.Pattern, f.s.Geo.ColCount, f.s.Geo.RowCount, f.s.PaintGrid);
}

void ShowMotifForContinue(TForm1& f) {
  if (f.s.ExerciseKind != ekContinue) return;
  PrefillPaintGrid(f);
  RedrawPaintGrid(f);
}

void StartExercise(TForm1& f) {
  ResetCounters(f.s);
  ComposeScreen(f);
  ClearPaintGrid(f);
  ComputeSolution(f, f.s.ExerciseKind);
  ShowMotifForContinue(f);
}

void ShowSolutionInPaintGrid(TForm1& f) {
  AppState& s = f.s;
  for (int c = 0; c < WorkingColumns(s.Geo.ColCount); ++c)
    for (int r = 0; r < WorkingRows(s.Geo.RowCount); ++r)
      s.PaintGrid[CellIndex(c, r)] = s.SolutionGrid[CellIndex(c, r)];
  RedrawPaintGrid(f);
}

bool IsPatternEmpty(const TForm1& f) {
  return IsPatternEmpty(f.s.Pattern, f.s.Geo.ColCount, f.s.Geo.RowCount);
}

QRect PaintColorSwatchRect(const TForm1& f) {
  return QRect(f.s.Geo.RightCountLeft - 120, f.s.Geo.CounterTop - 10, 40, 40);
}

void FillPaintColorSwatch(TForm1& f, bool toWindow) {
  // The swatch belongs to the exercise screens; in the designer its place holds other things,
  // and the designer shows the colour in its own box.
  if (f.s.AppMode >= msDesign) return;
  Canvas& c = f.ScreenBuffer;
  c.brush.style = BrushStyle::Solid;
  c.brush.color = f.s.PaintColor;
  const QRect swatch = PaintColorSwatchRect(f);
  c.FillRect(swatch);
  DrawColourMark(c, swatch, f.s.PaintColor, ShownColourMarks(f.s));
  if (toWindow) f.CopyToWindow(swatch);
}
