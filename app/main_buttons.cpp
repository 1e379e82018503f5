#include "app/main_buttons.h"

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

bool FormCloseQuery(TForm1& f) {
  if (f.EndRequested()) return true;
  if (!MayLeaveDesigner(f)) return false;
  return AskToEnd(f);
}
