/*
 * ButtonsOf holds each screen's buttons. ShowButtonRow walks one fixed list of the bottom row's
 * fourteen buttons and shows a button only when it is in that screen's row, hiding all the others.
 */
#include "screen/button_rows.h"

#include <algorithm>
#include <vector>

#include "form/main_form.h"

namespace {

// Each screen's buttons. The done screen's print button joins them only beside a painting the
// child finished (ComposeDone).
std::vector<Shape*> ButtonsOf(TForm1& f, ButtonRow row) {
  switch (row) {
    case ButtonRow::Start:
      return {&f.sh_Sound, &f.sh_Open, &f.sh_design, &f.sh_Ende};
    case ButtonRow::Painting:
      return {&f.sh_Sound, &f.sh_AArt, &f.sh_help, &f.sh_Delete};
    case ButtonRow::Done:
      return {&f.sh_Sound, &f.sh_Delete, &f.sh_Open, &f.sh_AArt, &f.sh_design, &f.sh_Ende};
    case ButtonRow::Chooser:
      return {&f.sh_Sound, &f.sh_EEsc, &f.sh_EFertig};
    case ButtonRow::Design:
      return {&f.sh_ENeu, &f.sh_ESave, &f.sh_EOpen, &f.sh_Eprinter, &f.sh_EEsc, &f.sh_EFertig};
    case ButtonRow::RepeatStep:
      return {&f.sh_ESave, &f.sh_EEsc, &f.sh_EFertig};
  }
  // A value outside the enum gets an empty row, so every button is hidden.
  return {};
}

}  // namespace

void ShowButtonRow(TForm1& f, ButtonRow row) {
  const std::vector<Shape*> shown = ButtonsOf(f, row);
  // A button left out of this list would keep its visibility from the screen before. sh_Printer is
  // in no row, so each call hides it.
  for (Shape* button : {&f.sh_Sound, &f.sh_Open, &f.sh_Delete, &f.sh_Printer, &f.sh_design,
                        &f.sh_Ende, &f.sh_AArt, &f.sh_help, &f.sh_ENeu, &f.sh_ESave, &f.sh_EOpen,
                        &f.sh_Eprinter, &f.sh_EEsc, &f.sh_EFertig})
    button->SetVisible(std::find(shown.begin(), shown.end(), button) != shown.end());
}
