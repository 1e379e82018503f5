// The printed sheet: its scale, its places, white empty cells and counters only when done.
#include "exercise/exercise_steps.h"
#include "harness.h"
#include "print/print_sheet.h"
#include "screen/composition.h"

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
  f.s.PatternName = QStringLiteral("haus.mcp");
  f.s.RightCount = 7;
  FormPaint(f);
  f.s.PaintGrid[CellIndex(0, 0)] = kRed;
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

TEST(PrintSheet, AFailingPrinterIsReportedAndNothingElseChanges) {
  ProgramHarness h;
  TForm1& f = h.Start();
  h.printerFails = true;
  const TAppMode before = f.s.AppMode;
  PrintSheet(f);
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_EQ(h.dialogs.messages[0].kind, MsgKind::Warning);
  EXPECT_EQ(f.s.AppMode, before);
}
