#pragma once
// The exercise itself: presses, drags and releases on the painting grid, the check of every
// press, the counters, the clock and the completion; and the colour pick from the template.
#include "platform/shape.h"

class TForm1;

void sh_SGemaltMouseDown(TForm1& f, MouseButton button, int X, int Y);
void sh_SGemaltMouseMove(TForm1& f, int X, int Y);
void sh_SGemaltMouseUp(TForm1& f);
void Timer1Timer(TForm1& f);
// True when every cell of the painting matches the solution; then the exercise is finished,
// the clock stops and the mode becomes msDone.
bool IsExerciseComplete(TForm1& f);

void sh_VorlageMouseDown(TForm1& f, MouseButton button, int X, int Y);
void sh_VorlageMouseMove(TForm1& f, int X, int Y);
void sh_VorlageMouseUp(TForm1& f);

// The completion line of the status band.
QString CompletionText(unsigned seconds, unsigned errors);
