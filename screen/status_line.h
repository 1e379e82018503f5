#pragma once
// What the status line says on each screen: it follows from the state alone.
#include <QString>

#include "core/exercise_kind.h"

struct AppState;

QString StatusLine(const AppState& s);

// The painting screen's line for a kind: which colour to take, and what to paint with it.
QString InstructionFor(int kind);
// The line of a finished exercise; where the school keeps the clock from the children, without
// the seconds.
QString CompletionText(unsigned seconds, unsigned errors);
QString CompletionTextWithoutTime(unsigned errors);
// A pupil's sheet asked for before the school's pause between two is over.
QString PrintPauseText(int seconds);
