#pragma once
// The real main form for benchmarks: shown at 1920 x 1080 on a program folder of its own, with
// the pictures the build made beside it and a pattern folder of as many files as asked for.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "app/main_window.h"
#include "bench/bench_application.h"
#include "core/solution.h"
#include "pattern/pattern_storage.h"
#include "platform/fake_audio.h"
#include "platform/scripted_dialogs.h"

namespace bench {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// A 20 x 20 pattern, the largest square a child paints, with a colour in every cell.
inline TPatternRecord Pattern(std::uint8_t checkPainting) {
  TPatternRecord p;
  ClearPattern(p);
  p.Columns = 20;
  p.Rows = 20;
  p.Kind = ekCopy;
  p.CheckPainting = checkPainting;
  for (int c = 0; c < 20; ++c)
    for (int r = 0; r < 20; ++r) p.Cells[CellIndex(c, r)] = MakeColor(40 + 10 * c, 200 - 8 * r, 90);
  return p;
}

// The real form, shown, on a program folder of its own whose pattern folder holds `files`
// patterns.
class Program {
 public:
  explicit Program(int files = 0) {
    EnsureApplication();
    QDir root(dir_.path());
    QFile::link(QStringLiteral(ZIMBALU_BUILD_DIR "/Bilder"),
                root.filePath(QStringLiteral("Bilder")));
    root.mkdir(QStringLiteral("Reihen"));
    const QString patterns = dir_.path() + QStringLiteral("/Reihen/");
    for (int i = 0; i < files; ++i)
      SavePatternFile(patterns + QStringLiteral("Muster %1.mcp").arg(i, 4, 10, QLatin1Char('0')),
                      Pattern(1));
    FormEnvironment env;
    env.programFolder = dir_.path() + QLatin1Char('/');
    env.screenWidth = kWidth;
    env.screenHeight = kHeight;
    env.dialogs = &dialogs_;
    env.audio = &audio_;
    env.makePrinter = [] { return std::unique_ptr<Printer>(); };
    env.quit = [] {};
    form_ = CreateMainForm(env);
    form_->Form.setGeometry(0, 0, kWidth, kHeight);
    form_->Form.show();
    QCoreApplication::processEvents();
  }
  TForm1& Form() { return *form_; }
  bool Ready() const { return !form_->EndRequested() && dialogs_.messages.empty(); }

 private:
  QTemporaryDir dir_;
  ScriptedDialogs dialogs_;
  FakeAudio audio_;
  std::unique_ptr<TForm1> form_;
};

}  // namespace bench
