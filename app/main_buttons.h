#pragma once
// What the bottom row's sound button does, and the window system's request to close.
class TForm1;

// The sound button: switches all sound on or off and shows its icon.
void ToggleSound(TForm1& f);

// The window system asks to close the window (Alt+F4, the window manager's close button): asked
// as the end button asks, after the designer's question about unsaved changes. True when the
// program ends.
bool FormCloseQuery(TForm1& f);
