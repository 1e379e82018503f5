/*
 * Each player checks the sound switch first and then hands a file from the pictures folder to the
 * audio service: music by the name given, the three effects by fixed file names.
 */
#include "form/sound.h"

#include "form/main_form.h"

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

void PlayTick(TForm1& f) {
  if (!f.s.SoundOn) return;
  f.audio.PlayEffect(f.s.PicturesFolder + QStringLiteral("tick.wav"));
}
