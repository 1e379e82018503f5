#pragma once
// The exercise's steps on the main form's state: its solution, a new exercise, and the way back
// to the exercise that waited while the chooser or the designer was open.
#include "core/exercise.h"
#include "core/exercise_kind.h"

class TForm1;
struct AppState;

// The solution of the pattern shown in the kind shown, for the counts of the screen of the mode;
// the pattern's first colour becomes the paint colour.
void PrepareSolution(AppState& s);
// What the exercise's presses are checked against.
TExerciseRules RulesOf(const AppState& s);
// Whether the pattern shown has no coloured cell in its working area.
bool IsPatternEmpty(const AppState& s);

// A new exercise of the pattern and the kind shown, on the painting screen, ready for its first
// press: the painting empty (a continue exercise's motif in it), the counters at 0.
void StartExercise(TForm1& f);
// Back from the chooser, the kind step or the designer to the pattern kept to return to, and to
// its exercise as it was left: its painting, its counters and its screen.
void ReturnToExercise(TForm1& f);
