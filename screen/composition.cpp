/*
 * Draws into ScreenBuffer, the off-screen canvas. ShowStatus redraws the status band from the
 * background and copies it to the window. Write paints the same text into the buffer and onto the
 * window, reporting the rectangle it touched. The paint-grid functions draw only into the buffer,
 * and PaintGridRect gives the area to copy afterwards.
 */
#include "screen/composition.h"

#include "form/main_form.h"
#include "screen/colour_mark.h"
#include "screen/counters.h"

void ShowStatus(TForm1& f, const QString& text) {
  const TGeometry& g = f.s.Geo;
  // The band runs from x 130 to the right edge, 25 pixels high. It is erased from the background
  // first, because the clear brush would otherwise leave the old text showing through.
  const QRect band(130, g.H - 135, g.W - 130, 25);
  f.EraseFromBackground(band);
  Canvas& c = f.ScreenBuffer;
  c.brush.style = BrushStyle::Clear;
  c.font.name = QStringLiteral("Arial");
  c.font.points = 14;
  const int tw = c.TextWidth(text);
  // Centred on the full width: a 200-pixel text on a 1024-pixel screen starts at 412.
  c.TextOut((g.W - tw) / 2, g.H - 134, text);
  f.CopyToWindow(band);
}

namespace {

void WriteOn(Canvas& c, int x, int y, int points, const QString& text, bool rightAligned) {
  c.brush.style = BrushStyle::Clear;
  c.font.name = QStringLiteral("Arial");
  c.font.points = points;
  c.TextOut(rightAligned ? x - c.TextWidth(text) : x, y, text);
}

void Write(TForm1& f, int x, int y, int points, const QString& text, bool rightAligned) {
  WriteOn(f.ScreenBuffer, x, y, points, text, rightAligned);
  f.DrawOnWindow([&](Canvas& window) {
    WriteOn(window, x, y, points, text, rightAligned);
    const int width = window.TextWidth(text);
    // The rectangle reported to DrawOnWindow is two pixels larger each way. Right-aligned text
    // starts at x minus its width.
    return QRect(rightAligned ? x - width : x, y, width + 2, window.TextHeight(text) + 2);
  });
}

}  // namespace

void WriteText(TForm1& f, int x, int y, const QString& text) {
  Write(f, x, y, 14, text, false);
}

void WriteSmallText(TForm1& f, int x, int y, const QString& text) {
  Write(f, x, y, 10, text, false);
}

void WriteTextRight(TForm1& f, int x, int y, const QString& text) {
  Write(f, x, y, 14, text, true);
}

Pen GridPen() {
  return Pen{MakeColor(192, 192, 192), 1, PenStyle::Dot};
}

void MarkUnsetPaintCellsEmpty(AppState& s) {
  const TGeometry& g = s.Geo;
  for (int r = 0; r < WorkingRows(g.RowCount); ++r)
    for (int col = 0; col < WorkingColumns(g.ColCount); ++col) {
      TColor& cell = s.PaintGrid[CellIndex(col, r)];
      if (cell == 0) cell = EmptyColor;
    }
}

void DrawPaintGrid(Canvas& c, const AppState& s) {
  const TGeometry& g = s.Geo;
  c.pen = GridPen();
  c.brush.style = BrushStyle::Solid;
  const TColourMarks marks = ShownColourMarks(s);
  for (int r = 0; r < WorkingRows(g.RowCount); ++r) {
    for (int col = 0; col < WorkingColumns(g.ColCount); ++col) {
      const TColor colour = s.PaintGrid[CellIndex(col, r)];
      c.brush.color = colour;
      const int x = g.PaintLeft + col * g.CellW;
      const int y = g.PaintTop + r * g.CellH;
      c.Rectangle(x, y, x + g.CellW, y + g.CellH);
      DrawColourMark(c, QRectF(x, y, g.CellW, g.CellH), colour, marks);
    }
  }
}

void RedrawPaintGrid(TForm1& f) {
  // The unset cells are marked first, so no cell is drawn with colour 0.
  MarkUnsetPaintCellsEmpty(f.s);
  DrawPaintGrid(f.ScreenBuffer, f.s);
}

QRect PaintGridRect(const TForm1& f) {
  const TGeometry& g = f.s.Geo;
  // The rectangle spans all ColCount columns and RowCount rows: 12 columns of 30 pixels make it
  // 360 wide.
  return QRect(g.PaintLeft, g.PaintTop, g.ColCount * g.CellW, g.RowCount * g.CellH);
}
