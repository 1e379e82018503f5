/*
 * Drives one headless run of the form along a fixed road of clicks and chooser picks, handing
 * every screen it reaches to the caller's callback, and provides the fingerprint helpers the
 * screen tests compare against. WalkEveryScreen builds a harness at the asked size, loads the
 * starter pattern files and one drawn copy pattern, stops the form's timer and then walks. The
 * shoot lambda numbers the screens in the order they are reached, so a step added in the middle
 * renames every later screen and with it the keys looked up in the recorded fingerprints.
 * PictureHash makes such a fingerprint and RecordedScreens reads the stored ones.
 */
#include "screen_walk.h"

#include <QCryptographicHash>
#include <QFile>
#include <cstdio>
#include <cstdlib>

#include "core/solution.h"

namespace {

// The harness reports a click on a hidden shape and goes on; the tour stops there instead, as
// every picture after it would show another road.
void ClickShown(ProgramHarness& h, Shape& shape, int x = 1, int y = 1) {
  if (!shape.Visible()) {
    std::fprintf(stderr, "screen walk: %s is hidden\n", qPrintable(shape.Name()));
    // Exiting the process ends the whole run, so no later screen is shot or compared.
    std::exit(1);
  }
  h.Click(shape, x, y);
}

// Opens a pattern of the folder in the chooser and starts its exercise in the stored kind.
void OpenAndStart(ProgramHarness& h, TForm1& f, const QString& name) {
  ClickShown(h, f.sh_Open);
  h.SelectInChooser(name);
  // The first click leaves the chooser for the kind step and the second starts painting, as the
  // walk below does from chooser-preview to painting.
  ClickShown(h, f.sh_EFertig);
  ClickShown(h, f.sh_EFertig);
}

// Paints every coloured cell of a copy pattern, taking each colour from the template first.
void PaintAll(ProgramHarness& h, const TPatternRecord& p) {
  for (int r = 0; r < p.Rows; ++r)
    for (int c = 0; c < p.Columns; ++c) {
      // Empty cells stay unpainted; picking from the template right before each paint makes the
      // paint colour that cell's own.
      if (p.Cells[CellIndex(c, r)] == EmptyColor) continue;
      h.ClickTemplateCell(c, r);
      h.ClickPaintCell(c, r);
    }
}

}  // namespace

