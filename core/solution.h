#pragma once
// The expected result of an exercise and the small operations on the grids that go with it.
//
// All functions work on the working area: the first C columns and R rows of a grid (C and R are
// the program's current column and row counts). Cells outside it are neither read nor written,
// except by the functions that clear a whole grid. C is clamped to 0..41 and R to 0..21, so no
// argument can make a function touch memory outside the 41 x 21 grids.
#include <cstdint>

#include "core/exercise_kind.h"
#include "core/grid.h"
#include "core/pattern_record.h"

// Fills the working area of `solution` with what the painting must show when the template
// `pattern` is painted in `kind`, visiting the template's rows from the top and each row from
// the left:
//   ekCopy        S(c, r) = T(c, r)
//   ekMirror      S(C - 1 - c, r) = T(c, r)        mirrored left to right
//   ekContinue    S(c, r) = T(c mod W, r)          the first W columns repeated
//   ekUpsideDown  S(c, R - 1 - r) = T(c, r)        mirrored top to bottom
//   ekTiltRight   S(C - 1 - r, c) = T(c, r)        a quarter turn clockwise
//   ekTiltLeft    S(r, R - 1 - c) = T(c, r)        a quarter turn counter-clockwise
// A kind outside 1..6 is computed like ekCopy, as a stored 0 is read.
//
// ekContinue: W is the pattern's RepeatWidth; a value of 0 or above 20 counts as not set and is
// replaced, in the pattern, by FindRepeatWidth. When that finds no colour either (W = 0), the
// solution is the template's own cells.
//
// The tilt kinds turn a square working area (C = R). On a working area that is not square, the
// turned picture keeps the corner that the square turn gives the template's top-left cell
// (top-right when tilting right, bottom-left when tilting left); only the cells that land inside
// the working area are filled, and the rest of the working area is EmptyColor.
//
// Returns the first colour met while filling: the first cell placed into the solution, in the
// visiting order, that is not EmptyColor (0 counts as a colour here); EmptyColor when there is
// none. It becomes the colour the next press paints.
TColor ComputeSolution(TPatternRecord& pattern, TExerciseKind kind, int C, int R, TGrid& solution);

// The default repeat width of a continue pattern: one more than the rightmost column among
// columns 0 .. C / 2 that holds a coloured cell (black, 0, is a colour); 0 when there is none.
std::uint8_t FindRepeatWidth(const TPatternRecord& pattern, int C, int R);

// True when every cell of the working area is EmptyColor (a cell holding 0 is not empty).
bool IsPatternEmpty(const TPatternRecord& pattern, int C, int R);

// Sets all 41 x 21 cells of the pattern to EmptyColor; its other fields are not touched.
void ClearPattern(TPatternRecord& pattern);

// Sets all 41 x 21 cells of a grid to EmptyColor.
void ClearGrid(TGrid& grid);

// How many of the template's columns a continue exercise starts with. A pattern laid out for
// continuing has colours only in its motif, the first MotifWidth(C) columns, and its whole working
// area is given. A pattern with colours further right was made for another kind: all of it would
// be a painting already finished, or hold cells the solution does not have, which a continue
// exercise never lets the child paint over. Only its repeating unit, the first RepeatWidth
// columns, is given then, for the child to continue (all C when no repeat width is set).
int PrefillColumns(const TPatternRecord& pattern, int C, int R);

// Copies the template's first PrefillColumns columns into the painting grid: how a continue
// exercise starts. A cell the solution does not have there (the motif drawn wider than its
// repeating unit, and unlike it) is given empty, for the child to paint: a given cell is never
// one the painting cannot finish with. The cells right of them are left as they are.
void PrefillPaintGrid(const TPatternRecord& pattern, int C, int R, TGrid& paint);

// A continue pattern drawn m columns wide is painted on 2m - (m mod 2) columns.
constexpr std::uint8_t ContinueWidth(std::uint8_t m) {
  return static_cast<std::uint8_t>(2 * m - m % 2);
}

// Turns a continue width back into the drawn width: MotifWidth(ContinueWidth(m)) = m.
constexpr std::uint8_t MotifWidth(std::uint8_t x) {
  return static_cast<std::uint8_t>(x / 2 + x % 2);
}

// Two colours count as the same when their packed values differ by at most this much.
constexpr int ColorTolerance = 10;

bool ColorsMatch(TColor expected, TColor actual);

// True when every cell of the working area of the painting matches the solution.
bool PaintingMatches(const TGrid& solution, const TGrid& paint, int C, int R);
