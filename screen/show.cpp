/*
 * A full show runs layout, shapes, focus, drawing and the copy to the window, in that order.
 * Refresh redraws a clipped part from the same state, and FormPaint only copies the buffer.
 */
#include "screen/show.h"

#include "core/screen_layout.h"
#include "form/main_form.h"
#include "screen/keyboard_focus.h"
#include "screen/screens.h"
#include "screen/shapes.h"

void LayOutScreen(AppState& s) {
  // While designing, the geometry keeps the designer's own counts instead of taking the pattern's.
  if (s.AppMode != msDesign) TakeExerciseCounts(s.Geo, s.Pattern);
  s.Geo = ScreenLayout(s.Geo, s.AppMode, s.ExerciseKind);
}

void ShowScreen(TForm1& f) {
  LayOutScreen(f.s);
  PlaceShapes(f);
  // After PlaceShapes, because the focus visits the shapes that placing showed.
  PlaceFocus(f);
  DrawScreen(f.ScreenBuffer, f.s, f.Art());
  f.CopyAllToWindow();
}

void Refresh(TForm1& f, const QRect& rect) {
  // Only the part inside the screen is drawn and copied; a rectangle wholly outside does nothing.
  const QRect part = rect.intersected(QRect(0, 0, f.s.Geo.W, f.s.Geo.H));
  if (part.isEmpty()) return;
  f.ScreenBuffer.SetClip(part);
  DrawScreen(f.ScreenBuffer, f.s, f.Art());
  f.ScreenBuffer.ClearClip();
  f.CopyToWindow(part);
}

void FormPaint(TForm1& f) {
  f.CopyAllToWindow();
}
