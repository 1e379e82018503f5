// The designer's worksheet (the design, the child's empty grid for its kind, the kind's name and
// what to do, a line for the child's name), text never smaller than 10 points, and a PDF where
// there is no printer.
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cmath>

#include "core/kinds.h"
#include "designer/designer_buttons.h"
#include "designer_checks.h"
#include "exercise_checks.h"
#include "pdf_text.h"
#include "print/print_sheet.h"

using namespace designer_checks;
using namespace exercise_checks;

namespace {

const TColor kRed = MakeColor(220, 30, 40);
const TColor kBlue = MakeColor(20, 40, 200);

// A 5 x 5 design of the kind: red in the top-left corner, blue in the middle of the right edge.
TForm1& Design(ProgramHarness& h, TExerciseKind kind) {
  h.Start();
  TForm1& f = EnterTheDesigner(h);
  f.sb_Cols.SetPosition(5);
  h.ProcessEvents();
  if (kind != ekCopy) h.Click(f.KindFrame(kind));
  f.s.PaintColor = kRed;
  DrawCell(h, 0, 0);
  f.s.PaintColor = kBlue;
  DrawCell(h, 4, 2);
  return f;
}

// The first pixel of the colour, row by row from the top, each row from the left.
QPoint FirstPixel(const QImage& page, TColor colour) {
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (FromQColor(page.pixelColor(x, y)) == colour) return {x, y};
  return {-1, -1};
}

// A line passes within three pixels of the point.
bool DarkNear(const QImage& page, QPoint at) {
  for (int d = -3; d <= 3; ++d)
    if (qGray(page.pixel(at.x() + d, at.y())) < 100 || qGray(page.pixel(at.x(), at.y() + d)) < 100)
      return true;
  return false;
}

QString Today() {
  return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

}  // namespace

TEST(Worksheet, TheDesignBesideTheEmptyGridTheChildPaintsForItsKind) {
  struct Case {
    TExerciseKind kind;
    int columns;       // of the child's grid
    int givenColumns;  // the motif given in it
  };
  for (const Case c : {Case{ekMirror, 5, 0}, Case{ekContinue, 9, 5}}) {
    SCOPED_TRACE(TextsOf(c.kind).hint);
    HarnessOptions options;
    options.width = 1024;
    options.height = 768;
    ProgramHarness h(options);
    TForm1& f = Design(h, c.kind);
    const TGeometry& g = f.s.Geo;
    h.pageSize = QSize(4096, 6000);
    f.s.Exercise.PaintGrid.fill(kRed);  // a painting left in memory must not reach the sheet
    h.Click(f.sh_Eprinter);
    ASSERT_TRUE(h.dialogs.messages.empty());
    const QImage& page = h.lastPage;
    ASSERT_FALSE(page.isNull());

    // The design's red and blue cells, the first of each colour from the top: the scale and
    // the template's place follow from them.
    const QPoint red = FirstPixel(page, kRed);
    const QPoint blue = FirstPixel(page, kBlue);
    ASSERT_GE(red.x(), 0);
    ASSERT_GE(blue.x(), 0);
    const double scale = double(blue.x() - red.x()) / (4 * g.CellW);
    ASSERT_GT(scale, 1);
    const int x2 = 130 + 5 * g.CellW + 60;
    // A point of the sheet, in screen pixels from the template's top-left corner.
    const auto on = [&](double x, double y) {
      return QPoint(red.x() + static_cast<int>(std::lround(x * scale)),
                    red.y() + static_cast<int>(std::lround(y * scale)));
    };
    const auto cell = [&](int left, int col, int row) {
      const QPoint p = on(left - 130 + col * g.CellW + g.CellW / 2, row * g.CellH + g.CellH / 2);
      return FromQColor(page.pixelColor(p));
    };
    const TColor white = MakeColor(255, 255, 255);
    EXPECT_EQ(cell(130, 0, 0), kRed);
    EXPECT_EQ(cell(130, 4, 2), kBlue);
    EXPECT_EQ(cell(130, 1, 1), white);
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < c.columns; ++col) {
        const TColor given =
            col < c.givenColumns ? f.s.Pattern.Cells[CellIndex(col, row)] : EmptyColor;
        EXPECT_EQ(cell(x2, col, row), given == EmptyColor ? white : given) << col << "," << row;
      }
    // The child's grid ends after its last column and its last row: a line, then paper.
    const QPoint corner = on(x2 - 130 + c.columns * g.CellW, 5 * g.CellH);
    EXPECT_TRUE(DarkNear(page, QPoint(corner.x(), corner.y() - 20)));
    EXPECT_TRUE(DarkNear(page, QPoint(corner.x() - 20, corner.y())));
    EXPECT_EQ(page.pixel(corner.x() + 10, corner.y() - 20), qRgb(255, 255, 255));
    EXPECT_EQ(page.pixel(corner.x() - 20, corner.y() + 10), qRgb(255, 255, 255));
  }
}

