#pragma once
// What the status line says on each screen: it follows from the state alone.
#include <QString>

#include "core/exercise_kind.h"

struct AppState;

QString StatusLine(const AppState& s);

// The painting screen's line for a kind: which colour to take, and what to paint with it.
QString InstructionFor(int kind);
// The line of a finished exercise.
QString CompletionText(unsigned seconds, unsigned errors);
