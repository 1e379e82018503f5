#pragma once
// String-art fixtures: a grid drawn as rows of characters. '.' is an empty cell, '0' a cell that
// holds black (0), and every other character a colour of its own, far enough from the others that
// the painting check never takes one for another.
#include <string>
#include <vector>

#include "core/exercise_kind.h"
#include "core/grid.h"
#include "core/pattern_record.h"

using Art = std::vector<std::string>;

constexpr TColor ArtColor(char letter) {
  return MakeColor(40, static_cast<unsigned char>(letter), 90);
}

inline TColor ArtCell(char letter) {
  if (letter == '.') return EmptyColor;
  if (letter == '0') return 0;
  return ArtColor(letter);
}

// The character of a colour; '?' for a colour that no character stands for.
inline char ArtLetter(TColor color) {
  if (color == EmptyColor) return '.';
  if (color == 0) return '0';
  const char letter = static_cast<char>(GreenOf(color));
  return ArtColor(letter) == color ? letter : '?';
}

// Draws the art into the top-left corner of the grid; the other cells keep their values.
inline void DrawArt(TGrid& grid, const Art& art) {
  for (int r = 0; r < static_cast<int>(art.size()); ++r) {
    for (int c = 0; c < static_cast<int>(art[r].size()); ++c) {
      grid[CellIndex(c, r)] = ArtCell(art[r][c]);
    }
  }
}

// A pattern whose working area is the art, all other cells empty.
inline TPatternRecord PatternFromArt(const Art& art, TExerciseKind kind = ekCopy) {
  TPatternRecord pattern;
  pattern.Cells.fill(EmptyColor);
  DrawArt(pattern.Cells, art);
  pattern.Columns = static_cast<std::uint8_t>(art.empty() ? 0 : art[0].size());
  pattern.Rows = static_cast<std::uint8_t>(art.size());
  pattern.Kind = kind;
  pattern.CheckPainting = 1;
  return pattern;
}

// The first columns x rows cells of a grid as art.
inline Art ArtOf(const TGrid& grid, int columns, int rows) {
  Art art(rows, std::string(columns, ' '));
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) art[r][c] = ArtLetter(grid[CellIndex(c, r)]);
  }
  return art;
}
