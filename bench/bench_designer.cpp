// The designer's cost on a 1920 x 1080 screen: one paint press on the template, the handler
// and the copy of its cell to the window, as a stroke of the mouse repeats it on every move.
#include <benchmark/benchmark.h>

#include "app/shape_handlers.h"
#include "bench/bench_program.h"
#include "exercise/painting.h"

namespace {

// Press i paints cell i mod 400 of a 20 x 20 design, each pass in the other of two colours.
void BM_DesignerPaintPress(benchmark::State& state) {
  bench::Program program;
  TForm1& f = program.Form();
  if (!program.Ready()) return state.SkipWithError("the form did not start");
  sh_EndeMouseUp(f, f.sh_design);
  f.sb_Cols.SetPosition(20);
  QCoreApplication::processEvents();
  if (f.s.AppMode != msDesign || f.s.Geo.ColCount != 20)
    return state.SkipWithError("the designer did not open at 20 x 20");
  const TGeometry& g = f.s.Geo;
  std::int64_t i = 0;
  for (auto _ : state) {
    const int cell = static_cast<int>(i % 400);
    f.s.PaintColor = (i / 400) % 2 == 0 ? MakeColor(255, 0, 64) : MakeColor(0, 128, 255);
    sh_VorlageMouseDown(f, MouseButton::Left, (cell % 20) * g.CellW + g.CellW / 2,
                        (cell / 20) * g.CellH + g.CellH / 2);
    ++i;
  }
  state.counters["presses/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  const int last = static_cast<int>((i - 1) % 400);
  if (f.s.Pattern.Cells[CellIndex(last % 20, last / 20)] != f.s.PaintColor)
    state.SkipWithError("a press did not paint");
}
BENCHMARK(BM_DesignerPaintPress);

}  // namespace
