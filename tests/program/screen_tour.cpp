// Walks the real form, headless, through every screen a child and a teacher see, at several
// screen sizes, and writes what the window shows after each step as a PNG file. Two tours taken
// before and after a change that must not change the picture are compared file by file
// (scripts/compare_screens.sh).
//
//     screen_tour [--zeichen] OUT_FOLDER
//     screen_tour --focus OUT_FOLDER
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

namespace {

class Tour {
 public:
  Tour(ProgramHarness& h, const QString& folder) : h_(h), folder_(folder) {}

  void Shoot(const char* name) {
    h_.ProcessEvents();
    const QString file =
        folder_ +
        QStringLiteral("/%1-%2.png").arg(++step_, 2, 10, QChar('0')).arg(QString::fromUtf8(name));
    if (!h_.Form().Form.Window().Image().save(file))
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
  }

 private:
  ProgramHarness& h_;
  QString folder_;
  int step_ = 0;
};

// The harness reports a click on a hidden shape and goes on; the tour stops there instead, as
// every picture after it would show another road.
void Click(ProgramHarness& h, Shape& shape, int x = 1, int y = 1) {
  if (!shape.Visible()) {
    std::fprintf(stderr, "screen_tour: %s is hidden\n", qPrintable(shape.Name()));
    std::exit(1);
  }
  h.Click(shape, x, y);
}

// Opens a pattern of the folder in the chooser and starts its exercise in the stored kind.
void OpenAndStart(ProgramHarness& h, TForm1& f, const QString& name) {
  Click(h, f.sh_Open);
  h.SelectInChooser(name);
  Click(h, f.sh_EFertig);
  Click(h, f.sh_EFertig);
}

// Paints every coloured cell of a copy pattern, taking each colour from the template first.
void PaintAll(ProgramHarness& h, const TPatternRecord& p) {
  for (int r = 0; r < p.Rows; ++r)
    for (int c = 0; c < p.Columns; ++c) {
      if (p.Cells[CellIndex(c, r)] == EmptyColor) continue;
      h.ClickTemplateCell(c, r);
      h.ClickPaintCell(c, r);
    }
}

void TakeTour(int width, int height, const QString& out, bool colourMarks) {
  const QString folder = out + QStringLiteral("/%1x%2").arg(width).arg(height);
  QDir().mkpath(folder);
  HarnessOptions options;
  options.width = width;
  options.height = height;
  options.colourMarks = colourMarks;
  ProgramHarness h(options);
  const QString starters = QStringLiteral(ZIMBALU_BUILD_DIR "/Reihen/");
  for (const char* name : {"Haus.mcp", "Segelboot.msp", "Wellen.mwt", "Fahne.m09"}) {
    QFile file(starters + QString::fromUtf8(name));
    if (file.open(QIODevice::ReadOnly)) h.AddFile(QString::fromUtf8(name), file.readAll());
  }
  const TColor red = MakeColor(220, 20, 30), blue = MakeColor(20, 60, 200);
  const TPatternRecord tiny = PatternFromArt({"r...b", ".r.b.", "..r..", ".b.r.", "b...r"}, ekCopy,
                                             {{'r', red}, {'b', blue}});
  h.AddPattern(QStringLiteral("Kreuz.mcp"), tiny);

  TForm1& f = h.Start();
  Tour t(h, folder);
  t.Shoot("start");
  Click(h, f.sh_Open);
  t.Shoot("chooser");
  h.SelectInChooser(QStringLiteral("Haus.mcp"));
  t.Shoot("chooser-preview");
  Click(h, f.sh_EFertig);
  t.Shoot("kind-step");
  Click(h, f.KindFrame(ekMirror));
  t.Shoot("kind-step-mirror");
  Click(h, f.sh_EFertig);
  t.Shoot("painting");
  h.ClickTemplateCell(2, 5);
  h.ClickPaintCell(1, 1);
  h.ClickPaintCell(0, 0);
  t.Shoot("painting-error");
  Click(h, f.sh_help);
  t.Shoot("solution-shown");
  Click(h, f.sh_help);
  t.Shoot("solution-hidden");
  Click(h, f.sh_AArt);
  t.Shoot("continue");
  Click(h, f.sh_Delete);
  t.Shoot("continue-cancelled");
  Click(h, f.sh_Open);
  t.Shoot("chooser-over-wide-grid");
  Click(h, f.sh_EEsc);
  t.Shoot("chooser-cancelled");
  for (int k = 0; k < 3; ++k) Click(h, f.sh_AArt);
  t.Shoot("tilt-left");
  Click(h, f.sh_Delete);

  OpenAndStart(h, f, QStringLiteral("Wellen.mwt"));
  t.Shoot("continue-pattern");
  Click(h, f.sh_Delete);
  OpenAndStart(h, f, QStringLiteral("Fahne.m09"));
  t.Shoot("tilt-right-pattern");
  Click(h, f.sh_Delete);
  OpenAndStart(h, f, QStringLiteral("Kreuz.mcp"));
  PaintAll(h, tiny);
  t.Shoot("finished");
  Click(h, f.sh_Delete);
  t.Shoot("again");
  Click(h, f.sh_Delete);
  t.Shoot("cancelled");

  Click(h, f.sh_design);
  t.Shoot("designer");
  Click(h, f.sh_malkasten, 45, 5);
  for (int c = 0; c < 4; ++c) h.ClickTemplateCell(c, c);
  Click(h, f.sh_malkasten, 200, 65);
  h.ClickTemplateCell(0, 3);
  t.Shoot("designer-drawn");
  Click(h, f.KindFrame(ekContinue));
  t.Shoot("designer-continue");
  Click(h, f.sh_ESave);
  t.Shoot("repeat-step");
  f.sb_wdh.SetPosition(3);
  t.Shoot("repeat-width");
  Click(h, f.sh_EEsc);
  t.Shoot("back-to-drawing");
  f.sb_Cols.SetPosition(7);
  t.Shoot("designer-smaller");
  Click(h, f.KindFrame(ekTiltLeft));
  Click(h, f.sh_pipette);
  h.ClickTemplateCell(1, 1);
  t.Shoot("designer-pipette");
  h.dialogs.answers.push_back(MsgButton::No);
  Click(h, f.sh_EEsc);
  t.Shoot("designer-left");
  Click(h, f.sh_Sound);
  t.Shoot("sound-off");
}

// A key pressed on the window, as a person presses it.
void Key(ProgramHarness& h, Qt::Key key, int times = 1) {
  for (int i = 0; i < times; ++i)
    QTest::keyClick(h.Form().Form.windowHandle(), key,
                    key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
  h.ProcessEvents();
}

void TabTo(ProgramHarness& h, FocusPlace place) {
  for (int i = 0; i < 30 && h.State().Focus != place; ++i) Key(h, Qt::Key_Tab);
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
  TabTo(h, FocusPlace::Open);
  ShootSeen(h, folder, "focus-button");
  Key(h, Qt::Key_Return);
  TabTo(h, FocusPlace::FileList);
  Key(h, Qt::Key_Down, 2);
  ShootSeen(h, folder, "focus-chooser-list");
  Key(h, Qt::Key_Return);
  TabTo(h, FocusPlace::KindPictures);
  Key(h, Qt::Key_Right);
  ShootSeen(h, folder, "focus-kind-pictures");
  TabTo(h, FocusPlace::Done);
  Key(h, Qt::Key_Return);
  TabTo(h, FocusPlace::Template);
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
  TabTo(h, FocusPlace::Design);
  Key(h, Qt::Key_Return);
  TabTo(h, FocusPlace::Swatches);
  Key(h, Qt::Key_Right, 5);
  Key(h, Qt::Key_Down);
  ShootSeen(h, folder, "focus-paint-box");
  TabTo(h, FocusPlace::Pipette);
  ShootSeen(h, folder, "focus-pipette");
  TabTo(h, FocusPlace::SizeBar);
  ShootSeen(h, folder, "focus-size-bar");
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const bool colourMarks = argc == 3 && std::strcmp(argv[1], "--zeichen") == 0;
  const bool focus = argc == 3 && std::strcmp(argv[1], "--focus") == 0;
  if (argc != 2 && !colourMarks && !focus) {
    std::fprintf(stderr, "usage: screen_tour [--zeichen | --focus] OUT_FOLDER\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[argc - 1]);
  if (focus) {
    for (const auto& [w, h] : {std::pair{800, 600}, {1920, 1080}}) TakeFocusTour(w, h, out);
    return 0;
  }
  for (const auto& [w, h] : {std::pair{800, 600}, {1024, 768}, {1366, 768}, {1920, 1080}})
    TakeTour(w, h, out, colourMarks);
  return 0;
}
