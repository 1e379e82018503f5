/*
 * Converts TPatternRecord to and from the 3452-byte file layout one byte at a time, so the
 * struct's padding and byte order never reach a file. EncodePattern writes every field and
 * DecodePattern reads every one back, reserved bytes included, so decoding encoded bytes gives an
 * equal record. IsUsablePattern is the check a decoded record must pass before the grids are
 * touched. PrepareRecordForWriting fixes the counts and the check flag before encoding.
 */
#include "core/pattern_record.h"

#include <algorithm>

#include "core/exercise_kind.h"

namespace {

constexpr std::size_t ColumnsOffset = 0;
constexpr std::size_t RowsOffset = 1;
constexpr std::size_t RepeatWidthOffset = 2;
constexpr std::size_t Reserved3Offset = 3;
constexpr std::size_t CellsOffset = 4;
constexpr std::size_t CellSize = 4;
// 4 + 4 * 861 = 3448.
constexpr std::size_t KindOffset = CellsOffset + CellSize * GridCellCount;  // 3448
constexpr std::size_t CheckPaintingOffset = KindOffset + 1;
constexpr std::size_t Reserved3450Offset = KindOffset + 2;
// This ensures that the layout ends exactly at the record's size, with the two reserved bytes
// last.
static_assert(Reserved3450Offset + 2 == PatternRecordSize);

}  // namespace

PatternBytes EncodePattern(const TPatternRecord& pattern) {
  PatternBytes bytes{};
  bytes[ColumnsOffset] = pattern.Columns;
  bytes[RowsOffset] = pattern.Rows;
  bytes[RepeatWidthOffset] = pattern.RepeatWidth;
  bytes[Reserved3Offset] = pattern.Reserved3;
  for (std::size_t i = 0; i < pattern.Cells.size(); ++i) {
    const TColor value = pattern.Cells[i];
    for (std::size_t b = 0; b < CellSize; ++b) {
      // Byte b holds bits 8b to 8b + 7, least significant first. Example: a value of 0x00332211 is
      // written as 11 22 33 00.
      bytes[CellsOffset + CellSize * i + b] = static_cast<std::uint8_t>(value >> (8 * b));
    }
  }
  bytes[KindOffset] = pattern.Kind;
  bytes[CheckPaintingOffset] = pattern.CheckPainting;
  bytes[Reserved3450Offset] = pattern.Reserved3450[0];
  bytes[Reserved3450Offset + 1] = pattern.Reserved3450[1];
  return bytes;
}

TPatternRecord DecodePattern(const PatternBytes& bytes) {
  TPatternRecord pattern;
  pattern.Columns = bytes[ColumnsOffset];
  pattern.Rows = bytes[RowsOffset];
  pattern.RepeatWidth = bytes[RepeatWidthOffset];
  pattern.Reserved3 = bytes[Reserved3Offset];
  for (std::size_t i = 0; i < pattern.Cells.size(); ++i) {
    TColor value = 0;
    for (std::size_t b = 0; b < CellSize; ++b) {
      // Each byte is widened to TColor before the shift, so the shift is done in TColor's width.
      value |= static_cast<TColor>(bytes[CellsOffset + CellSize * i + b]) << (8 * b);
    }
    pattern.Cells[i] = value;
  }
  pattern.Kind = bytes[KindOffset];
  pattern.CheckPainting = bytes[CheckPaintingOffset];
  pattern.Reserved3450 = {bytes[Reserved3450Offset], bytes[Reserved3450Offset + 1]};
  return pattern;
}

bool IsUsablePattern(const TPatternRecord& pattern) {
  return pattern.Columns >= 1 && pattern.Columns <= MaxColumns && pattern.Rows >= 1 &&
         pattern.Rows <= MaxRows && pattern.Kind <= ekTiltLeft;
}

void PrepareRecordForWriting(TPatternRecord& pattern, int columns, int rows) {
  // The counts are clamped before they are narrowed to a byte, so a count like 300 cannot wrap
  // round to 44.
  columns = std::clamp(columns, 0, MaxColumns);
  rows = std::clamp(rows, 0, MaxRows);
  pattern.Columns = static_cast<std::uint8_t>(columns);
  pattern.Rows = static_cast<std::uint8_t>(rows);
  pattern.CheckPainting = 1;
  // With columns 41 or rows 21, the loop empties nothing.
  for (int c = columns; c < MaxColumns; ++c) {
    for (int r = rows; r < MaxRows; ++r) pattern.Cells[CellIndex(c, r)] = EmptyColor;
  }
}
