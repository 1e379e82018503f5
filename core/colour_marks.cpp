/*
 * Gives each distinct colour of a working area a numbered mark and picks black or white ink to
 * draw it with. ColourMarksOf builds the table from the grid; MarkOf finds a colour's position in
 * it, which MarkOfNumber turns into text.
 */
#include "core/colour_marks.h"

#include <algorithm>
#include <cmath>

std::string TColourMarks::MarkOf(TColor colour) const {
  if (colour == EmptyColor) return {};
  const auto found = std::find(colours.begin(), colours.end(), colour);
  if (found == colours.end()) return {};
  // The position in the table is the mark's number, so the first colour met gets "1".
  return MarkOfNumber(static_cast<int>(found - colours.begin()));
}

TColourMarks ColourMarksOf(const TGrid& cells, int columns, int rows) {
  TColourMarks marks;
  for (int r = 0; r < WorkingRows(rows); ++r)
    for (int c = 0; c < WorkingColumns(columns); ++c) {
      const TColor cell = cells[CellIndex(c, r)];
      if (cell == EmptyColor) continue;
      if (std::find(marks.colours.begin(), marks.colours.end(), cell) == marks.colours.end())
        marks.colours.push_back(cell);
    }
  return marks;
}

std::string MarkOfNumber(int n) {
  static const std::string kLetters = "123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
  if (n < 0) return {};
  // The table holds 33 signs: n 0 gives "1", n 9 gives "A", n 32 gives "Z", and n 33 falls through
  // to the numbers as "10".
  if (n < static_cast<int>(kLetters.size())) return std::string(1, kLetters[n]);
  return std::to_string(10 + n - static_cast<int>(kLetters.size()));
}

namespace {

double Linear(int channel) {
  const double v = channel / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(TColor colour) {
  return 0.2126 * Linear(RedOf(colour)) + 0.7152 * Linear(GreenOf(colour)) +
         0.0722 * Linear(BlueOf(colour));
}

TColor MarkInkFor(TColor colour) {
  const double l = RelativeLuminance(colour);
  // Contrast ratios (L1 + 0.05) / (L2 + 0.05) against white (L 1) and black (L 0).
  const double againstWhite = 1.05 / (l + 0.05);
  const double againstBlack = (l + 0.05) / 0.05;
  // The two ratios are equal where (l + 0.05) squared is 0.0525, at a luminance of about 0.179. A
  // grey of luminance 0.18 gets black ink: 4.6 against black beats 4.57 against white. A tie also
  // goes to black.
  return againstBlack >= againstWhite ? MakeColor(0, 0, 0) : MakeColor(255, 255, 255);
}
