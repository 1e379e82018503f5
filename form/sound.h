#pragma once
// Music, the wrong sound, the notice sound and the tick, each played only while the sound is on.
#include <QString>

class TForm1;

// Plays a piece from the pictures folder once, unless the sound is off.
void PlayMusic(TForm1& f, const QString& name);
// Plays the wrong sound, unless the sound is off.
void PlayEffect(TForm1& f);
// Plays the short notice sound, unless the sound is off: the designer's way of saying that it
// went back to drawing.
void PlayBeep(TForm1& f);
// Plays the soft tick, unless the sound is off: the keyboard's frame moved to another place.
void PlayTick(TForm1& f);
