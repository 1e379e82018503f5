// Fuzzes what a pattern file can do to the program: the bytes are loaded as a file and decoded,
// and every record the program accepts has its solution computed for all six kinds on its own
// working area. The sanitizers catch any read or write outside a grid.
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#include "core/pattern_record.h"
#include "core/solution.h"
#include "pattern/pattern_storage.h"

namespace {

// What loading must give for these bytes: the decoded record when it is usable, with a stored
// kind of 0 read as a copy, and nothing for a short file or an unusable record.
std::optional<TPatternRecord> ExpectedLoad(const std::uint8_t* data, std::size_t size) {
  if (size < PatternRecordSize) return std::nullopt;
  PatternBytes bytes;
  std::memcpy(bytes.data(), data, PatternRecordSize);
  TPatternRecord pattern = DecodePattern(bytes);
  if (EncodePattern(pattern) != bytes) __builtin_trap();  // the codec must keep every byte
  if (!IsUsablePattern(pattern)) return std::nullopt;
  if (pattern.Kind == 0) pattern.Kind = ekCopy;
  return pattern;
}

std::optional<TPatternRecord> LoadAsFile(const std::uint8_t* data, std::size_t size) {
  static const QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("fuzz.mcp"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) __builtin_trap();
  file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  file.close();
  return ReadPatternFile(path);
}

void PaintEveryKind(const TPatternRecord& loaded) {
  const int C = loaded.Columns;
  const int R = loaded.Rows;
  for (int kind = ekCopy; kind <= ekTiltLeft; ++kind) {
    TPatternRecord pattern = loaded;
    TGrid solution;
    ClearGrid(solution);
    ComputeSolution(pattern, static_cast<TExerciseKind>(kind), C, R, solution);
    TGrid paint;
    ClearGrid(paint);
    PrefillPaintGrid(pattern, C, R, paint);
    PaintingMatches(solution, paint, C, R);
    IsPatternEmpty(pattern, C, R);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<TPatternRecord> expected = ExpectedLoad(data, size);
  if (LoadAsFile(data, size) != expected) __builtin_trap();
  if (expected) PaintEveryKind(*expected);
  return 0;
}
