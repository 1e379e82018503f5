#include "designer/designer_buttons.h"

#include "app/main_form.h"
#include "pattern/chooser.h"
#include "pattern/kind_step.h"

void sh_EFertigMouseUp(TForm1& f, Shape& sender) {
  constexpr int kCancel = 5;
  constexpr int kDone = 6;
  switch (f.s.AppMode) {
    case msChoose:
      if (sender.Tag == kDone) ChooserDone(f);
      if (sender.Tag == kCancel) ChooserCancel(f);
      break;
    case msChooseKind:
      if (sender.Tag == kDone) KindStepDone(f);
      if (sender.Tag == kCancel) RestartWithSavedPattern(f);
      break;
    default:
      break;
  }
}
