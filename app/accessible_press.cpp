/*
 * Carries out an assistive press of a form object the way a click would. A button at the object's
 * place is pressed first; otherwise a kind picture chooses its exercise kind, and grids and
 * paint-box items go to their handlers.
 */
#include "app/accessible_press.h"

#include "app/shape_handlers.h"
#include "core/palette.h"
#include "designer/paint_box.h"
#include "form/main_form.h"

void PressFormObject(TForm1& f, FormObject object, TCellCursor at) {
  if (PressButtonAt(f, PlaceOfObject(object))) return;
  // A nonzero result marks a kind picture and is its exercise kind.
  if (const int kind = KindOfPicture(object)) {
    ChooseKind(f, static_cast<TExerciseKind>(kind));
    return;
  }
  switch (object) {
    case FormObject::Template:
      PressTemplateCell(f, at);
      break;
    case FormObject::PaintGrid:
      PressPaintCell(f, at);
      break;
    case FormObject::Swatches:
      // Swatches count from 1, row by row: with 4 columns, column 2 of row 1 is colour 1 + 2 + 4 =
      // 7.
      TakePaletteColour(f, 1 + at.c + SwatchColumns * at.r);
      break;
    case FormObject::EmptyColour:
      TakeEmptyColour(f);
      break;
    case FormObject::ColourDialog:
      ChooseColourInDialog(f);
      break;
    case FormObject::Pipette:
      ArmPipette(f);
      break;
    default:
      break;
  }
}
