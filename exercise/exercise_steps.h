#pragma once
// The exercise's steps on the main form's state: the solution with its start colour, the
// painting grid's clearing and pre-fill, the start of an exercise, and the paint-colour swatch.
#include <QRect>

#include "core/exercise_kind.h"

class TForm1;

// Fills the solution for the kind from the current pattern, sets PaintColor to the first
// colour met and fills the swatch with it in the ScreenBuffer.
void ComputeSolution(TForm1& f, TExerciseKind kind);
void ClearPaintGrid(TForm1& f);
void PrefillPaintGrid(TForm1& f);
bool IsPatternEmpty(const TForm1& f);
// For a continue exercise: the motif is pre-filled into the painting grid and the grid drawn.
void ShowMotifForContinue(TForm1& f);
// The exercise screen for the mode set, with new counters, an empty painting (a continue
// exercise's motif in it) and the solution of the kind; into the ScreenBuffer.
void StartExercise(TForm1& f);
// Copies the solution's working area into the painting grid and draws it: the kind step's
// preview of the finished painting.
void ShowSolutionInPaintGrid(TForm1& f);

QRect PaintColorSwatchRect(const TForm1& f);
// Fills the swatch with PaintColor in the ScreenBuffer and, when asked, on the window.
void FillPaintColorSwatch(TForm1& f, bool toWindow);
