// The printed sheet: its scale, its places, white empty cells and counters only when done, the
// whole sheet on the page whatever the screen, the pattern and the page, and a printer that
// cannot print.
#include <QDate>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "core/solution.h"
#include "exercise/exercise_steps.h"
#include "exercise_checks.h"
#include "harness.h"
#include "pdf_text.h"
#include "print/print_scale.h"
#include "print/print_sheet.h"
#include "screen/screens.h"
#include "screen/show.h"
#include "screen/status_line.h"

namespace {

const TColor kRed = MakeColor(220, 30, 40);

// Paints one cell's colour into the painting grid and prints from the given mode.
void PrintFrom(ProgramHarness& h, TAppMode mode) {
  TForm1& f = h.Start();
  f.s.Pattern = PatternFromArt(
      {"r..........", "...........", "...........", "...........", "...........", "...........",
       "...........", "...........", "...........", "...........", "..........."},
      ekCopy, {{'r', kRed}});
  f.s.AppMode = mode;
  if (mode == msDone) f.s.Exercise.Phase = ExercisePhase::Finished;
  f.s.PatternName = QStringLiteral("haus.mcp");
  f.s.Exercise.RightCount = 7;
  ShowScreen(f);
  f.s.Exercise.PaintGrid[CellIndex(0, 0)] = kRed;
  PrintSheet(f);
}

HarnessOptions Screen1024() {
  HarnessOptions options;
  options.width = 1024;
  options.height = 768;
  return options;
}

bool HasDarkPixelNear(const QImage& page, int x, int y, int size) {
  for (int dy = 0; dy < size; ++dy)
    for (int dx = 0; dx < size; ++dx)
      if (qGray(page.pixel(x + dx, y + dy)) < 100) return true;
  return false;
}

}  // namespace

