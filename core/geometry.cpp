/*
 * Lays out the screen from the form's size and the grid's counts: StartupGeometry fills the whole
 * record and calls RecomputeGrid, which splits SpanW into two side-by-side grids of square cells,
 * 60 pixels apart and centred on W. WidenForContinue and FitGridToHeight adjust those cells
 * afterwards, and FitGridToHeight needs GridTop and RowCount already set.
 */
#include "core/geometry.h"

void RecomputeGrid(TGeometry& g) {
  // A ColCount of 0 divides by 1 instead of 0. Example: W 1024, SpanW 884, 11 columns gives CellW
  // 884 / 22 = 40, TemplateLeft (1024 - 880 - 60) / 2 = 42 and PaintLeft 440 + 42 + 60 = 542.
  const int columns = g.ColCount > 0 ? g.ColCount : 1;
  g.CellW = g.SpanW / (2 * columns);
  g.CellH = g.CellW;
  g.TemplateLeft = (g.W - 2 * g.ColCount * g.CellW - 60) / 2;
  g.PaintLeft = g.ColCount * g.CellW + g.TemplateLeft + 60;
}

void WidenForContinue(TGeometry& g) {
  g.PaintLeft = g.TemplateLeft + 30;
  g.CellW = 2 * g.CellW;
  g.CellH = g.CellW;
}

void FitGridToHeight(TGeometry& g, bool continueKind) {
  if (g.RowCount == 0) return;
  // The frame's lower band reaches 30 pixels below the grid; the status band starts at H - 135.
  const int tallest = (g.H - 165 - g.GridTop) / g.RowCount;
  // Cells are only ever shrunk here, and a non-positive height leaves them as they are.
  if (g.CellH <= tallest || tallest <= 0) return;
  g.CellW = tallest;
  g.CellH = tallest;
  if (continueKind) {
    g.PaintLeft = (g.W - g.ColCount * g.CellW) / 2;
    g.TemplateLeft = g.PaintLeft - 30;
  } else {
    g.TemplateLeft = (g.W - 2 * g.ColCount * g.CellW - 60) / 2;
    g.PaintLeft = g.TemplateLeft + g.ColCount * g.CellW + 60;
  }
}

TGeometry StartupGeometry(int W, int H) {
  TGeometry g;
  g.W = W;
  g.H = H;
  g.SpanW = W - 140;
  g.ColCount = 11;
  g.RowCount = 11;
  RecomputeGrid(g);
  g.GridTop = H <= 600 ? 80 : 110;
  g.PaintTop = g.GridTop;
  g.PaintColorLeft = W / 2 - 55;
  g.RightCountLeft = W / 2 + 65;
  g.ErrorCountLeft = g.RightCountLeft + 125;
  g.TimeCountLeft = g.RightCountLeft + 230;
  g.CounterTop = g.GridTop - 40;
  g.ButtonTop = H - 95;
  g.CaptionTop = g.ButtonTop + 50;
  g.DesignLeft = W - 200;
  g.HelpLeft = W - 320;
  g.EndLeft = W - 100;
  g.EscLeft = W - 155;
  g.OkLeft = W - 80;
  return g;
}
