// The exercise's costs on a 1920 x 1080 screen: one press on the painting grid (the handler and
// its copies to the window), a whole click, and opening the chooser on a pattern folder of
// 2,000 files.
#include <benchmark/benchmark.h>

#include "app/shape_handlers.h"
#include "bench/bench_program.h"
#include "core/solution.h"
#include "exercise/exercise_steps.h"
#include "exercise/painting.h"
#include "form/main_form.h"
#include "screen/show.h"

namespace {

using bench::Pattern;
using bench::Program;

// The painting screen of the 20 x 20 pattern with the painting check off, so every press that
// brings another colour paints and counts; the clock already runs.
void StartPainting(TForm1& f) {
  f.s.Pattern = Pattern(0);
  f.s.ExerciseKind = ekCopy;
  StartExercise(f);
  sh_SGemaltMouseDown(f, MouseButton::Right, 1, 1);
  QCoreApplication::processEvents();
}

// Press i: cell i mod 400 of the 20 x 20 grid, in the colour of its pass; every pass repaints
// every cell in the other colour.
void PressNumber(TForm1& f, std::int64_t i) {
  const TGeometry& g = f.s.Geo;
  const int cell = static_cast<int>(i % 400);
  f.s.PaintColor = (i / 400) % 2 == 0 ? MakeColor(255, 0, 64) : MakeColor(0, 128, 255);
  sh_SGemaltMouseDown(f, MouseButton::Left, (cell % 20) * g.CellW + g.CellW / 2,
                      (cell / 20) * g.CellH + g.CellH / 2);
}

void ReportPresses(benchmark::State& state, TForm1& f, std::uint16_t rightBefore) {
  state.counters["presses/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  const auto painted = static_cast<std::uint16_t>(f.s.Exercise.RightCount - rightBefore);
  if (painted != static_cast<std::uint16_t>(state.iterations()))
    state.SkipWithError("a press did not paint");
}

// The press alone: the handler with its copies of the cell and the counter to the window.
void BM_PaintPress(benchmark::State& state) {
  Program program;
  TForm1& f = program.Form();
  if (!program.Ready()) return state.SkipWithError("the form did not start");
  StartPainting(f);
  const std::uint16_t before = f.s.Exercise.RightCount;
  std::int64_t i = 0;
  for (auto _ : state) PressNumber(f, i++);
  ReportPresses(state, f, before);
}
BENCHMARK(BM_PaintPress);

// A whole click: the press and the release with its completion test.
void BM_PaintClick(benchmark::State& state) {
  Program program;
  TForm1& f = program.Form();
  if (!program.Ready()) return state.SkipWithError("the form did not start");
  StartPainting(f);
  const std::uint16_t before = f.s.Exercise.RightCount;
  std::int64_t i = 0;
  for (auto _ : state) {
    PressNumber(f, i++);
    sh_SGemaltMouseUp(f);
  }
  ReportPresses(state, f, before);
}
BENCHMARK(BM_PaintClick);

// The press followed by the window's repaint of what it changed, as the event loop runs it.
void BM_PaintPressShown(benchmark::State& state) {
  Program program;
  TForm1& f = program.Form();
  if (!program.Ready()) return state.SkipWithError("the form did not start");
  StartPainting(f);
  const std::uint16_t before = f.s.Exercise.RightCount;
  std::int64_t i = 0;
  for (auto _ : state) {
    PressNumber(f, i++);
    QCoreApplication::processEvents();
  }
  ReportPresses(state, f, before);
}
BENCHMARK(BM_PaintPressShown);

// The open button on the start screen up to the chooser shown with the folder's 2,000 files
// listed, the window's repaints included.
void BM_OpenChooser(benchmark::State& state) {
  const int files = static_cast<int>(state.range(0));
  Program program(files);
  TForm1& f = program.Form();
  if (!program.Ready()) return state.SkipWithError("the form did not start");
  for (auto _ : state) {
    sh_EndeMouseUp(f, f.sh_Open);
    QCoreApplication::processEvents();
    state.PauseTiming();
    if (f.FileListBox1.Items().size() != files) state.SkipWithError("not every file is listed");
    f.FileListBox1.Hide();
    f.s.AppMode = msStart;
    FormPaint(f);
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenChooser)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
