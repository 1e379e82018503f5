// Walks the real form, headless, through every screen a child and a teacher see, at several
// screen sizes, and writes what the window shows after each step as a PNG file. Two tours taken
// before and after a change that must not change the picture are compared file by file
// (scripts/compare_screens.sh).
//
//     screen_tour [--zeichen] OUT_FOLDER
//
// With --zeichen the same tour is taken with the colours' marks shown from the start.
#include <QApplication>
#include <QDir>
#include <QFile>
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

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const bool colourMarks = argc == 3 && std::strcmp(argv[1], "--zeichen") == 0;
  if (argc != 2 && !colourMarks) {
    std::fprintf(stderr, "usage: screen_tour [--zeichen] OUT_FOLDER\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[argc - 1]);
  for (const auto& [w, h] : {std::pair{800, 600}, {1024, 768}, {1366, 768}, {1920, 1080}})
    TakeTour(w, h, out, colourMarks);
  return 0;
}
