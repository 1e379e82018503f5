#pragma once
// What the buttons of the painting and done screens do to the exercise.
class TForm1;

// "Abbrechen" while painting: the clock stops and the done screen shows the painting as it is.
void CancelExercise(TForm1& f);
// "Noch einmal" on the done screen, or a press on a finished painting: the same exercise
// starts afresh, with its music.
void PaintAgain(TForm1& f);
// The kind picture: the exercise changes to the next kind of the cycle, with an empty painting.
void NextKind(TForm1& f);
// "Lösung zeigen" shows the solution in the painting grid; "Lösung verstecken" brings the
// child's painting back.
void ToggleSolution(TForm1& f);
