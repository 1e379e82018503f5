#pragma once
// The off-screen composition: the grids' pen, the status band, the three ways of writing text
// and the redraw of the painting grid's cells.
#include <QImage>
#include <QString>

#include "platform/canvas.h"

class TForm1;
struct AppState;

// The grids' dotted grey cell lines.
Pen GridPen();

// One line centred on the full width in the status band, shown at once.
void ShowStatus(TForm1& f, const QString& text);
// Arial 14 (WriteText, WriteTextRight) or 10 (WriteSmallText) at (x, y), top-left; into the
// ScreenBuffer and onto the window. WriteTextRight ends the text at x.
void WriteText(TForm1& f, int x, int y, const QString& text);
void WriteSmallText(TForm1& f, int x, int y, const QString& text);
void WriteTextRight(TForm1& f, int x, int y, const QString& text);

// The unset cells (0) of the painting grid's working area become EmptyColor: a grid that is
// drawn shows them empty, and from then on they are empty.
void MarkUnsetPaintCellsEmpty(AppState& s);
// Fills every cell of the painting grid's working area with its colour from PaintGrid, outlined
// with the grid's dotted pen.
void DrawPaintGrid(Canvas& c, const AppState& s);
// Both, into the ScreenBuffer. Copies nothing to the window.
void RedrawPaintGrid(TForm1& f);

// The painting grid's rectangle on the screen.
QRect PaintGridRect(const TForm1& f);