// A child paints the worksheet with crayons: its grids take the page, on its side where that
// is larger. Measured on an A4 page at 300 dpi, from the design's two coloured cells.
TEST(Worksheet, TheGridsAreAsLargeAsThePageAllows) {
  struct Case {
    const char* what;
    TExerciseKind kind;
    int designColumns;
    double leastCellMm;  // the old sheets gave 7.5 mm and 5.5 mm
  };
  const Case cases[] = {
      {"an 11 x 11 mirror", ekMirror, 11, 10.0},
      {"a continue design of 11 columns, its child's grid 21 wide", ekContinue, 11, 7.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramHarness h;
    h.Start();
    TForm1& f = EnterTheDesigner(h);
    f.sb_Cols.SetPosition(c.designColumns);
    h.ProcessEvents();
    h.Click(f.KindFrame(c.kind));
    f.s.PaintColor = kRed;
    DrawCell(h, 0, 0);
    f.s.PaintColor = kBlue;
    DrawCell(h, 4, 0);
    h.pageSize = QSize(2480, 3508);
    h.pageDotsPerInch = 300;
    h.Click(f.sh_Eprinter);
    const QImage& page = h.lastPage;
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), page.height()) << "the page is turned on its side";
    const QPoint red = FirstPixel(page, kRed), blue = FirstPixel(page, kBlue);
    ASSERT_GE(red.x(), 0);
    const double cellMm = (blue.x() - red.x()) / 4.0 / (300 / 25.4);
    EXPECT_GE(cellMm, c.leastCellMm);
  }
}

TEST(Worksheet, AnEmptyDesignIsNotPrintedAndTheTeacherIsToldWhy) {
  ProgramHarness h;
  TForm1& f = h.Start();
  EnterTheDesigner(h);
  h.Click(f.sh_Eprinter);
  EXPECT_EQ(h.printJobs, 0);
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_EQ(h.dialogs.messages[0].text,
            QString::fromUtf8("Das Muster ist noch leer!\r\rMale zuerst ein Muster, dann kannst "
                              "du es drucken."));
  // Once something is drawn, the sheet goes.
  DrawSomething(h);
  h.Click(f.sh_Eprinter);
  EXPECT_EQ(h.printJobs, 1);
  EXPECT_EQ(h.dialogs.messages.size(), 1u);
}

TEST(Worksheet, SaysWhatToDoAndLeavesALineForTheName) {
  ProgramHarness h;
  TForm1& f = Design(h, ekMirror);
  QTemporaryDir folder;
  const QString pdf = folder.filePath(QStringLiteral("blatt.pdf"));
  f.makePrinter = [pdf] { return std::make_unique<PdfPrinter>(pdf); };
  PrintDesign(f);
  const QString text = PdfText(pdf);
  ASSERT_FALSE(text.isEmpty());
  EXPECT_TRUE(text.contains(QStringLiteral("Malen mit Zimbalu - ") + Today()))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Name: ____"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QString::fromUtf8(
      "Muster spiegeln: Male das Muster im rechten Feld gespiegelt, wie in einem Spiegel.")))
      << text.toStdString();
}

