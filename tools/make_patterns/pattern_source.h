#pragma once
// A readable source of one starter pattern, compiled into one pattern file.
//
//   # A line starting with '#' is a comment; blank lines before the grid are skipped.
//   name Haus               the file name without extension (UTF-8, umlauts welcome)
//   kind copy               copy | mirror | continue | upsidedown | tiltright | tiltleft
//   repeat 4                continue patterns only: the columns that repeat, 1 .. stored width / 2
//   color R 220 30 40       a legend letter and its red, green and blue (0..255)
//   grid                    the rest of the file: one line per row, one ASCII letter per cell,
//   ..RR..                  '.' for an empty cell
//
// The grid is square, 5 to 20 cells a side, as the designer draws. A continue pattern is drawn
// as its motif, m cells a side, and stored the way the designer stores it: m rows and
// 2m - (m mod 2) columns, the motif in the left columns and the rest empty. Colours are strong and
// distinct: never black (0) nor the empty cell's colour, and no two of them so close that the
// painting check would take one for the other.
#include <istream>
#include <string>

#include "core/pattern_record.h"

struct PatternSource {
  std::string name;  // the file name without extension
  TPatternRecord record;
};

// Reads one source. Throws std::runtime_error naming the line of the first fault.
PatternSource ParsePatternSource(std::istream& in);
