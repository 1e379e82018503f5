/*
 * Each piece sets the canvas's pen, brush and font before it draws, so the order of calls does not
 * matter: a grid cell filled and outlined with the dotted grey pen, Arial text at 14 or 10 points
 * that the canvas draws only where TextMayReach allows, and the status line. DrawStatusLine
 * repaints its band from the background, then narrows the clip to the band for the centred text
 * and restores the outer clip afterwards.
 */
#include "screen/drawing.h"

#include "screen/colour_mark.h"

Pen GridPen() {
  return Pen{MakeColor(192, 192, 192), 1, PenStyle::Dot};
}

void DrawCell(Canvas& c, const QRect& cell, TColor colour, const TColourMarks& marks) {
  c.pen = GridPen();
  c.brush = Brush{colour, BrushStyle::Solid};
  // Corners are passed as left, top, right = left + width and bottom = top + height: a cell 20
  // wide at x 100 gives 100 and 120.
  c.Rectangle(cell.left(), cell.top(), cell.left() + cell.width(), cell.top() + cell.height());
  DrawColourMark(c, QRectF(cell), colour, marks);
}

namespace {

void Write(Canvas& c, int x, int y, int points, const QString& text, bool rightAligned) {
  // A clear brush leaves the text without a filled box behind it.
  c.brush.style = BrushStyle::Clear;
  c.font = Font{QStringLiteral("Arial"), points};
  // Text that cannot reach the clip is neither measured nor drawn.
  if (!c.TextMayReach(x, y, text, rightAligned)) return;
  c.TextOut(rightAligned ? x - c.TextWidth(text) : x, y, text);
}

}  // namespace

void WriteText(Canvas& c, int x, int y, const QString& text) {
  Write(c, x, y, 14, text, false);
}

void WriteSmallText(Canvas& c, int x, int y, const QString& text) {
  Write(c, x, y, 10, text, false);
}

void WriteTextRight(Canvas& c, int x, int y, const QString& text) {
  Write(c, x, y, 14, text, true);
}

int TextWidth14(Canvas& c, const QString& text) {
  c.font = Font{QStringLiteral("Arial"), 14};
  return c.TextWidth(text);
}

int TextWidth10(Canvas& c, const QString& text) {
  c.font = Font{QStringLiteral("Arial"), 10};
  return c.TextWidth(text);
}

QRect StatusBand(const TGeometry& g) {
  return QRect(130, g.H - 135, g.W - 130, 25);
}

void DrawStatusLine(Canvas& c, const ScreenArt& art, const TGeometry& g, const QString& text) {
  const QRect band = StatusBand(g);
  art.background.DrawOn(c, c.Clipped(band));
  // The background is repainted even for an empty text, so clearing the line leaves the band bare.
  if (text.isEmpty() || c.Clipped(band).isEmpty()) return;
  // Only the band is the line's: a text wider than it is cut at its left edge.
  const std::optional<QRect> outer = c.Clip();
  c.SetClip(outer ? outer->intersected(band) : band);
  // Centred on the whole screen width, not on the band: with W 800 and a text 300 wide it starts
  // at x 250.
  WriteText(c, (g.W - TextWidth14(c, text)) / 2, g.H - 134, text);
  if (outer)
    c.SetClip(*outer);
  else
    c.ClearClip();
}
