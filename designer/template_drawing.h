#pragma once
// Drawing on the template in the designer: a press paints the cell under the pointer, a drag
// keeps painting every cell it crosses; the right button or the armed pipette takes a colour.
#include "platform/shape.h"

class TForm1;

// Cell (c, r) of the design takes the paint colour; a drag may go on from it.
void DrawDesignCell(TForm1& f, int c, int r);
// The colour of cell (c, r) becomes the paint colour, and the armed pipette is put away.
void TakeDesignColour(TForm1& f, int c, int r);

// A press on the template in the designer, at (X, Y) relative to the template shape.
void DesignerTemplateDown(TForm1& f, MouseButton button, int X, int Y);
// A move with the button held after a painting press.
void DesignerTemplateMove(TForm1& f, int X, int Y);
