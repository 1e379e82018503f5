#include "designer/template_drawing.h"

#include "core/drag_path.h"
#include "designer/paint_box.h"
#include "form/main_form.h"
#include "screen/colour_mark.h"
#include "screen/screens.h"

namespace {

// As on the painting grid, pixel column 0 belongs to no cell: the grid's left line lies there.
bool InsideTemplate(const TForm1& f, int X, int Y) {
  return X > 0 && Y >= 0 && X < f.sh_Vorlage.Width() && Y < f.sh_Vorlage.Height();
}

// Paints one cell: only its own rectangle is drawn and copied to the window. With marks shown,
// a cell that brings a new colour into the design or takes the last cell of one away changes
// the marks of others: then the whole template and the paint box are drawn again.
void FillDesignCell(TForm1& f, int c, int r) {
  AppState& s = f.s;
  const TGeometry& g = s.Geo;
  const TColourMarks marksBefore = ShownColourMarks(s);
  s.Pattern.Cells[CellIndex(c, r)] = s.PaintColor;
  const TColourMarks marks = ShownColourMarks(s);
  Canvas& buffer = f.ScreenBuffer;
  if (marks != marksBefore) {
    // The next cell is drawn with the pen this one found, as without marks.
    const Pen pen = buffer.pen;
    DrawTemplateCells(buffer, s);
    f.CopyToWindow(QRect(g.TemplateLeft, g.GridTop, g.ColCount * g.CellW, g.RowCount * g.CellH));
    ShowPaintBoxMarks(f);
    buffer.pen = pen;
    return;
  }
  buffer.brush.style = BrushStyle::Solid;
  buffer.brush.color = s.PaintColor;
  const int x = g.TemplateLeft + c * g.CellW, y = g.GridTop + r * g.CellH;
  buffer.Rectangle(x, y, x + g.CellW, y + g.CellH);
  DrawColourMark(buffer, QRectF(x, y, g.CellW, g.CellH), s.PaintColor, marks);
  f.CopyToWindow(QRect(x, y, g.CellW, g.CellH));
}

}  // namespace

void DrawDesignCell(TForm1& f, int c, int r) {
  FillDesignCell(f, c, r);
  f.s.DragPainting = true;
  f.s.UnsavedChanges = true;
}

void TakeDesignColour(TForm1& f, int c, int r) {
  AppState& s = f.s;
  s.PaintColor = s.Pattern.Cells[CellIndex(c, r)];
  f.sh_Vorlage.cursor = Qt::PointingHandCursor;
  s.PipetteArmed = false;
  ShowCurrentColor(f);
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