// On A4 at a printer's 600 dpi no text is below 10 points, from the smallest screen to a large
// one, where the sheet scaled alone would make the counters less than 5 points high.
TEST(PrintSheet, NoTextOnPaperIsSmallerThanTenPoints) {
  for (const QSize screen : {QSize(800, 600), QSize(1920, 1080)}) {
    SCOPED_TRACE(screen.width());
    HarnessOptions options;
    options.width = screen.width();
    options.height = screen.height();
    ProgramHarness h(options);
    TForm1& f = h.Start();
    h.AddPattern(
        QStringLiteral("Haus.mcp"),
        PatternFromArt({"r....", ".....", ".....", ".....", "....r"}, ekCopy, {{'r', kRed}}));
    OpenPattern(h, QStringLiteral("Haus.mcp"));
    f.s.AppMode = msDone;
    f.s.Exercise.Phase = ExercisePhase::Finished;
    f.s.Exercise.RightCount = 25;
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("blatt.pdf"));
    f.makePrinter = [pdf] { return std::make_unique<PdfPrinter>(pdf); };
    PrintSheet(f);
    const std::vector<PdfWord> words = PdfWords(pdf);
    ASSERT_GE(words.size(), 8u);
    // A word's box is as high as its type's ascent and descent: a little more than its size.
    for (const PdfWord& word : words) EXPECT_GE(word.height, 10.0) << word.text.toStdString();
  }
}

TEST(PrintSheet, WithoutAPrinterTheSheetIsSavedAsAPdfInTheDocumentsFolder) {
  ProgramHarness h;
  TForm1& f = h.Start();
  h.AddPattern(
      QStringLiteral("Haus.mcp"),
      PatternFromArt({"r....", ".....", ".....", ".....", "....r"}, ekCopy, {{'r', kRed}}));
  OpenPattern(h, QStringLiteral("Haus.mcp"));
  h.printerFails = true;
  QTemporaryDir folder;
  const QString pdf = folder.filePath(QStringLiteral("Haus.pdf"));
  // A home with a documents folder, and one without: the dialog starts in the home then.
  const QByteArray home = qgetenv("HOME");
  qputenv("HOME", folder.path().toUtf8());
  QDir(folder.path()).mkdir(QStringLiteral("Documents"));
  h.dialogs.answers.push_back(MsgButton::Yes);
  h.dialogs.saveAnswers.push_back(pdf);
  PrintSheet(f);
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_EQ(h.dialogs.messages[0].kind, MsgKind::Confirmation);
  ASSERT_EQ(h.dialogs.fileDialogsShown.size(), 1u);
  const FileDialogState& shown = h.dialogs.fileDialogsShown[0];
  EXPECT_EQ(shown.initialDir, folder.filePath(QStringLiteral("Documents")));
  EXPECT_EQ(shown.fileName, QStringLiteral("Haus ") + Today() + QStringLiteral(".pdf"));
  const QString text = PdfText(pdf);
  EXPECT_TRUE(text.contains(QStringLiteral("Malen mit Zimbalu - ") + Today()))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Muster: Haus.mcp")));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  // A file that cannot be written is reported, naming it.
  QDir(folder.path()).rmdir(QStringLiteral("Documents"));
  h.dialogs.answers.push_back(MsgButton::Yes);
  h.dialogs.saveAnswers.push_back(folder.filePath(QStringLiteral("fehlt/Haus.pdf")));
  PrintSheet(f);
  qputenv("HOME", home);
  ASSERT_EQ(h.dialogs.fileDialogsShown.size(), 2u);
  EXPECT_EQ(h.dialogs.fileDialogsShown[1].initialDir, folder.path());
  ASSERT_EQ(h.dialogs.messages.size(), 3u);
  EXPECT_EQ(h.dialogs.messages[2].kind, MsgKind::Warning);
  EXPECT_TRUE(h.dialogs.messages[2].text.contains(QStringLiteral("fehlt")));
}
