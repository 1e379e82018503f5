#pragma once
// The design screen: the blank template on the left; on the right the size bar, the paint box
// and the kind panel, laid out from the template's lower edge (on a wide screen, level with
// the template's upper edge: DesignColumnBase).
#include "core/exercise_kind.h"

class TForm1;

// The design button: the current pattern is kept to return to, the designer starts with an
// empty grid of the same size and kind.
void EnterDesigner(TForm1& f);
// Composes the design screen into the ScreenBuffer; the caller copies it to the window.
void ShowDesignScreen(TForm1& f);
// Composes the right-hand column again: size bar, paint box, kind panel and their texts.
void ShowDesignColumn(TForm1& f);
// A kind frame was clicked in the designer: the design becomes one of that kind. The remembered
// file name loses its extension, so the next write gives it the new kind's, and the column
// shows the new highlight. The kind already chosen changes nothing: no change to save, no name
// cut.
void ChooseDesignKind(TForm1& f, TExerciseKind kind);
// Writes the name line above the design's grid anew, with the heading above it where the
// column has no room for it, and brings them to the window.
void ShowDesignName(TForm1& f);
