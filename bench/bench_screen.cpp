// The screen's costs: start-up up to the first full copy of the ScreenBuffer to the window,
// one full-screen copy, and the painting screen composed and brought to the window, at the
// sizes of today's screens.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "app/main_window.h"
#include "bench/bench_application.h"
#include "core/solution.h"
#include "platform/fake_audio.h"
#include "platform/scripted_dialogs.h"
#include "screen/show.h"

namespace {

// A program folder of its own: the built pictures beside it and an empty pattern folder.
class ProgramFolder {
 public:
  ProgramFolder() {
    QDir root(dir_.path());
    QFile::link(QStringLiteral(ZIMBALU_BUILD_DIR "/Bilder"),
                root.filePath(QStringLiteral("Bilder")));
    root.mkdir(QStringLiteral("Reihen"));
  }
  QString Path() const { return dir_.path() + QLatin1Char('/'); }

 private:
  QTemporaryDir dir_;
};

struct Services {
  ScriptedDialogs dialogs;
  FakeAudio audio;
};

FormEnvironment Environment(const ProgramFolder& folder, Services& services, int W, int H) {
  FormEnvironment env;
  env.programFolder = folder.Path();
  env.screenWidth = W;
  env.screenHeight = H;
  env.dialogs = &services.dialogs;
  env.audio = &services.audio;
  env.makePrinter = [] { return std::unique_ptr<Printer>(); };
  env.quit = [] {};
  return env;
}

// A 20 x 20 pattern with a cell in every colour, the largest square a child paints.
TPatternRecord FullPattern() {
  TPatternRecord pattern;
  ClearPattern(pattern);
  pattern.Columns = 20;
  pattern.Rows = 20;
  pattern.Kind = ekCopy;
  pattern.CheckPainting = 1;
  for (int c = 0; c < 20; ++c)
    for (int r = 0; r < 20; ++r)
      pattern.Cells[CellIndex(c, r)] = MakeColor(40 + 10 * c, 200 - 8 * r, (c * r) % 256);
  return pattern;
}

void ScreenSizes(benchmark::internal::Benchmark* b) {
  b->Args({800, 600})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
}

// From the form's creation (the layout, the tiled background, the 25 pictures, the folder
// check) to the first paint request's full copy of the composed start screen to the window.
void BM_StartupToFirstFullCopy(benchmark::State& state) {
  EnsureApplication();
  const int W = static_cast<int>(state.range(0)), H = static_cast<int>(state.range(1));
  ProgramFolder folder;
  Services services;
  const FormEnvironment env = Environment(folder, services, W, H);
  for (auto _ : state) {
    auto form = CreateMainForm(env);
    FormPaint(*form);
    benchmark::DoNotOptimize(form->Form.Window().Image().constBits());
    state.PauseTiming();
    form.reset();
    services.audio.calls.clear();
    state.ResumeTiming();
  }
  if (!services.dialogs.messages.empty()) state.SkipWithError("the start-up showed a message");
}
BENCHMARK(BM_StartupToFirstFullCopy)->Apply(ScreenSizes);

// One copy of the whole screen from one surface to another.
void BM_FullScreenCopy(benchmark::State& state) {
  const int W = static_cast<int>(state.range(0)), H = static_cast<int>(state.range(1));
  Canvas from(W, H), to(W, H);
  const QRect all(0, 0, W, H);
  for (auto _ : state) {
    to.CopyRect(all, from, all);
    benchmark::DoNotOptimize(to.Image().constBits());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * W * H * 4);
}
BENCHMARK(BM_FullScreenCopy)->Apply(ScreenSizes)->Unit(benchmark::kMicrosecond);

// The painting screen of a 20 x 20 pattern composed in full and copied to the window.
void BM_ComposePaintingScreen(benchmark::State& state) {
  EnsureApplication();
  const int W = static_cast<int>(state.range(0)), H = static_cast<int>(state.range(1));
  ProgramFolder folder;
  Services services;
  const std::unique_ptr<TForm1> made = CreateMainForm(Environment(folder, services, W, H));
  TForm1& form = *made;
  form.s.Pattern = FullPattern();
  form.s.PatternName = QStringLiteral("Regenbogen");
  form.s.AppMode = msPainting;
  form.s.ExerciseKind = ekCopy;
  ComputeSolution(form.s.Pattern, ekCopy, 20, 20, form.s.SolutionGrid);
  for (auto _ : state) {
    ShowScreen(form);
    benchmark::DoNotOptimize(form.Form.Window().Image().constBits());
  }
}
BENCHMARK(BM_ComposePaintingScreen)->Apply(ScreenSizes);

}  // namespace
