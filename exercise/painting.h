#pragma once
// The exercise on the screen: a press on the painting grid with its check, counters, clock and
// sound; a drag that paints every cell on its way; the completion; and taking a colour from the
// template or the painting.
#include "core/geometry.h"

class TForm1;

// Whether (X, Y), relative to the painting grid or the template, lies on one of its cells.
// Pixel column 0 does not: the grid's left cell line lies there, and a press on the line
// belongs to no cell.
bool InsideGrid(const TGeometry& g, int X, int Y);

// A press on cell (c, r) of the painting grid with the left or middle button: the check and the
// paint, or an error with its sound and explanation. A finished painting stays as it is.
void PaintCell(TForm1& f, int c, int r);
// The same press with the right button: the cell's colour becomes the paint colour.
void TakeColourFromPainting(TForm1& f, int c, int r);
// A drag with the button held reached (X, Y): every cell on the way since the last point is
// painted, in order, until one is refused.
void DragPaintTo(TForm1& f, int X, int Y);
// The press or drag ended: a painting that now matches the solution is finished, with its music
// and the done screen.
void EndPaintStroke(TForm1& f);
// One second passed on the clock.
void TickClock(TForm1& f);

// A press on cell (c, r) of the template outside the designer: its colour becomes the paint
// colour.
void TakeColourFromTemplate(TForm1& f, int c, int r);
