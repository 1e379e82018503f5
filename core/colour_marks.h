#pragma once
// Colour marks: a second cue beside the colour, for children who cannot tell some colours apart.
// Every distinct colour of the pattern shown gets a mark of its own, and the same colour carries
// the same mark in every grid, box and swatch of one exercise.
#include <string>
#include <vector>

#include "core/grid.h"

// The colours of a working area and their marks. The n-th colour in `colours` has the n-th mark
// (MarkOfNumber); a colour that is not in the table has none.
struct TColourMarks {
  std::vector<TColor> colours;

  // The colour's mark; empty for EmptyColor and for a colour not in the table.
  std::string MarkOf(TColor colour) const;
  bool operator==(const TColourMarks&) const = default;
};

// The distinct colours of the grid's working area (columns x rows, bounded to the grid), in the
// order a reader meets them: row by row from the top, each row from the left, so the template's
// first colour is "1". Empty cells have no mark.
TColourMarks ColourMarksOf(const TGrid& cells, int columns, int rows);

// The n-th mark (n from 0): "1" to "9", then the capital letters without I and O (which a child
// takes for 1 and 0), "A" to "Z", then the numbers from "10" on.
std::string MarkOfNumber(int n);

// WCAG's relative luminance of a colour (sRGB, linearised), 0 for black to 1 for white.
double RelativeLuminance(TColor colour);
// Black or white, whichever has the higher WCAG contrast ratio against the colour.
TColor MarkInkFor(TColor colour);

// A mark's letters fill this share of the cell's height: as large as the smallest cells (16
// pixels on an 800 x 600 screen) allow with the letters still clear of the cell's lines, and
// well above the 40 % below which a child can hardly read them.
constexpr double MarkHeightShare = 0.7;
// A mark's letters fill at most this share of the cell's width (a two-letter mark is wider than
// high).
constexpr double MarkWidthShare = 0.8;
