#pragma once
// The colours' marks as they are drawn: every cell, box and swatch that shows a colour of the
// pattern calls DrawColourMark with the table of the pattern shown.
#include <QRect>
#include <QRectF>
#include <QString>

#include "core/colour_marks.h"

struct AppState;

// The marks of the colours of the pattern shown (its working area as laid out); no marks at all
// while they are switched off, so that nothing is drawn then.
TColourMarks ShownColourMarks(const AppState& s);

// The box a mark fills, centred in the cell: MarkHeightShare of its height.
QRectF MarkBox(const QRectF& cell);

// Draws the colour's mark centred in the cell, in black or white, whichever stands out more
// against the colour; a colour without a mark in the table (empty, not in the pattern, or marks
// switched off) gets nothing. The surface is the screen's Canvas or the Printer.
template <class Surface>
void DrawColourMark(Surface& surface, const QRectF& cell, TColor colour,
                    const TColourMarks& marks) {
  const std::string mark = marks.MarkOf(colour);
  if (mark.empty()) return;
  surface.TextInBox(MarkBox(cell), QString::fromStdString(mark), MarkInkFor(colour));
}
