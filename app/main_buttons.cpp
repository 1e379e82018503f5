#include "app/main_buttons.h"

#include <QSessionManager>

#include "designer/design_recovery.h"
#include "designer/designer_buttons.h"
#include "form/end_question.h"
#include "form/main_form.h"
#include "form/sound.h"
#include "screen/show.h"

void ToggleSound(TForm1& f) {
  f.s.SoundOn = !f.s.SoundOn;
  if (f.s.SoundOn)
    PlayMusic(f, QStringLiteral("start.mid"));
  else
    f.audio.StopMusic();
  ShowScreen(f);
}

void SessionEnds(TForm1& f, QSessionManager& manager) {
  // Where the session manager lets the program ask, the designer asks as it does before it is
  // left; staying with the design asks the session not to end. The design is kept in any case.
  if (manager.allowsInteraction()) {
    const bool mayLeave = MayLeaveDesigner(f);
    manager.release();
    if (!mayLeave) manager.cancel();
  }
  KeepRecoveryNow(f);
}

bool FormCloseQuery(TForm1& f) {
  if (f.EndRequested()) return true;
  if (!MayLeaveDesigner(f)) return false;
  return AskToEnd(f);
}
