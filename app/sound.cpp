/*
 * Plays the tunes and sounds from the pictures folder through the form's audio object, each silent
 * while SoundOn is false; ToggleSound flips that flag and redraws the sound icon.
 */
#include "app/sound.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include "app/main_form.h"
#include "screen/icons.h"

void PlayMusic(TForm1& f, const QString& name) {
  if (!f.s.SoundOn) return;
  f.audio.PlayMusic(f.s.PicturesFolder + name);
}

void PlayEffect(TForm1& f) {
  if (!f.s.SoundOn) return;
  f.audio.PlayEffect(f.s.PicturesFolder + QStringLiteral("wrong.wav"));
}

void PlayBeep(TForm1& f) {
  if (!f.s.SoundOn) return;
  f.audio.PlayEffect(f.s.PicturesFolder + QStringLiteral("beep.wav"));
}

void ToggleSound(TForm1& f) {
  f.s.SoundOn = !f.s.SoundOn;
  if (f.s.SoundOn) {
    PlayMusic(f, QStringLiteral("start.mid"));
    DrawIcon(f, false, true, true, 14);
  } else {
    // Turning sound off also stops a tune already playing; the start tune plays again when it
    // comes back on.
    f.audio.StopMusic();
    DrawIcon(f, false, true, true, 15);
  }
}

// The comparison is <=, so the loop runs until more than ms has passed, at most 5 ms per call,
// then handles once more whatever is left.
void WaitWithMessages(std::uint16_t ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() <= ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  QCoreApplication::processEvents();
}
