#include "app/main_buttons.h"

#include "designer/designer_buttons.h"
#include "form/main_form.h"
#include "form/sound.h"
#include "screen/icons.h"

void ToggleSound(TForm1& f) {
  f.s.SoundOn = !f.s.SoundOn;
  if (f.s.SoundOn) {
    PlayMusic(f, QStringLiteral("start.mid"));
    DrawIcon(f, ToBuffer | ToWindow, Icon::SoundOn);
  } else {
    f.audio.StopMusic();
    DrawIcon(f, ToBuffer | ToWindow, Icon::SoundOff);
  }
}

void AskToEnd(TForm1& f) {
  const MsgButton answer =
      f.dialogs.Message(MsgKind::Confirmation, QString::fromUtf8("Willst du wirklich\raufhören?\r"),
                        {MsgButton::Yes, MsgButton::No});
  if (answer == MsgButton::Yes) f.RequestEnd();
}

bool FormCloseQuery(TForm1& f) {
  if (f.EndRequested()) return true;
  if (!MayLeaveDesigner(f)) return false;
  AskToEnd(f);
  return f.EndRequested();
}
