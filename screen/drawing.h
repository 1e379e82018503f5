#pragma once
// The pieces every screen is drawn with: a cell, the texts, the status line. Each sets the pen,
// brush and font it draws with, so that nothing it draws depends on what was drawn before.
#include <QRect>
#include <QString>

#include "core/colour_marks.h"
#include "core/geometry.h"
#include "form/pictures.h"
#include "platform/canvas.h"

// The grids' dotted grey cell lines.
Pen GridPen();

// The one picture of a cell, in every grid and in the box that shows the paint colour: filled
// with its colour, outlined with the grid's dotted lines on its own border pixels, and with the
// colour's mark where marks are shown.
void DrawCell(Canvas& c, const QRect& cell, TColor colour, const TColourMarks& marks);

// Black Arial with its top-left corner at (x, y): 14 points (WriteText; WriteTextRight ends the
// text at x) and 10 points (WriteSmallText, the captions of the button row).
void WriteText(Canvas& c, int x, int y, const QString& text);
void WriteSmallText(Canvas& c, int x, int y, const QString& text);
void WriteTextRight(Canvas& c, int x, int y, const QString& text);
// The width the text takes in Arial 14.
int TextWidth14(Canvas& c, const QString& text);
int TextWidth10(Canvas& c, const QString& text);

// The status band, from x = 130 to the right edge, 25 pixels high above the button row. Its line
// stands on the bare background, centred on the full width, leading blanks included, and is cut
// at the band's left edge.
QRect StatusBand(const TGeometry& g);
void DrawStatusLine(Canvas& c, const ScreenArt& art, const TGeometry& g, const QString& text);
