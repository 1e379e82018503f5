#pragma once
// One pattern as it lies in memory and in a pattern file: a fixed record of 3452 bytes.
//
// File layout (multi-byte values little-endian):
//   0 Columns, 1 Rows, 2 RepeatWidth, 3 reserved,
//   4 the 861 cells, 4 bytes each, column by column: cell (c, r) at 4 + 4 * (21 * c + r),
//     its bytes red, green, blue and the value's top byte (0 for every colour the program makes),
//   3448 Kind, 3449 CheckPainting, 3450 two reserved bytes.
// Reserved bytes carry no meaning; a record read from a file keeps them and writes them back.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/grid.h"

struct TPatternRecord {
  std::uint8_t Columns = 0;      // used columns; 0 = never loaded or written
  std::uint8_t Rows = 0;         // used rows
  std::uint8_t RepeatWidth = 0;  // continue patterns: columns that repeat; 0 = not set
  std::uint8_t Reserved3 = 0;
  TGrid Cells{};
  std::uint8_t Kind = 0;           // the pattern's exercise kind, 1..6; 0 is read as ekCopy
  std::uint8_t CheckPainting = 0;  // 1: every painted cell is checked against the solution
  std::array<std::uint8_t, 2> Reserved3450{};

  bool operator==(const TPatternRecord&) const = default;
};

constexpr std::size_t PatternRecordSize = 3452;
using PatternBytes = std::array<std::uint8_t, PatternRecordSize>;

// The record's bytes in the file layout above, independent of the struct's memory layout.
PatternBytes EncodePattern(const TPatternRecord& pattern);
TPatternRecord DecodePattern(const PatternBytes& bytes);

// True when the program can work with the record: Columns 1..41, Rows 1..21 and Kind 0..6.
// Anything else would make the grids be read outside their 41 x 21 cells, so such a file is
// refused like one that cannot be read.
bool IsUsablePattern(const TPatternRecord& pattern);

// Makes the record ready to be written with a working area of columns x rows: stores the
// counts, switches the painting check on and empties the block below and to the right of the
// working area (cells with c >= columns and r >= rows). The cells right of the area above row
// `rows` and those below it left of column `columns` keep their values: the designer can bring
// them back by enlarging its grid. Counts outside 0..41 and 0..21 are clamped.
void PrepareRecordForWriting(TPatternRecord& pattern, int columns, int rows);
