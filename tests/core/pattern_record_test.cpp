// The 3452-byte pattern record: its byte layout, the round trip and the usability check.
#include "core/pattern_record.h"

#include <gtest/gtest.h>

#include "tests/core/grid_art.h"

namespace {

// Every cell gets its own spread value, so a cell written at a wrong offset shows. The cells the
// golden table reads are then set, (1, 0) with a nonzero fourth byte, and the reserved bytes get
// values of their own.
TPatternRecord SampleRecord() {
  TPatternRecord pattern;
  pattern.Columns = 7;
  pattern.Rows = 5;
  pattern.RepeatWidth = 3;
  pattern.Reserved3 = 0xAB;
  for (int i = 0; i < GridCellCount; ++i) pattern.Cells[i] = static_cast<TColor>(i * 40503u);
  pattern.Cells[CellIndex(0, 0)] = MakeColor(1, 2, 3);
  pattern.Cells[CellIndex(0, 1)] = MakeColor(4, 5, 6);
  pattern.Cells[CellIndex(1, 0)] = MakeColor(7, 8, 9) | 0x5A000000u;
  pattern.Cells[CellIndex(40, 20)] = EmptyColor;
  pattern.Kind = 4;
  pattern.CheckPainting = 1;
  pattern.Reserved3450 = {0xCD, 0xEF};
  return pattern;
}

// The record is a 4-byte header, 861 cells of 4 bytes from offset 4, then Kind, CheckPainting and
// two reserved bytes. Cells run column by column, 21 to a column, so (1, 0) sits at 4 + 21 * 4 =
// 88 and (40, 20) at 4 + (40 * 21 + 20) * 4 = 3444.
TEST(EncodePattern, PutsEveryFieldAtItsOffset) {
  const PatternBytes bytes = EncodePattern(SampleRecord());
  struct Expected {
    std::size_t offset;
    std::uint8_t value;
  };
  const Expected golden[] = {
      {0, 7},      {1, 5},      {2, 3},       {3, 0xAB},   // header
      {4, 1},      {5, 2},      {6, 3},       {7, 0},      // cell (0, 0): r, g, b, 0
      {8, 4},      {9, 5},      {10, 6},      {11, 0},     // cell (0, 1) follows it
      {88, 7},     {89, 8},     {90, 9},      {91, 0x5A},  // cell (1, 0) after 21 cells
      {3444, 245}, {3445, 245}, {3446, 245},  {3447, 0},   // cell (40, 20), the last
      {3448, 4},   {3449, 1},   {3450, 0xCD}, {3451, 0xEF}};
  for (const Expected& byte : golden) {
    EXPECT_EQ(bytes[byte.offset], byte.value) << "offset " << byte.offset;
  }
}

TEST(DecodePattern, ReadsEveryFieldFromItsOffset) {
  PatternBytes bytes{};
  bytes[0] = 9;
  bytes[1] = 5;
  bytes[2] = 4;
  bytes[3] = 0x11;
  bytes[88] = 0x10;
  bytes[89] = 0x20;
  bytes[90] = 0x30;
  bytes[91] = 0x40;
  bytes[3448] = 3;
  bytes[3449] = 2;
  bytes[3450] = 0x22;
  bytes[3451] = 0x33;
  const TPatternRecord pattern = DecodePattern(bytes);
  EXPECT_EQ(pattern.Columns, 9);
  EXPECT_EQ(pattern.Rows, 5);
  EXPECT_EQ(pattern.RepeatWidth, 4);
  EXPECT_EQ(pattern.Reserved3, 0x11);
  // A cell's four bytes are read with the first as the lowest: 0x10, 0x20, 0x30, 0x40 make
  // 0x40302010.
  EXPECT_EQ(pattern.Cells[CellIndex(1, 0)], 0x40302010u);
  EXPECT_EQ(pattern.Cells[CellIndex(0, 0)], 0u);
  EXPECT_EQ(pattern.Kind, 3);
  EXPECT_EQ(pattern.CheckPainting, 2);
  EXPECT_EQ(pattern.Reserved3450, (std::array<std::uint8_t, 2>{0x22, 0x33}));
}

TEST(PatternCodec, RoundTripsRecordsAndBytes) {
  const TPatternRecord pattern = SampleRecord();
  EXPECT_EQ(DecodePattern(EncodePattern(pattern)), pattern);

  PatternBytes bytes{};
  // Bytes of i * 7 + 3 put arbitrary values in every field, out-of-range sizes and kinds included,
  // so the codec must keep each byte as it is, not only those of valid records.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  EXPECT_EQ(EncodePattern(DecodePattern(bytes)), bytes);
}

// Usable means 1 to 41 columns, 1 to 21 rows and a kind from 0 to 6; the table holds values on
// both sides of each limit.
TEST(IsUsablePattern, AcceptsOnlySizesAndKindsTheGridsCanHold) {
  struct Case {
    int columns;
    int rows;
    int kind;
    bool usable;
  };
  const Case cases[] = {{1, 1, 0, true},   {41, 21, 6, true}, {20, 20, 1, true},
                        {0, 5, 1, false},  {42, 5, 1, false}, {5, 0, 1, false},
                        {5, 22, 1, false}, {5, 5, 7, false},  {255, 255, 255, false}};
  for (const Case& test : cases) {
    TPatternRecord pattern;
    pattern.Columns = static_cast<std::uint8_t>(test.columns);
    pattern.Rows = static_cast<std::uint8_t>(test.rows);
    pattern.Kind = static_cast<std::uint8_t>(test.kind);
    EXPECT_EQ(IsUsablePattern(pattern), test.usable)
        << test.columns << " x " << test.rows << ", kind " << test.kind;
  }
}

// With a 3 by 2 working area, only the cells right of column 2 and below row 1 are emptied. (40,
// 1) beside the area and (2, 20) under it keep their colour, while (40, 20) is emptied.
TEST(PrepareRecordForWriting, EmptiesOnlyTheBlockBelowAndRightOfTheWorkingArea) {
  TPatternRecord pattern;
  pattern.Cells.fill(ArtColor('x'));
  PrepareRecordForWriting(pattern, 3, 2);
  EXPECT_EQ(pattern.Columns, 3);
  EXPECT_EQ(pattern.Rows, 2);
  EXPECT_EQ(pattern.CheckPainting, 1);
  const Art corner = ArtOf(pattern.Cells, 5, 4);
  EXPECT_EQ(corner, (Art{"xxxxx", "xxxxx", "xxx..", "xxx.."}));
  EXPECT_EQ(pattern.Cells[CellIndex(40, 1)], ArtColor('x'));
  EXPECT_EQ(pattern.Cells[CellIndex(2, 20)], ArtColor('x'));
  EXPECT_EQ(pattern.Cells[CellIndex(40, 20)], EmptyColor);
}

// With the whole grid as the working area there is no block to empty, so every cell keeps its
// colour.
TEST(PrepareRecordForWriting, AFullWorkingAreaKeepsEveryCell) {
  TPatternRecord pattern;
  pattern.Cells.fill(ArtColor('x'));
  const TGrid before = pattern.Cells;
  PrepareRecordForWriting(pattern, MaxColumns, MaxRows);
  EXPECT_EQ(pattern.Cells, before);
}

}  // namespace
