#include "designer/blank_template.h"

#include "core/screen_layout.h"
#include "designer/paint_box.h"
#include "exercise/exercise_steps.h"
#include "form/main_form.h"
#include "screen/composition.h"
#include "screen/screens.h"

void ShowBlankTemplate(TForm1& f) {
  TGeometry& g = f.s.Geo;
  LayOutGrids(g, false);
  const QRect leftHalf(0, 0, g.W / 2, g.H - 140);
  f.EraseFromBackground(leftHalf);
  Canvas& c = f.ScreenBuffer;
  c.brush.style = BrushStyle::Solid;
  c.brush.color = EmptyColor;
  c.pen = GridPen();
  for (int col = 0; col < g.ColCount; ++col)
    for (int r = 0; r < g.RowCount; ++r) {
      const int x = g.TemplateLeft + col * g.CellW, y = g.GridTop + r * g.CellH;
      c.Rectangle(x, y, x + g.CellW, y + g.CellH);
    }
  f.sh_Vorlage.SetBounds(g.TemplateLeft, g.GridTop, g.ColCount * g.CellW, g.RowCount * g.CellH);
  f.sh_Vorlage.Show();
}

void ResizeDesign(TForm1& f, int position) {
  AppState& s = f.s;
  TGeometry& g = s.Geo;
  // Another size is another pattern to store: a drawing cropped or widened is a change.
  if (s.AppMode == msDesign && position != g.ColCount && !IsPatternEmpty(f))
    s.UnsavedChanges = true;
  g.ColCount = static_cast<std::uint8_t>(position);
  g.RowCount = static_cast<std::uint8_t>(position);
  ShowBlankTemplate(f);
  // In the designer the drawing stays visible at the new size: every cell a later write stores
  // inside the grid is one the user sees. Cells outside it are kept and come back when the grid
  // grows again.
  if (f.s.AppMode == msDesign) DrawPatternTemplate(f);
  f.CopyToWindow(QRect(0, 0, g.W / 2, g.H - 140));
  // Colours left outside the smaller grid, or back inside a larger one, change the marks.
  if (f.s.ColourMarks) ShowPaintBoxMarks(f);
}
