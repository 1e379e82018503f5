#pragma once
// The file extension of a pattern file names the kind it was saved with. It only names the file:
// a loaded pattern takes its kind from the record, never from the extension.
#include <array>

#include "exercise/exercise_kind.h"

// Indexed by kind - 1.
constexpr std::array<const char*, 6> PatternExtensions = {".mcp", ".msp", ".mwt",
                                                          ".m18", ".m09", ".m27"};

// The extension, with its dot, of a kind; a value outside 1..6 (a stored 0 among them) names a
// copy pattern, as such a record is painted as one.
constexpr const char* PatternExtension(TExerciseKind kind) {
  return IsValidKind(kind) ? PatternExtensions[kind - 1] : PatternExtensions[0];
}
