#pragma once
// Bringing the state to the screen. Every operation changes the state and then shows the screen
// anew, or the parts of it that it changed; nothing else draws.
#include <QRect>

class TForm1;
struct AppState;

// The places of everything the screen of the state shows (ScreenLayout), for the counts of the
// pattern shown, or while drawing a design for the designer's own.
void LayOutScreen(AppState& s);
// The screen of the state: laid out, its shapes, controls and the keyboard's focus placed, drawn
// whole into the buffer and brought to the window.
void ShowScreen(TForm1& f);
// A part of the screen drawn anew from the state and brought to the window; the layout and the
// shapes stay as they are.
void Refresh(TForm1& f, const QRect& rect);
// The window system asks for the window to be painted: it shows the buffer, which holds the
// screen of the state.
void FormPaint(TForm1& f);
