/*
 * Works out the painting an exercise expects from a template and its kind, and how a continue
 * exercise starts. ComputeSolution clamps the counts to the working area and maps each template
 * cell to its solution cell. For ekContinue it first fixes the pattern's RepeatWidth in place,
 * using FindRepeatWidth. PrefillPaintGrid relies on PrefillColumns to decide how many template
 * columns to give. PaintingMatches compares painting and solution cell by cell through
 * ColorsMatch.
 */
#include "core/solution.h"

#include <algorithm>

namespace {

// A stored RepeatWidth above this counts as unset and is recomputed.
constexpr int MaxUnsetRepeatWidth = 20;

struct Cell {
  int column;
  int row;
};

// Where the template cell `from` lands in the solution for every kind but ekContinue.
Cell TurnedCell(TExerciseKind kind, Cell from, int C, int R) {
  switch (kind) {
    case ekMirror:
      return {C - 1 - from.column, from.row};
    case ekUpsideDown:
      return {from.column, R - 1 - from.row};
    case ekTiltRight:
      return {C - 1 - from.row, from.column};
    case ekTiltLeft:
      return {from.row, R - 1 - from.column};
    default:
      return from;
  }
}

bool IsTilt(TExerciseKind kind) {
  return kind == ekTiltRight || kind == ekTiltLeft;
}

}  // namespace

TColor ComputeSolution(TPatternRecord& pattern, TExerciseKind kind, int C, int R, TGrid& solution) {
  C = WorkingColumns(C);
  R = WorkingRows(R);
  int repeat = 0;
  if (kind == ekContinue) {
    // This writes into the caller's pattern, so the recomputed width stays with it.
    if (pattern.RepeatWidth == 0 || pattern.RepeatWidth > MaxUnsetRepeatWidth) {
      pattern.RepeatWidth = FindRepeatWidth(pattern, C, R);
    }
    repeat = pattern.RepeatWidth;
  }
  // A tilt of a non-square area leaves some cells unplaced; clearing first keeps old colours out
  // of them.
  if (IsTilt(kind) && C != R) {
    for (int c = 0; c < C; ++c) {
      for (int r = 0; r < R; ++r) solution[CellIndex(c, r)] = EmptyColor;
    }
  }

  TColor first = EmptyColor;
  for (int r = 0; r < R; ++r) {
    for (int c = 0; c < C; ++c) {
      Cell from{c, r};
      Cell to{c, r};
      if (kind == ekContinue) {
        // With repeat 3, column 7 reads column 1. With repeat 0 the template is copied as it is.
        if (repeat > 0) from.column = c % repeat;
      } else {
        to = TurnedCell(kind, from, C, R);
        if (to.column < 0 || to.column >= C || to.row < 0 || to.row >= R) continue;
      }
      const TColor value = pattern.Cells[CellIndex(from.column, from.row)];
      solution[CellIndex(to.column, to.row)] = value;
      if (first == EmptyColor) first = value;
    }
  }
  return first;
}

std::uint8_t FindRepeatWidth(const TPatternRecord& pattern, int C, int R) {
  C = WorkingColumns(C);
  R = WorkingRows(R);
  // With C = 11 the search starts at column 5; if the rightmost coloured column is 3, the result
  // is 4.
  for (int k = C / 2; k >= 0; --k) {
    for (int r = 0; r < R; ++r) {
      const TColor value = pattern.Cells[CellIndex(k, r)];
      if (value != EmptyColor) return static_cast<std::uint8_t>(k + 1);
    }
  }
  return 0;
}

bool IsPatternEmpty(const TPatternRecord& pattern, int C, int R) {
  C = WorkingColumns(C);
  R = WorkingRows(R);
  for (int c = 0; c < C; ++c) {
    for (int r = 0; r < R; ++r) {
      if (pattern.Cells[CellIndex(c, r)] != EmptyColor) return false;
    }
  }
  return true;
}

void ClearPattern(TPatternRecord& pattern) {
  ClearGrid(pattern.Cells);
}

void ClearGrid(TGrid& grid) {
  grid.fill(EmptyColor);
}

int PrefillColumns(const TPatternRecord& pattern, int C, int R) {
  C = WorkingColumns(C);
  R = WorkingRows(R);
  const int W = pattern.RepeatWidth;
  if (W == 0) return C;
  // With C = 21 this checks columns 11 to 20; any colour there limits the given columns to the
  // repeat width.
  for (int c = MotifWidth(static_cast<std::uint8_t>(C)); c < C; ++c)
    for (int r = 0; r < R; ++r)
      if (pattern.Cells[CellIndex(c, r)] != EmptyColor) return std::min(W, C);
  return C;
}

void PrefillPaintGrid(const TPatternRecord& pattern, int C, int R, TGrid& paint) {
  R = WorkingRows(R);
  C = PrefillColumns(pattern, C, R);
  const int W = pattern.RepeatWidth;
  for (int c = 0; c < C; ++c) {
    for (int r = 0; r < R; ++r) {
      const TColor cell = pattern.Cells[CellIndex(c, r)];
      // The checks before c % W keep it from running with W = 0. With W = 4, column 6 is compared
      // with column 2.
      const bool repeats = W == 0 || c < W || ColorsMatch(pattern.Cells[CellIndex(c % W, r)], cell);
      paint[CellIndex(c, r)] = repeats ? cell : EmptyColor;
    }
  }
}

bool ColorsMatch(TColor expected, TColor actual) {
  // Widening first gives the signed difference: 100 and 95 differ by 5 and match.
  const std::int64_t difference =
      static_cast<std::int64_t>(expected) - static_cast<std::int64_t>(actual);
  return difference >= -ColorTolerance && difference <= ColorTolerance;
}

bool PaintingMatches(const TGrid& solution, const TGrid& paint, int C, int R) {
  C = WorkingColumns(C);
  R = WorkingRows(R);
  for (int c = 0; c < C; ++c) {
    for (int r = 0; r < R; ++r) {
      if (!ColorsMatch(solution[CellIndex(c, r)], paint[CellIndex(c, r)])) return false;
    }
  }
  return true;
}
