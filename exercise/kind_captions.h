#pragma once
// The German captions of the six exercise kinds, as the kind panel shows them.
#include "exercise/exercise_kind.h"

// UTF-8 text; an empty text for a value outside 1..6.
const char* KindCaption(TExerciseKind kind);
