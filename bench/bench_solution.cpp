// The solution of every kind on the largest working area, and decoding a pattern record.
// The tilt kinds turn a square, so they run on 21 x 21, the largest square the grid holds.
#include <benchmark/benchmark.h>

#include <string>

#include "core/kinds.h"
#include "core/pattern_record.h"
#include "core/solution.h"

namespace {

TPatternRecord FullPattern() {
  TPatternRecord pattern;
  for (int i = 0; i < GridCellCount; ++i) pattern.Cells[i] = MakeColor(i % 256, i / 4 % 256, 90);
  pattern.Columns = MaxColumns;
  pattern.Rows = MaxRows;
  pattern.RepeatWidth = 7;
  pattern.Kind = ekCopy;
  pattern.CheckPainting = 1;
  return pattern;
}

void BM_ComputeSolution(benchmark::State& state) {
  const auto kind = static_cast<TExerciseKind>(state.range(0));
  const bool tilt = kind == ekTiltRight || kind == ekTiltLeft;
  const int C = tilt ? MaxRows : MaxColumns;
  TPatternRecord pattern = FullPattern();
  TGrid solution{};
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeSolution(pattern, kind, C, MaxRows, solution));
    benchmark::ClobberMemory();
  }
  state.SetLabel(std::string(KindCaption(kind)) + ", " + std::to_string(C) + " x " +
                 std::to_string(MaxRows));
}
BENCHMARK(BM_ComputeSolution)->DenseRange(ekCopy, ekTiltLeft);

void BM_DecodePattern(benchmark::State& state) {
  const PatternBytes bytes = EncodePattern(FullPattern());
  for (auto _ : state) {
    TPatternRecord pattern = DecodePattern(bytes);
    benchmark::DoNotOptimize(pattern);
  }
}
BENCHMARK(BM_DecodePattern);

void BM_EncodePattern(benchmark::State& state) {
  const TPatternRecord pattern = FullPattern();
  for (auto _ : state) {
    PatternBytes bytes = EncodePattern(pattern);
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_EncodePattern);

}  // namespace
