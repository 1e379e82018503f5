#pragma once
// The eight main buttons of the bottom row, told apart by their Tag.
class TForm1;
class Shape;

void sh_EndeMouseUp(TForm1& f, Shape& sender);

// The window system asks to close the window (Alt+F4, the window manager's close button): asked
// as the end button asks, after the designer's question about unsaved changes. True when the
// program ends.
bool FormCloseQuery(TForm1& f);
