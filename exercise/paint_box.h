#pragma once
// The designer's paint box: 36 swatches, the box showing the current colour, the delete box,
// the colour dialog's icon and the pipette, each with its clickable shape.
#include <QRect>

class TForm1;

// Draws the paint box into the ScreenBuffer and places its four shapes; copies nothing to the
// window. On the repeat screen it does nothing.
void DrawPaintBox(TForm1& f);
// Fills the current-colour box with PaintColor, in the ScreenBuffer and on the window.
void ShowCurrentColor(TForm1& f);
QRect CurrentColorBoxRect(const TForm1& f);

// Hides the four shapes of the paint box: it is drawn only in the designer.
void HidePaintBox(TForm1& f);

void sh_malkastenMouseUp(TForm1& f, int X, int Y);
void sh_LFarbeMouseUp(TForm1& f);
void sh_wFarbenMouseUp(TForm1& f);
void sh_pipetteMouseUp(TForm1& f);
