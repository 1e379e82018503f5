#pragma once
// The six ways a pattern is painted.
#include <cstdint>

enum TExerciseKind : std::uint8_t {
  ekCopy = 1,
  ekMirror = 2,
  ekContinue = 3,
  ekUpsideDown = 4,
  ekTiltRight = 5,
  ekTiltLeft = 6,
};

constexpr bool IsValidKind(int kind) {
  return kind >= ekCopy && kind <= ekTiltLeft;
}

// The kind that follows in the next-kind button's cycle 1 -> 2 -> ... -> 6 -> 1.
constexpr TExerciseKind NextKind(TExerciseKind kind) {
  return kind >= ekTiltLeft ? ekCopy : static_cast<TExerciseKind>(kind + 1);
}

// A stored kind as a kind to paint: 0 (and anything unknown) is read as copying.
constexpr TExerciseKind KindOrCopy(int kind) {
  return IsValidKind(kind) ? static_cast<TExerciseKind>(kind) : ekCopy;
}
