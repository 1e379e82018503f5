#pragma once
// Music, the wrong sound and the notice sound, each played only while the sound is on.
#include <QString>

class TForm1;

// Plays a piece from the pictures folder once, unless the sound is off.
void PlayMusic(TForm1& f, const QString& name);
// Plays the wrong sound, unless the sound is off.
void PlayEffect(TForm1& f);
// Plays the short notice sound, unless the sound is off: the designer's way of saying that it
// went back to drawing.
void PlayBeep(TForm1& f);
