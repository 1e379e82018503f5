#pragma once
// Music, the wrong sound, the sound switch and the short wait that keeps the window alive.
#include <QString>
#include <cstdint>

class TForm1;

// Plays a piece from the pictures folder once, unless the sound is off.
void PlayMusic(TForm1& f, const QString& name);
// Plays the wrong sound, unless the sound is off.
void PlayEffect(TForm1& f);
// Plays the short notice sound, unless the sound is off: the designer's way of saying that it
// went back to drawing.
void PlayBeep(TForm1& f);
// The sound button: switches all sound on or off and shows its icon.
void ToggleSound(TForm1& f);
// Waits just over ms milliseconds while the window's events go on being handled.
void WaitWithMessages(std::uint16_t ms);
