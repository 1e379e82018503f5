/*
 * Takes the pattern's colour marks while they are switched on, and gives the box in which a mark
 * is drawn, centred in its cell.
 */
#include "screen/colour_mark.h"

#include "form/app_state.h"

TColourMarks ShownColourMarks(const AppState& s) {
  if (!s.ColourMarks) return {};
  return ColourMarksOf(s.Pattern.Cells, s.Geo.ColCount, s.Geo.RowCount);
}

QRectF MarkBox(const QRectF& cell) {
  const double height = cell.height() * MarkHeightShare;
  const double width = cell.width() * MarkWidthShare;
  return QRectF(cell.center().x() - width / 2, cell.center().y() - height / 2, width, height);
}
