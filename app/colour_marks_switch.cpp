/*
 * Flips the colour-mark setting and redraws the shown screen at once.
 */
#include "app/colour_marks_switch.h"

#include "form/main_form.h"
#include "screen/show.h"

void ToggleColourMarks(TForm1& f) {
  f.s.ColourMarks = !f.s.ColourMarks;
  ShowScreen(f);
}