void WalkEveryScreen(int width, int height, bool colourMarks,
                     const std::function<void(ProgramHarness&, const QString&)>& atScreen) {
  HarnessOptions options;
  options.width = width;
  options.height = height;
  options.colourMarks = colourMarks;
  ProgramHarness h(options);
  const QString starters = QStringLiteral(ZIMBALU_BUILD_DIR "/Reihen/");
  for (const char* name : {"Haus.mcp", "Segelboot.msp", "Wellen.mwt", "Fahne.m09"}) {
    QFile file(starters + QString::fromUtf8(name));
    // A file that cannot be opened is left out of the harness without a message.
    if (file.open(QIODevice::ReadOnly)) h.AddFile(QString::fromUtf8(name), file.readAll());
  }
  const TColor red = MakeColor(220, 20, 30), blue = MakeColor(20, 60, 200);
  // A 5 x 5 copy exercise whose two diagonals are red and blue; PaintAll later fills it completely
  // to reach the finished screen.
  const TPatternRecord tiny = PatternFromArt({"r...b", ".r.b.", "..r..", ".b.r.", "b...r"}, ekCopy,
                                             {{'r', red}, {'b', blue}});
  h.AddPattern(QStringLiteral("Kreuz.mcp"), tiny);
  int step = 0;

  TForm1& f = h.Start();
  // The clock stands still: a second that passes while a step runs on a busy machine would
  // change the counter's picture.
  f.Timer1.onTick = nullptr;
  const auto shoot = [&](const char* name) {
    // Pending events are handled first, so the repaint after the last click is on screen before
    // the callback looks at it.
    h.ProcessEvents();
    atScreen(h,
             QStringLiteral("%1-%2").arg(++step, 2, 10, QChar('0')).arg(QString::fromUtf8(name)));
  };
  shoot("start");
  ClickShown(h, f.sh_Open);
  shoot("chooser");
  h.SelectInChooser(QStringLiteral("Haus.mcp"));
  shoot("chooser-preview");
  ClickShown(h, f.sh_EFertig);
  shoot("kind-step");
  ClickShown(h, f.KindFrame(ekMirror));
  shoot("kind-step-mirror");
  ClickShown(h, f.sh_EFertig);
  shoot("painting");
  h.ClickTemplateCell(2, 5);
  h.ClickPaintCell(1, 1);
  h.ClickPaintCell(0, 0);
  shoot("painting-error");
  ClickShown(h, f.sh_help);
  shoot("solution-shown");
  ClickShown(h, f.sh_help);
  shoot("solution-hidden");
  ClickShown(h, f.sh_AArt);
  shoot("continue");
  ClickShown(h, f.sh_Delete);
  shoot("continue-cancelled");
  ClickShown(h, f.sh_Open);
  shoot("chooser-over-wide-grid");
  ClickShown(h, f.sh_EEsc);
  shoot("chooser-cancelled");
  for (int k = 0; k < 3; ++k) ClickShown(h, f.sh_AArt);
  shoot("tilt-left");
  ClickShown(h, f.sh_Delete);

  OpenAndStart(h, f, QStringLiteral("Wellen.mwt"));
  shoot("continue-pattern");
  ClickShown(h, f.sh_Delete);
  OpenAndStart(h, f, QStringLiteral("Fahne.m09"));
  shoot("tilt-right-pattern");
  ClickShown(h, f.sh_Delete);
  OpenAndStart(h, f, QStringLiteral("Kreuz.mcp"));
  PaintAll(h, tiny);
  shoot("finished");
  ClickShown(h, f.sh_Delete);
  shoot("again");
  ClickShown(h, f.sh_Delete);
  shoot("cancelled");

  ClickShown(h, f.sh_design);
  shoot("designer");
  ClickShown(h, f.sh_malkasten, 45, 5);
  for (int c = 0; c < 4; ++c) h.ClickTemplateCell(c, c);
  ClickShown(h, f.sh_malkasten, 200, 65);
  h.ClickTemplateCell(0, 3);
  shoot("designer-drawn");
  ClickShown(h, f.KindFrame(ekContinue));
  shoot("designer-continue");
  ClickShown(h, f.sh_ESave);
  shoot("repeat-step");
  f.sb_wdh.SetPosition(3);
  shoot("repeat-width");
  ClickShown(h, f.sh_EEsc);
  shoot("back-to-drawing");
  f.sb_Cols.SetPosition(7);
  shoot("designer-smaller");
  ClickShown(h, f.KindFrame(ekTiltLeft));
  ClickShown(h, f.sh_pipette);
  h.ClickTemplateCell(1, 1);
  shoot("designer-pipette");
  // The answer is queued before the click, so a question asked during the escape click is answered
  // with No.
  h.dialogs.answers.push_back(MsgButton::No);
  ClickShown(h, f.sh_EEsc);
  shoot("designer-left");
  ClickShown(h, f.sh_Sound);
  shoot("sound-off");
}

QString PictureHash(const QImage& picture) {
  // Converting to RGB32 first makes pictures of any format hash alike; only the red, green and
  // blue bytes go in, three per pixel, row by row.
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  QCryptographicHash hash(QCryptographicHash::Sha256);
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x) {
      const QRgb pixel = rgb.pixel(x, y);
      const char colour[3] = {static_cast<char>(qRed(pixel)), static_cast<char>(qGreen(pixel)),
                              static_cast<char>(qBlue(pixel))};
      hash.addData(QByteArrayView(colour, 3));
    }
  return QString::fromLatin1(hash.result().toHex());
}

std::map<QString, QString> RecordedScreens() {
  std::map<QString, QString> recorded;
  QFile file(QStringLiteral(ZIMBALU_SOURCE_DIR "/tests/program/screens.sha256"));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return recorded;
  while (!file.atEnd()) {
    const QStringList fields = QString::fromUtf8(file.readLine()).trimmed().split(QLatin1Char(' '));
    // A line must split into exactly two space-separated fields, name and hash; other lines are
    // skipped, and a repeated name keeps its last hash.
    if (fields.size() == 2) recorded[fields[0]] = fields[1];
  }
  return recorded;
}
