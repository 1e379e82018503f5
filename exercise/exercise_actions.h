#pragma once
// What the buttons of the painting and done screens do to the exercise.
class TForm1;

// "Abbrechen" while painting: the clock stops and the done screen shows the painting as it is.
void CancelExercise(TForm1& f);
// "Noch einmal" on the done screen: the same exercise starts afresh, with its music.
void PaintAgain(TForm1& f);
// The kind picture: while painting, the painting begins anew in the next kind of the cycle, the
// clock and the counters going on; on the done screen a new exercise of the next kind begins.
void NextKind(TForm1& f);
// "Lösung zeigen" shows the solution in the painting grid; "Lösung verstecken" brings the
// child's painting back.
void ToggleSolution(TForm1& f);
