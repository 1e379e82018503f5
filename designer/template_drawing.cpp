#include "designer/template_drawing.h"

#include "core/drag_path.h"
#include "designer/paint_box.h"
#include "form/main_form.h"
#include "screen/colour_mark.h"
#include "screen/design_screens.h"
#include "screen/grids.h"
#include "screen/show.h"

namespace {

// As on the painting grid, pixel column 0 belongs to no cell: the grid's left line lies there.
bool InsideTemplate(const TForm1& f, int X, int Y) {
  return X > 0 && Y >= 0 && X < f.sh_Vorlage.Width() && Y < f.sh_Vorlage.Height();
}

}  // namespace

void DrawDesignCell(TForm1& f, int c, int r) {
  AppState& s = f.s;
  const TGeometry& g = s.Geo;
  const TColourMarks marksBefore = ShownColourMarks(s);
  s.Pattern.Cells[CellIndex(c, r)] = s.PaintColor;
  s.DragPainting = true;
  s.UnsavedChanges = true;
  // Only the cell is drawn anew; but with marks shown, a cell that brings a new colour into the
  // design or takes the last cell of one away changes the marks of others: then the whole
  // template and the paint box are.
  if (ShownColourMarks(s) == marksBefore) {
    Refresh(f, GridCellRect(g.TemplateLeft, g.GridTop, g, c, r));
    return;
  }
  Refresh(f, TemplateRect(g));
  Refresh(f, SwatchesRect(g));
  Refresh(f, CurrentColorBoxRect(g));
}

void TakeDesignColour(TForm1& f, int c, int r) {
  f.s.PaintColor = f.s.Pattern.Cells[CellIndex(c, r)];
  f.s.PipetteArmed = false;
  ShowPaintColour(f);
}

void DesignerTemplateDown(TForm1& f, MouseButton button, int X, int Y) {
  AppState& s = f.s;
  if (!InsideTemplate(f, X, Y)) return;
  const int c = X / s.Geo.CellW;
  const int r = Y / s.Geo.CellH;
  if (c >= s.Geo.ColCount || r >= s.Geo.RowCount) return;
  if (s.PipetteArmed || button == MouseButton::Right) {
    TakeDesignColour(f, c, r);
    return;
  }
  DrawDesignCell(f, c, r);
  s.LastDragPoint = std::make_pair(X, Y);
}

void DesignerTemplateMove(TForm1& f, int X, int Y) {
  AppState& s = f.s;
  if (!s.DragPainting) return;
  // The window system merges quick moves: every cell on the straight way from the last point is
  // painted, in order, so a fast stroke leaves no gaps. Points outside the grid paint nothing.
  // The pointer's own cell is painted again on every move, even when it did not change.
  const auto [x0, y0] = s.LastDragPoint.value_or(std::make_pair(X, Y));
  for (const auto& [x, y] : PressPointsOnTheWay(x0, y0, X, Y, s.Geo.CellW, s.Geo.CellH))
    DesignerTemplateDown(f, MouseButton::Left, x, y);
  s.LastDragPoint = std::make_pair(X, Y);
}
