#pragma once
// The design screen's own steps: entering the designer, the size bar, and the kind of the design.
#include "core/exercise_kind.h"

class TForm1;

// The design button: the current pattern is kept to return to, the designer starts with an
// empty grid of the same size and kind.
void EnterDesigner(TForm1& f);
// The size bar moved to `count`: the grid becomes square at the new count. Cells outside it are
// kept and come back when it grows again.
void ResizeDesign(TForm1& f, int count);
// A kind frame was clicked in the designer: the design becomes one of that kind. The remembered
// file name loses its extension, so the next write gives it the new kind's. The kind already
// chosen changes nothing: no change to save, no name cut.
void ChooseDesignKind(TForm1& f, TExerciseKind kind);
