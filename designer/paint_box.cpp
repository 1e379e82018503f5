/*
 * Sets the designer's paint colour from a palette entry, the empty colour or the colour dialog, or
 * arms the pipette; each path ends in ShowPaintColour, which places the shapes and redraws the
 * colour box.
 */
#include "designer/paint_box.h"

#include "core/palette.h"
#include "form/main_form.h"
#include "screen/design_screens.h"
#include "screen/shapes.h"
#include "screen/show.h"

void ShowPaintColour(TForm1& f) {
  PlaceShapes(f);
  Refresh(f, CurrentColorBoxRect(f.s.Geo));
}

void TakePaletteColour(TForm1& f, int entry) {
  f.s.PaintColor = PaletteColors()[static_cast<std::size_t>(entry)];
  f.s.PipetteArmed = false;
  ShowPaintColour(f);
}

void TakeEmptyColour(TForm1& f) {
  f.s.PaintColor = EmptyColor;
  f.s.PipetteArmed = false;
  ShowPaintColour(f);
}

void ChooseColourInDialog(TForm1& f) {
  f.s.PipetteArmed = false;
  TColor chosen = f.s.PaintColor;
  // ChooseColor works on a copy: cancelled, PaintColor stays, yet the pipette is disarmed all the
  // same.
  if (f.dialogs.ChooseColor(chosen)) f.s.PaintColor = chosen;
  ShowPaintColour(f);
}

void ArmPipette(TForm1& f) {
  f.s.PipetteArmed = true;
  ShowPaintColour(f);
}
