// Walks the real form, headless, through every screen a child and a teacher see, at several
// screen sizes, and writes what the window shows after each step as a PNG file. Two tours taken
// before and after a change that must not change the picture are compared file by file
// (scripts/compare_screens.sh).
//
//     screen_tour [--zeichen] OUT_FOLDER
//     screen_tour --focus OUT_FOLDER
//     screen_tour --sprache CODE OUT_FOLDER
//
// With --zeichen the same tour is taken with the colours' marks shown from the start. With
// --focus it walks the road by keyboard instead and writes what a person sees, the focus frame
// and the cell cursor over the window and its controls, at two screen sizes.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/solution.h"
#include "harness.h"
#include "platform/message_box.h"
#include "platform/translations.h"
#include "screen_walk.h"

namespace {

void TakeTour(int width, int height, const QString& out, bool colourMarks) {
  const QString folder = out + QStringLiteral("/%1x%2").arg(width).arg(height);
  QDir().mkpath(folder);
  WalkEveryScreen(width, height, colourMarks, [&](ProgramHarness& h, const QString& name) {
    const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!h.Form().Form.Window().Image().save(file))
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
  });
}

void TakeTranslatedTour(int width, int height, const QString& out) {
  const QString folder = out + QStringLiteral("/%1x%2").arg(width).arg(height);
  QDir().mkpath(folder);
  WalkEveryScreen(width, height, false, [&](ProgramHarness& h, const QString& name) {
    TForm1& f = h.Form();
    if (!f.Form.Window().Image().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")))
      std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
    if (name.endsWith(QStringLiteral("finished"))) {
      h.Click(f.sh_Printer, 1, 1);
      h.lastPage.save(folder + QStringLiteral("/sheet.png"));
    }
    if (name.endsWith(QStringLiteral("sound-off"))) {
      h.dialogs.answers.push_back(MsgButton::No);
      h.Click(f.sh_Ende, 1, 1);
      int n = 0;
      for (const RecordedMessage& m : h.dialogs.messages) {
        ProgramMessageBox box(&f.Form, m.kind, m.text, m.buttons, QPixmap());
        box.adjustSize();
        box.grab().save(folder + QStringLiteral("/message-%1.png").arg(++n));
      }
    }
  });
}

// A key pressed on the window, as a person presses it.
void Key(ProgramHarness& h, Qt::Key key, int times = 1) {
  for (int i = 0; i < times; ++i)
    QTest::keyClick(h.Form().Form.windowHandle(), key,
                    key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
  h.ProcessEvents();
}

void TabTo(ProgramHarness& h, FocusPlace place) {
  for (int i = 0; i < 30 && !(h.State().FocusShown && h.State().Focus == place); ++i)
    Key(h, Qt::Key_Tab);
  if (h.State().Focus != place) {
    std::fprintf(stderr, "screen_tour: focus place %d not reached\n", static_cast<int>(place));
    std::exit(1);
  }
}

void ShootSeen(ProgramHarness& h, const QString& folder, const char* name) {
  h.ProcessEvents();
  const QString file = folder + QStringLiteral("/%1.png").arg(QString::fromUtf8(name));
  if (!h.Form().Form.grab().save(file)) std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
}

void TakeFocusTour(int width, int height, const QString& out) {
  const QString folder = out + QStringLiteral("/%1x%2").arg(width).arg(height);
  QDir().mkpath(folder);
  HarnessOptions options;
  options.width = width;
  options.height = height;
  ProgramHarness h(options);
  const QString starters = QStringLiteral(ZIMBALU_BUILD_DIR "/Reihen/");
  for (const char* name : {"Haus.mcp", "Segelboot.msp", "Wellen.mwt", "Fahne.m09"}) {
    QFile file(starters + QString::fromUtf8(name));
    if (file.open(QIODevice::ReadOnly)) h.AddFile(QString::fromUtf8(name), file.readAll());
  }
  TForm1& f = h.Start();
  f.Form.activateWindow();
  if (!QTest::qWaitForWindowActive(&f.Form)) std::fprintf(stderr, "window not active\n");
  // Each new screen shows the frame at once on its main thing: no Tab between the screens.
  Key(h, Qt::Key_Tab);
  ShootSeen(h, folder, "focus-start");
  Key(h, Qt::Key_Return);
  ShootSeen(h, folder, "focus-chooser");
  Key(h, Qt::Key_Down);
  Key(h, Qt::Key_Return);
  ShootSeen(h, folder, "focus-kind-step");
  Key(h, Qt::Key_Right);
  Key(h, Qt::Key_Return);
  ShootSeen(h, folder, "focus-kind-chosen");
  Key(h, Qt::Key_Return);
  ShootSeen(h, folder, "focus-painting");
  Key(h, Qt::Key_Down, 5);
  Key(h, Qt::Key_Right, 2);
  ShootSeen(h, folder, "focus-template-cursor");
  Key(h, Qt::Key_Return);
  Key(h, Qt::Key_Tab);
  Key(h, Qt::Key_Right, 3);
  Key(h, Qt::Key_Down, 4);
  Key(h, Qt::Key_Space);
  ShootSeen(h, folder, "focus-painting-cursor");
  TabTo(h, FocusPlace::Again);
  Key(h, Qt::Key_Return);
  ShootSeen(h, folder, "focus-done");
  TabTo(h, FocusPlace::Design);
  Key(h, Qt::Key_Return);
  ShootSeen(h, folder, "focus-designer");
  Key(h, Qt::Key_Right, 5);
  Key(h, Qt::Key_Down);
  ShootSeen(h, folder, "focus-paint-box");
  TabTo(h, FocusPlace::Pipette);
  ShootSeen(h, folder, "focus-pipette");
  TabTo(h, FocusPlace::SizeBar);
  ShootSeen(h, folder, "focus-size-bar");
  // A continue design, drawn in two cells, and Speichern: the repeat step.
  Key(h, Qt::Key_3);
  TabTo(h, FocusPlace::Template);
  Key(h, Qt::Key_Space);
  Key(h, Qt::Key_Right);
  Key(h, Qt::Key_Space);
  TabTo(h, FocusPlace::DesignSave);
  Key(h, Qt::Key_Return);
  ShootSeen(h, folder, "focus-repeat-step");
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const bool colourMarks = argc == 3 && std::strcmp(argv[1], "--zeichen") == 0;
  const bool focus = argc == 3 && std::strcmp(argv[1], "--focus") == 0;
  const bool hashes = argc == 2 && std::strcmp(argv[1], "--hashes") == 0;
  const bool language = argc == 4 && std::strcmp(argv[1], "--sprache") == 0;
  if (argc != 2 && !colourMarks && !focus && !language) {
    std::fprintf(stderr,
                 "usage: screen_tour [--zeichen | --focus | --sprache CODE] OUT_FOLDER\n"
                 "       screen_tour --hashes > tests/program/screens.sha256\n");
    return 2;
  }
  if (hashes) {
    // The record the program tests compare every screen with.
    for (const auto& [w, h] : kWalkSizes)
      WalkEveryScreen(w, h, false, [&](ProgramHarness& harness, const QString& name) {
        std::printf("%dx%d/%s %s\n", w, h, qPrintable(name),
                    qPrintable(PictureHash(harness.Form().Form.Window().Image())));
      });
    return 0;
  }
  const QString out = QString::fromLocal8Bit(argv[argc - 1]);
  if (focus) {
    for (const auto& [w, h] : {std::pair{800, 600}, {1920, 1080}}) TakeFocusTour(w, h, out);
    return 0;
  }
  if (language) {
    const ProgramTranslations translations(QString::fromLocal8Bit(argv[2]),
                                           QStringLiteral(ZIMBALU_BUILD_DIR "/Sprachen"));
    for (const auto& [w, h] : {std::pair{800, 600}, {1920, 1080}}) TakeTranslatedTour(w, h, out);
    return 0;
  }
  for (const auto& [w, h] : kWalkSizes) TakeTour(w, h, out, colourMarks);
  return 0;
}
