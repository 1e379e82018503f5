#pragma once
// Choosing how a chosen pattern is painted: the six kind frames with their red highlight, the
// preview of the finished painting, and the way back to the pattern from before.
#include "core/exercise_kind.h"

class TForm1;

// A kind frame was clicked: the exercise will be painted in that kind, and the painting grid
// previews its solution.
void ChooseKindForExercise(TForm1& f, TExerciseKind kind);
// Done in the kind step: the exercise starts in the chosen kind.
void KindStepDone(TForm1& f);
// Back to the pattern in SavedPattern and its exercise as it was left, or into the chooser when
// there is none.
void RestartWithSavedPattern(TForm1& f);
