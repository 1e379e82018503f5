#pragma once
// What the bottom row's sound button does, the window system's request to close, and the end of
// the desktop session.
class QSessionManager;
class TForm1;

// The sound button: switches all sound on or off and shows its icon.
void ToggleSound(TForm1& f);

// The window system asks to close the window (Alt+F4, the window manager's close button): asked
// as the end button asks, after the designer's question about unsaved changes. True when the
// program ends.
bool FormCloseQuery(TForm1& f);

// The desktop session is about to end (a logout): an unsaved design is offered for saving where
// the session manager allows a question, and kept for recovery in any case.
void SessionEnds(TForm1& f, QSessionManager& manager);
