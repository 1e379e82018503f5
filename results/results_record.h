#pragma once
// The line an exercise leaves in the results when it ends, where the school records results: a
// finished exercise, one cancelled, and one still running when the program ends. An exercise
// that was never pressed leaves none. A new exercise (another pattern, another kind, "Noch
// einmal") begins from the done screen, whose exercise left its line when it finished or was
// cancelled; a kind changed while painting is the same exercise going on (its time and counts
// go on), and its line names the kind it ends in. A cancelled painting painted on to its end
// leaves a second line, finished.
#include "core/results.h"

class TForm1;
struct AppState;

// The exercise shown as its line: now's date and time, who paints, the pattern's name without
// its extension, the kind, the cells it asks for, the counts.
TResult ResultOf(const AppState& s, bool finished);

// The exercise shown has just finished: its line.
void RecordFinish(TForm1& f);
// The exercise shown is about to be cancelled, or the program ends: its line, while it runs.
void RecordIfRunning(TForm1& f);
