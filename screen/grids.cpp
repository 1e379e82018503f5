#include "screen/grids.h"

#include <QCoreApplication>
#include <algorithm>

#include "form/app_state.h"
#include "platform/canvas.h"
#include "screen/colour_mark.h"
#include "screen/drawing.h"

namespace {

// The name line keeps this much room for the name before it moves left, and never moves closer
// to the screen's edge than the margin.
constexpr int kShortestNameWidth = 100;
constexpr int kNameLineMargin = 10;
// How far above its place in the band a name line stands that has no room there.
constexpr int kNameAboveFrame = 36;

}  // namespace

void DrawPaintFrame(Canvas& c, const TGeometry& g) {
  c.pen = Pen{0, 1, PenStyle::Clear};
  const int L = g.PaintLeft, T = g.PaintTop;
  const int R = L + g.ColCount * g.CellW, B = T + g.RowCount * g.CellH;
  const TColor sheet = MakeColor(255, 236, 160);
  const TColor band = MakeColor(255, 216, 136);
  const TColor formColor = MakeColor(254, 247, 194);
  // The sheet: filled only around the grid, whose cells cover its middle (on a large screen that
  // middle is millions of pixels).
  c.brush = Brush{sheet, BrushStyle::Solid};
  c.FillRect(QRect(QPoint(L - 10, T - 30), QPoint(R + 8, T - 1)));
  c.FillRect(QRect(QPoint(L - 10, B), QPoint(R + 8, B + 8)));
  c.FillRect(QRect(QPoint(L - 10, T), QPoint(L - 1, B - 1)));
  c.FillRect(QRect(QPoint(R, T), QPoint(R + 8, B - 1)));
  c.brush.color = band;
  c.Rectangle(L + 10, T - 50, R + 10, T - 10);
  c.brush.color = sheet;
  c.Ellipse(L - 10, T - 50, L + 30, T - 10);
  c.brush.color = band;
  c.Ellipse(R - 10, T - 50, R + 30, T - 10);
  c.brush.color = sheet;
  c.Rectangle(L - 30, B + 8, R - 10, B + 30);
  c.Ellipse(R - 30, B - 10, R + 10, B + 30);
  c.brush.color = formColor;
  c.Ellipse(L - 50, B - 10, L - 10, B + 30);
}

QRect GridCellRect(int left, int top, const TGeometry& g, int col, int r) {
  return QRect(left + col * g.CellW, top + r * g.CellH, g.CellW, g.CellH);
}

void DrawGridCells(Canvas& c, int left, int top, const TGeometry& g, const TGrid& cells,
                   const TColourMarks& marks) {
  const QRect all(left, top, WorkingColumns(g.ColCount) * g.CellW,
                  WorkingRows(g.RowCount) * g.CellH);
  const QRect reached = c.Clipped(all);
  if (reached.isEmpty() || g.CellW <= 0 || g.CellH <= 0) return;
  // Only the columns and rows the clip reaches: a press draws one cell of four hundred.
  const int firstCol = (reached.left() - left) / g.CellW;
  const int lastCol = (reached.right() - left) / g.CellW;
  const int firstRow = (reached.top() - top) / g.CellH;
  const int lastRow = (reached.bottom() - top) / g.CellH;
  for (int r = firstRow; r <= lastRow; ++r)
    for (int col = firstCol; col <= lastCol; ++col)
      DrawCell(c, GridCellRect(left, top, g, col, r), cells[CellIndex(col, r)], marks);
}

QRect PaintGridRect(const TGeometry& g) {
  return QRect(g.PaintLeft, g.PaintTop, g.ColCount * g.CellW, g.RowCount * g.CellH);
}

QRect TemplateRect(const TGeometry& g) {
  return QRect(g.TemplateLeft, g.GridTop, g.ColCount * g.CellW, g.RowCount * g.CellH);
}

void DrawNameLine(Canvas& c, const AppState& s) {
  const TGeometry& g = s.Geo;
  // Wherever it stands, the line lies within this strip across the screen.
  if (c.Clipped(QRect(0, g.CounterTop - kNameAboveFrame, g.W, kNameAboveFrame + 25)).isEmpty())
    return;
  const bool continueKind = s.ExerciseKind == ekContinue;
  const int place = continueKind ? g.TemplateLeft + 70 : g.TemplateLeft;
  const QString label = continueKind ? QCoreApplication::translate("Screens", "Vorlage: ")
                                     : QCoreApplication::translate("Screens", "Muster: ");
  // The line ends before what lies to its right: on the painting and done screens the paint
  // colour's label (a continue exercise's done screen, which has none, its counters), elsewhere
  // the middle of the screen. A long name is shortened. Where the label and a short name would
  // not fit either (a narrow continue grid begins far to the right), the line moves left as far
  // as they need.
  const bool exerciseScreen = s.AppMode == msPainting || s.AppMode == msDone;
  const int right = !exerciseScreen ? g.W / 2 - 10
                    : continueKind && s.AppMode == msDone
                        ? g.RightCountLeft - 15
                        : PaintColorLabelEnd(g) -
                              TextWidth14(c, QCoreApplication::translate("Screens", "Malfarbe")) -
                              15;
  const int labelWidth = TextWidth14(c, label);
  const int lineWidth = TextWidth14(c, label + s.PatternName);
  const int wanted = std::min(lineWidth, labelWidth + kShortestNameWidth);
  const int x = std::max(std::min(place, right - wanted), std::min(place, kNameLineMargin));
  // A continue exercise's line shares the band with the paint colour and the counters: where the
  // whole name has no room there, the line stands above the frame.
  if (exerciseScreen && continueKind && lineWidth > right - x) {
    const int room = g.W - kNameLineMargin - place - labelWidth;
    WriteText(c, place, g.CounterTop - kNameAboveFrame, label + c.ElidedText(s.PatternName, room));
    return;
  }
  const QString name =
      lineWidth <= right - x ? s.PatternName : c.ElidedText(s.PatternName, right - x - labelWidth);
  WriteText(c, x, g.CounterTop, label + name);
}

void DrawTemplateCells(Canvas& c, const AppState& s) {
  DrawGridCells(c, s.Geo.TemplateLeft, s.Geo.GridTop, s.Geo, s.Pattern.Cells, ShownColourMarks(s));
}

QRect PaintColorSwatchRect(const TGeometry& g) {
  return QRect(g.PaintColorLeft, g.CounterTop - 10, 40, 40);
}

int PaintColorLabelEnd(const TGeometry& g) {
  return g.PaintColorLeft - 10;
}
