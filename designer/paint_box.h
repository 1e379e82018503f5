#pragma once
// The designer's paint box: 36 swatches, the box showing the current colour, the delete box,
// the colour dialog's icon and the pipette, each with its clickable shape.
#include <QRect>

class TForm1;

// Draws the paint box at its laid-out place into the ScreenBuffer; copies nothing to the
// window. On the repeat screen it does nothing.
void DrawPaintBox(TForm1& f);
// Places the paint box's four shapes over it and shows them; not on the repeat screen.
void PlacePaintBox(TForm1& f);
// Fills the current-colour box with PaintColor, in the ScreenBuffer and on the window.
void ShowCurrentColor(TForm1& f);
QRect CurrentColorBoxRect(const TForm1& f);
// Draws the swatches and the current colour's box again with the design's marks as they are
// now, into the ScreenBuffer and onto the window; only while drawing a design.
void ShowPaintBoxMarks(TForm1& f);

// The paint box's four choices. Each but the pipette disarms the pipette: a colour chosen is the
// colour to draw with.
// A swatch gives its colour: the palette entry under it (PaletteIndexAt).
void TakePaletteColour(TForm1& f, int entry);
// The crossed box: cells are painted empty.
void TakeEmptyColour(TForm1& f);
// The colour dialog gives any colour; cancelled, the paint colour stays.
void ChooseColourInDialog(TForm1& f);
// The pipette: the next template cell pressed gives its colour.
void ArmPipette(TForm1& f);