TEST(PrintSheet, ScalesTheScreenLayoutToThePageWidth) {
  // 4800 printer pixels over a 1024-pixel window: every screen pixel is 4 printer pixels.
  ProgramHarness h(Screen1024());
  PrintFrom(h, msPainting);
  ASSERT_FALSE(h.lastPage.isNull());
  const QImage& page = h.lastPage;
  const int cell = 40 * 4;
  // The template from x = 520, the painted grid from x = (130 + 440 + 60) * 4 = 2520, y = 840.
  EXPECT_EQ(QColor(page.pixel(520 + cell / 2, 840 + cell / 2)), QColor(220, 30, 40));
  EXPECT_EQ(QColor(page.pixel(2520 + cell / 2, 840 + cell / 2)), QColor(220, 30, 40));
  // Empty cells are white, not the screen's grey, and outlined in black.
  EXPECT_EQ(QColor(page.pixel(520 + cell + cell / 2, 840 + cell / 2)), QColor(Qt::white));
  EXPECT_LT(qGray(page.pixel(520 + cell, 840 + cell / 2)), 100);
  // The title line starts at (520, 500).
  EXPECT_TRUE(HasDarkPixelNear(page, 520, 500, 80));
  EXPECT_FALSE(HasDarkPixelNear(page, 300, 500, 80));
  // The painted grid's last column, white, ends at (130 + 440 + 60 + 440) * 4 = 4280 with its
  // line; right of it the page is white.
  EXPECT_EQ(QColor(page.pixel(2520 + 10 * cell + cell / 2, 840 + cell / 2)), QColor(Qt::white));
  EXPECT_LT(qGray(page.pixel(4280, 840 + cell / 2)), 100);
  EXPECT_FALSE(HasDarkPixelNear(page, 4290, 840, 300));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(PrintSheet, CountersOnlyOnTheDoneScreen) {
  // "Richtige:" would stand at x = (130 + 440 + 60) * 4 on the name line.
  ProgramHarness painting(Screen1024());
  PrintFrom(painting, msPainting);
  EXPECT_FALSE(HasDarkPixelNear(painting.lastPage, 2520, 700, 120));
  ProgramHarness done(Screen1024());
  PrintFrom(done, msDone);
  EXPECT_TRUE(HasDarkPixelNear(done.lastPage, 2520, 700, 120));
}

const char* const kNoPrinterQuestion =
    "Es ist kein Drucker eingerichtet.\r\r"
    "Soll das Blatt stattdessen als PDF-Datei gespeichert werden?";

// A job that begins but cannot be handed over to the printer.
class FailingAtTheEnd : public PagePicturePrinter {
 public:
  FailingAtTheEnd() : PagePicturePrinter(800, 1000) {}
  bool EndDoc() override {
    PagePicturePrinter::EndDoc();
    return false;
  }
};

TEST(PrintSheet, NoPrinterOffersAPdfAndAFailedJobIsReported) {
  struct Case {
    const char* what;
    bool noPrinter;
    MsgKind kind;
    const char* text;
  };
  const Case cases[] = {
      {"no printer: the PDF offered, declined", true, MsgKind::Confirmation, kNoPrinterQuestion},
      {"a job that fails at its end", false, MsgKind::Warning,
       "Das Blatt konnte nicht gedruckt werden.\r\rIst ein Drucker eingerichtet?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramHarness h;
    TForm1& f = h.Start();
    h.printerFails = c.noPrinter;
    if (!c.noPrinter) f.makePrinter = [] { return std::make_unique<FailingAtTheEnd>(); };
    h.dialogs.answers.push_back(MsgButton::No);
    const TAppMode before = f.s.AppMode;
    PrintSheet(f);
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0].kind, c.kind);
    EXPECT_EQ(h.dialogs.messages[0].text, QString::fromUtf8(c.text));
    EXPECT_TRUE(h.dialogs.fileDialogsShown.empty());
    EXPECT_EQ(f.s.AppMode, before);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
}

TEST(PrintSheet, WithoutAPrintSystemTheSystemPrinterFailsAtOnce) {
  // No print server answers here: the printer object still calls itself valid, but the job
  // cannot begin: there is no printer, and a PDF is offered instead.
  const QByteArray server = qgetenv("CUPS_SERVER");
  qputenv("CUPS_SERVER", QByteArray("/nonexistent/zimbalu-cups.sock"));
  ProgramHarness h;
  TForm1& f = h.Start();
  f.makePrinter = [] { return std::make_unique<SystemPrinter>(); };
  h.dialogs.answers.push_back(MsgButton::No);
  QElapsedTimer clock;
  clock.start();
  PrintSheet(f);
  EXPECT_LT(clock.elapsed(), 5000);
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_EQ(h.dialogs.messages[0].text, QString::fromUtf8(kNoPrinterQuestion));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(f.s.AppMode, msStart);
  if (server.isEmpty())
    qunsetenv("CUPS_SERVER");
  else
    qputenv("CUPS_SERVER", server);
}

// -------------------------------------------------------------------------------------------
// The scale

struct ScaleCase {
  const char* what;
  int pageWidth, pageHeight, screenWidth;
  SheetExtent sheet;
  double scale;
};

TEST(PrintScale, WholeScreenPixelsUnlessTheSheetWouldRunOffThePage) {
  const ScaleCase cases[] = {
      {"the sheet fits at page div W", 4800, 6000, 1024, {1090, 651}, 4},
      {"A4 at 1200 dpi, a 20 x 20 sheet on a wide screen", 9921, 14031, 1920, {1791, 1011}, 5},
      {"the counters' line of 800 x 600 would run off at 6",
       4800,
       6000,
       800,
       {975, 541},
       4800.0 / 1035},
      {"A4 at 1200 dpi at 800 x 600: not 12", 9921, 14031, 800, {975, 541}, 9921.0 / 1035},
      {"a page narrower than the screen: a fraction, not 0",
       770,
       1100,
       800,
       {911, 541},
       770.0 / 971},
      {"narrower than the screen, a small sheet: the ratio of page to screen",
       770,
       1100,
       800,
       {500, 400},
       770.0 / 800},
      {"a low page: the 20 rows fit its height", 9000, 3000, 1920, {1791, 1011}, 3000.0 / 1071},
      {"no page", 0, 0, 800, {911, 541}, 0},
      {"no screen", 4800, 6000, 0, {911, 541}, 0},
  };
  for (const ScaleCase& c : cases)
    EXPECT_DOUBLE_EQ(PrintScale(c.pageWidth, c.pageHeight, c.screenWidth, c.sheet), c.scale)
        << c.what;
}

// A worksheet fills its page, whatever the screen: the page's width or height over the sheet's
// with its margin, the smaller.
TEST(PrintScale, AWorksheetFillsItsPage) {
  struct Case {
    const char* what;
    int pageWidth, pageHeight;
    SheetExtent sheet;
    double scale;
  };
  const Case cases[] = {
      {"a wide sheet on a page on its side: the width", 3508, 2480, {911, 541}, 3508.0 / 971},
      {"a tall sheet: the height", 2480, 3508, {500, 1200}, 3508.0 / 1260},
      {"no page", 0, 3508, {500, 1200}, 0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(PageFillingScale(c.pageWidth, c.pageHeight, c.sheet), c.scale) << c.what;
}

// -------------------------------------------------------------------------------------------
// The whole sheet on the page

const TColor kBlue = MakeColor(20, 40, 200);
const TColor kGreen = MakeColor(30, 160, 60);

// A pattern of the given size whose bottom-right cell is green and all others empty.
TPatternRecord CornerPattern(int columns, int rows, int kind) {
  std::vector<std::string> art(static_cast<std::size_t>(rows), std::string(columns, '.'));
  art.back().back() = 'g';
  return PatternFromArt(art, kind, {{'g', kGreen}});
}

// Where a colour lies on the page: the bounding box of its pixels.
QRect Where(const QImage& page, TColor colour) {
  const QRgb want = ToQColor(colour).rgb();
  QRect box;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (page.pixel(x, y) == want) box |= QRect(x, y, 1, 1);
  return box;
}

// The bounding box of everything printed.
QRect Ink(const QImage& page) {
  QRect box;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (page.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
  return box;
}

struct SheetCase {
  const char* what;
  int width, height;  // the screen
  int columns, rows, kind;
  bool done;
  QSize page;
};

TEST(PrintSheet, TheWholeSheetLiesOnThePageWithAMargin) {
  const SheetCase cases[] = {
      {"800 x 600, 11 x 11 with counters, 4800 pixels",
       800,
       600,
       11,
       11,
       ekCopy,
       true,
       {4800, 6000}},
      {"800 x 600, 5 x 5 with counters, A4 at 96 dpi", 800, 600, 5, 5, ekMirror, true, {770, 1100}},
      {"1920 x 1080, 20 x 20, A4 at 300 dpi", 1920, 1080, 20, 20, ekCopy, true, {2480, 3508}},
      {"1920 x 1080, 20 x 20, a low page", 1920, 1080, 20, 20, ekCopy, false, {9000, 3000}},
      {"800 x 600, a continue pattern of 20 rows, A4 at 300 dpi",
       800,
       600,
       39,
       20,
       ekContinue,
       true,
       {2480, 3508}},
  };
  for (const SheetCase& c : cases) {
    SCOPED_TRACE(c.what);
    HarnessOptions options;
    options.width = c.width;
    options.height = c.height;
    ProgramHarness h(options);
    TForm1& f = h.Start();
    h.AddPattern(QStringLiteral("ecke.mcp"), CornerPattern(c.columns, c.rows, c.kind));
    exercise_checks::OpenPattern(h, QStringLiteral("ecke.mcp"));
    const TGeometry& g = f.s.Geo;
    ASSERT_EQ(g.ColCount, c.columns);
    ASSERT_EQ(g.RowCount, c.rows);
    f.s.Exercise.PaintGrid[CellIndex(c.columns - 1, c.rows - 1)] = kBlue;
    if (c.done) {
      f.s.AppMode = msDone;
      f.s.Exercise.Phase = ExercisePhase::Finished;
      f.s.Exercise.RightCount = 120;
      f.s.Exercise.ErrorCount = 17;
      f.s.Exercise.ElapsedSeconds = 1234;
    }
    h.pageSize = c.page;
    PrintSheet(f);
    ASSERT_EQ(h.lastPage.size(), c.page);
    EXPECT_TRUE(h.dialogs.messages.empty());

    // The template's green corner cell and the painted grid's blue one lie on one line,
    // (ColCount * CellW + 60) screen pixels apart: that tells the scale.
    const QRect corner = Where(h.lastPage, kGreen);
    const QRect last = Where(h.lastPage, kBlue);
    ASSERT_FALSE(corner.isEmpty());
    ASSERT_FALSE(last.isEmpty());
    EXPECT_EQ(corner.top(), last.top());
    const double scale = (last.left() - corner.left()) / double(g.ColCount * g.CellW + 60);
    // The cells are whole and square, outlined by a line one screen pixel wide.
    const double tolerance = scale + 2;
    EXPECT_NEAR(last.width(), last.height(), 2);
    EXPECT_NEAR(last.width(), g.CellW * scale, tolerance);
    EXPECT_LT(qGray(h.lastPage.pixel(last.right() + 1, last.center().y())), 100);
    EXPECT_LT(qGray(h.lastPage.pixel(last.center().x(), last.bottom() + 1)), 100);
    // The template starts 130 screen pixels from the left edge, its last row ends 210 + RowCount
    // * CellH from the top, and what is printed keeps a margin to the right and bottom edges.
    const QRect ink = Ink(h.lastPage);
    EXPECT_NEAR(ink.left(), 130 * scale, tolerance);
    EXPECT_NEAR(corner.bottom() + 1, (210 + g.RowCount * g.CellH) * scale, tolerance);
    EXPECT_GE(c.page.width() - 1 - ink.right(), std::floor(50 * scale));
    EXPECT_GE(c.page.height() - 1 - ink.bottom(), std::floor(50 * scale));
  }
}

TEST(PrintSheet, ASheetWiderThanTheScreenIsScaledToFitItsPage) {
  // At 800 x 600 an 11 x 11 sheet is 130 + 330 + 60 + 330 + 1 = 851 pixels wide; with its margin
  // of 60 it fits 4800 printer pixels at 4800 / 911, not at 4800 div 800 = 6; on a page of 770
  // pixels it fits at 770 / 911 instead of vanishing at 770 div 800 = 0.
  for (const int pageWidth : {4800, 770}) {
    SCOPED_TRACE(pageWidth);
    ProgramHarness h;
    TForm1& f = h.Start();
    h.pageSize = QSize(pageWidth, pageWidth * 5 / 4);
    f.s.Pattern = CornerPattern(11, 11, ekCopy);
    f.s.AppMode = msPainting;
    f.s.Exercise.PaintGrid[CellIndex(10, 0)] = kBlue;
    PrintSheet(f);
    const double scale = pageWidth / 911.0;
    const auto at = [scale](double x) { return static_cast<int>(std::lround(x * scale)); };
    const QImage& page = h.lastPage;
    // The painted grid's last column: from 520 + 300 to 520 + 330 screen pixels.
    EXPECT_EQ(QColor(page.pixel(at(835), at(225))), QColor(ToQColor(kBlue)));
    EXPECT_LT(qGray(page.pixel(at(850), at(225))), 100);
    EXPECT_EQ(QColor(page.pixel(at(850) + 3, at(225))), QColor(Qt::white));
    // Its empty neighbour is white; the template's corner cell is green.
    EXPECT_EQ(QColor(page.pixel(at(805), at(225))), QColor(Qt::white));
    EXPECT_EQ(QColor(page.pixel(at(445), at(525))), QColor(ToQColor(kGreen)));
  }
}

// -------------------------------------------------------------------------------------------
// The texts, read back from a PDF that Qt writes at a printer's resolution

TEST(PrintSheet, TheTitleNameAndCountersReadAsTheProgramWritesThem) {
  for (const TAppMode mode : {msDone, msPainting}) {
    SCOPED_TRACE(int(mode));
    ProgramHarness h;
    TForm1& f = h.Start();
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("blatt.pdf"));
    f.makePrinter = [pdf] { return std::make_unique<PdfPrinter>(pdf); };
    f.s.Pattern = CornerPattern(11, 11, ekCopy);
    f.s.PatternName = QStringLiteral("Segelboot.msp");
    f.s.AppMode = mode;
    if (mode == msDone) f.s.Exercise.Phase = ExercisePhase::Finished;
    f.s.Exercise.RightCount = 67;
    f.s.Exercise.ErrorCount = 2;
    f.s.Exercise.ElapsedSeconds = 105;
    PrintSheet(f);
    EXPECT_TRUE(h.dialogs.messages.empty());
    const QString text = PdfText(pdf);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext read nothing from " << pdf.toStdString();
    // German whatever the system's language, as "15.12.2026".
    const QString date = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_TRUE(text.contains(QStringLiteral("Malen mit Zimbalu - ") + date)) << text.toStdString();
    const QRegularExpression counters(
        QStringLiteral("Muster: Segelboot\\.msp +Richtige: +67 +Fehler: +2 +Zeit: +105\n"));
    EXPECT_EQ(counters.match(text).hasMatch(), mode == msDone) << text.toStdString();
    EXPECT_EQ(text.contains(QStringLiteral("Richtige")), mode == msDone);
    EXPECT_TRUE(text.contains(QStringLiteral("Muster: Segelboot.msp")));
  }
}

// After Drucken the status line says for a few seconds where the sheet went, then the done
// screen's line is back; a sheet that went nowhere says nothing.
TEST(PrintSheet, TheStatusLineSaysWhereTheSheetWentForAFewSeconds) {
  ProgramHarness h;
  TForm1& f = h.Start();
  f.Timer1.onTick = nullptr;
  h.AddPattern(QStringLiteral("Punkt.mcp"),
               PatternFromArt({"r....", ".....", ".....", ".....", "....."}, ekCopy,
                              {{'r', MakeColor(200, 20, 20)}}));
  exercise_checks::OpenPattern(h, QStringLiteral("Punkt.mcp"));
  h.ClickTemplateCell(0, 0);
  h.ClickPaintCell(0, 0);
  ASSERT_EQ(f.s.AppMode, msDone);
  const QString done = StatusLine(f.s);
  h.Click(f.sh_Printer);
  EXPECT_TRUE(exercise_checks::StatusShows(h, QString::fromUtf8("Das Blatt ist beim Drucker.")));
  ForgetSheetNote(f);
  EXPECT_TRUE(exercise_checks::StatusShows(h, done));
  // No printer, and the PDF declined: nothing went anywhere, and nothing is said.
  h.printerFails = true;
  h.dialogs.answers.push_back(MsgButton::No);
  h.Click(f.sh_Printer);
  EXPECT_TRUE(exercise_checks::StatusShows(h, done));
  // Saved as a PDF instead.
  QTemporaryDir folder;
  h.dialogs.answers.push_back(MsgButton::Yes);
  h.dialogs.saveAnswers.push_back(folder.filePath(QStringLiteral("Punkt.pdf")));
  h.Click(f.sh_Printer);
  EXPECT_TRUE(exercise_checks::StatusShows(
      h, QString::fromUtf8("Das Blatt ist als PDF-Datei gespeichert.")));
  // The note goes by itself after its few seconds.
  QTest::qWait(kSheetNoteMs + 300);
  EXPECT_TRUE(exercise_checks::StatusShows(h, done));
}
