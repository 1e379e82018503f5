// What one screen must not leave on the next, and texts that must not run into each other, on
// the roads a child takes: the name line of a narrow continue exercise beside the paint colour's
// label, the captions of the done screen under the chooser's button row, the frame of a wide
// continue grid beside the kind step's grid and beside the chooser's list; the designer's name
// line, grid lines and paint colour on its roads; the counters of a painting that is gone.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "designer_checks.h"
#include "exercise_checks.h"
#include "harness.h"
#include "screen/icons.h"

using namespace designer_checks;
using namespace exercise_checks;

namespace {

const TColor kRed = MakeColor(200, 20, 20);
const TColor kBlue = MakeColor(20, 20, 200);
const TColor kOrange = MakeColor(245, 140, 30);

// A fish of 8 x 8 cells, stored as a mirror pattern.
TPatternRecord Fish() {
  return PatternFromArt({".......b", "....rr..", "o..oooo.", "ooooooro", "oooooooo", "o..oooo.",
                         "....rr..", "........"},
                        ekMirror, {{'r', kRed}, {'b', kBlue}, {'o', kOrange}});
}

// A border of 24 columns and 12 rows, stored as a continue pattern: its grid spans most of the
// screen.
TPatternRecord WideBorder() {
  std::vector<std::string> rows(12, std::string(24, '.'));
  for (int c = 0; c < 12; c += 3) rows[1][static_cast<std::size_t>(c)] = 'r';
  rows[11] = std::string(12, 'b') + std::string(12, '.');
  TPatternRecord p = PatternFromArt(rows, ekContinue, {{'r', kRed}, {'b', kBlue}});
  p.RepeatWidth = 6;
  return p;
}

TPatternRecord House() {
  return PatternFromArt(
      {"....r......", "...rrr.....", "..rrrrr....", ".bbbbbbb...", ".b.b.b.b...", ".bbbbbbb...",
       "...........", "...........", "...........", "...........", ".........rr"},
      ekCopy, {{'r', kRed}, {'b', kBlue}});
}

// The nearly black pixels of a canvas inside `rect`, as text leaves them.
std::set<std::pair<int, int>> DarkPixelsOf(const Canvas& c, const QRect& rect) {
  std::set<std::pair<int, int>> dark;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const TColor p = c.Pixel(x, y);
      if (RedOf(p) < 80 && GreenOf(p) < 80 && BlueOf(p) < 80) dark.insert({x, y});
    }
  return dark;
}

// A white canvas of the window's size with a black Arial 14 text on it.
Canvas TextAlone(const TGeometry& g, int x, int y, const QString& text) {
  Canvas c;
  c.SetSize(g.W, g.H);
  c.brush.style = BrushStyle::Solid;
  c.brush.color = MakeColor(255, 255, 255);
  c.FillRect(QRect(0, 0, g.W, g.H));
  c.brush.style = BrushStyle::Clear;
  c.font.name = QStringLiteral("Arial");
  c.font.points = 14;
  c.TextOut(x, y, text);
  return c;
}

class ScreenLeftovers : public testing::TestWithParam<QSize> {
 protected:
  ProgramHarness h{HarnessOptions{.width = GetParam().width(), .height = GetParam().height()}};
};

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenLeftovers, testing::Values(QSize(800, 600), QSize(1024, 768)),
                         [](const testing::TestParamInfo<QSize>& info) {
                           return std::to_string(info.param.width()) + "x" +
                                  std::to_string(info.param.height());
                         });

// A narrow pattern painted as a continue exercise lies far to the right on the screen. Its name
// line is written whole, and ends before "Malfarbe", which stands alone at its place.
TEST_P(ScreenLeftovers, TheNameLineOfANarrowContinueExerciseEndsBeforeThePaintColourLabel) {
  h.AddPattern("fisch.msp", Fish());
  TForm1& f = h.Start();
  h.Click(f.sh_Open);
  h.SelectInChooser("fisch.msp");
  h.Click(f.sh_EFertig);
  h.Click(f.KindFrame(ekContinue));
  h.Click(f.sh_EFertig);
  ASSERT_EQ(f.s.AppMode, msPainting);
  ASSERT_EQ(f.s.ExerciseKind, ekContinue);

  const TGeometry& g = f.s.Geo;
  Canvas measure;
  measure.font.name = QStringLiteral("Arial");
  measure.font.points = 14;
  const QString label = QStringLiteral("Malfarbe");
  const int labelRight = g.PaintColorLeft - 10;
  const int labelLeft = labelRight - measure.TextWidth(label);
  const int height = measure.TextHeight(label);
  const QRect labelPlace(labelLeft - 8, g.CounterTop, labelRight + 4 - (labelLeft - 8), height);
  const QRect lineRoom(0, g.CounterTop, labelLeft - 8, height);

  const std::set<std::pair<int, int>> labelAlone =
      DarkPixelsOf(TextAlone(g, labelLeft, g.CounterTop, label), labelPlace);
  ASSERT_FALSE(labelAlone.empty());
  EXPECT_EQ(DarkPixelsOf(f.Form.Window(), labelPlace), labelAlone)
      << "something else is written over the label";
  const QString line = QStringLiteral("Vorlage: fisch.msp");
  EXPECT_EQ(DarkPixelsOf(f.Form.Window(), lineRoom).size(),
            DarkPixelsOf(TextAlone(g, 0, g.CounterTop, line), lineRoom).size())
      << "the name line is not shown whole left of the label";
}

// The done screen's captions reach beyond their buttons' clickable areas; the chooser's button
// row shows none of them.
TEST_P(ScreenLeftovers, TheChoosersButtonRowShowsNothingOfTheDoneScreen) {
  h.AddPattern("haus.mcp", House());
  TForm1& f = h.Start();
  OpenPattern(h, "haus.mcp");
  h.Click(f.sh_Delete);
  ASSERT_EQ(f.s.AppMode, msDone);
  h.Click(f.sh_Open);
  ASSERT_EQ(f.s.AppMode, msChoose);
  const TGeometry& g = f.s.Geo;
  const QRect buttonRow(0, g.H - 100, g.W, 80);
  EXPECT_TRUE(WindowShows(h, f.ScreenBuffer.Image(), buttonRow));
}

// Opened from the empty start screen, which has no small mascot, the chooser shows its small
// mascot whole at once: its hat reaches above the button row.
TEST_P(ScreenLeftovers, TheChoosersSmallMascotIsShownWhole) {
  TForm1& f = h.Start();
  h.Click(f.sh_Open);
  ASSERT_EQ(f.s.AppMode, msChoose);
  EXPECT_TRUE(WindowShows(h, f.ScreenBuffer.Image(), IconSpec(f.s, Icon::SmallMascot).rect));
}

// After a wide continue exercise the kind step's painting grid stands alone in the right half of
// the screen: nothing of the wide grid's frame is left beside it.
TEST_P(ScreenLeftovers, TheKindStepShowsNothingOfAWideGridBefore) {
  h.AddPattern("borte.mwt", WideBorder());
  h.AddPattern("haus.mcp", House());
  TForm1& f = h.Start();
  OpenPattern(h, "borte.mwt");
  h.Click(f.sh_Delete);
  h.Click(f.sh_Open);
  h.SelectInChooser("haus.mcp");
  h.Click(f.sh_EFertig);
  ASSERT_EQ(f.s.AppMode, msChooseKind);
  const TGeometry& g = f.s.Geo;
  const QRect rightHalf(g.W / 2, 0, g.W - g.W / 2, g.H - 135);
  EXPECT_TRUE(WindowShows(h, f.ScreenBuffer.Image(), rightHalf));
  // Between the middle of the screen and the new frame's sheet lies the bare background.
  const int bottom = g.PaintTop + g.RowCount * g.CellH;
  const QRect besideFrame(QPoint(g.W / 2, g.PaintTop - 50), QPoint(g.PaintLeft - 11, bottom - 11));
  ASSERT_GT(besideFrame.width(), 10);
  EXPECT_TRUE(WindowShows(h, f.BackgroundBitmap.Picture().Image(), besideFrame));
}

// The chooser shows nothing of the screen before it: opened over a wide continue grid with its
// counters, it is the same picture as the first chooser after the start.
TEST_P(ScreenLeftovers, TheChooserShowsNothingOfAWideGridBesideTheList) {
  h.AddPattern("borte.mwt", WideBorder());
  TForm1& f = h.Start();
  h.Click(f.sh_Open);
  const QImage first = f.Form.Window().Image().copy();
  h.Click(f.sh_EEsc);  // the end question, answered No
  OpenPattern(h, "borte.mwt");
  h.Click(f.sh_Delete);
  h.Click(f.sh_Open);
  ASSERT_EQ(f.s.AppMode, msChoose);
  EXPECT_EQ(f.Form.Window().Image(), first);
}

// The line above the designer's grid names the design as it is, with nothing of a line before
// it: after entering from an exercise, after saving, after a kind change, after the repeat step
// and after an open that failed.
TEST_P(ScreenLeftovers, TheDesignersNameLineNamesTheDesignAsItIs) {
  h.AddPattern("haus.mcp", House());
  TForm1& f = h.Start();
  OpenPattern(h, "haus.mcp");
  h.Click(f.sh_Delete);  // the exercise cancelled: the done screen offers the designer
  EnterTheDesigner(h);
  const TGeometry& g = f.s.Geo;
  const QRect strip(0, g.CounterTop, g.W / 2, g.GridTop - g.CounterTop);
  auto lineShows = [&](int x, const char* text) {
    return TextShows(h, x, g.CounterTop, 14, QString::fromUtf8(text), strip);
  };
  EXPECT_TRUE(lineShows(g.TemplateLeft, "Muster: ")) << "entered";
  DrawSomething(h);
  h.dialogs.saveAnswers.push_back(h.PatternFolder() + QStringLiteral("entwurf"));
  h.Click(f.sh_ESave);
  EXPECT_TRUE(lineShows(g.TemplateLeft, "Muster: entwurf.mcp")) << "saved";
  h.Click(f.KindFrame(ekContinue));
  EXPECT_TRUE(lineShows(g.TemplateLeft + 70, "Vorlage: entwurf.mcp")) << "continue kind";
  h.Click(f.sh_ESave);
  ASSERT_EQ(f.s.AppMode, msDesignRepeat);
  h.Click(f.sh_EEsc);
  EXPECT_TRUE(lineShows(g.TemplateLeft + 70, "Vorlage: entwurf.mcp")) << "after the repeat step";
  h.dialogs.answers.push_back(MsgButton::No);
  h.dialogs.openAnswers.push_back(h.PatternFolder() + QStringLiteral("fehlt.mcp"));
  h.Click(f.sh_EOpen);
  EXPECT_TRUE(lineShows(g.TemplateLeft + 70, "Vorlage: ")) << "after a failed open";
}

// The designer's grid lines are the grid's dotted grey on every road: no pen of an earlier
// drawing (the paint box's red cross) outlines its cells.
TEST_P(ScreenLeftovers, TheDesignersGridLinesStayGrey) {
  h.AddPattern("haus.mcp", House());
  TForm1& f = h.Start();
  EnterTheDesigner(h);
  auto gridLineColours = [&] {
    const TGeometry& g = f.s.Geo;
    std::set<TColor> colours;
    for (int r = 0; r < g.RowCount; ++r)
      for (int x = g.TemplateLeft; x < g.TemplateLeft + g.ColCount * g.CellW; ++x)
        colours.insert(h.WindowPixel(x, g.GridTop + r * g.CellH));
    return colours;
  };
  const TColor grey = MakeColor(192, 192, 192);
  const TColor crossRed = MakeColor(255, 0, 0);
  h.dialogs.openAnswers.push_back(h.PatternFolder() + QStringLiteral("haus.mcp"));
  h.Click(f.sh_EOpen);
  ASSERT_EQ(f.s.PatternName, QStringLiteral("haus.mcp"));
  std::set<TColor> lines = gridLineColours();
  EXPECT_TRUE(lines.count(grey)) << "after Open";
  EXPECT_FALSE(lines.count(crossRed)) << "after Open";
  h.Click(f.KindFrame(ekContinue));
  h.Click(f.sh_ESave);
  ASSERT_EQ(f.s.AppMode, msDesignRepeat);
  h.Click(f.sh_EEsc);
  lines = gridLineColours();
  EXPECT_TRUE(lines.count(grey)) << "after the repeat step";
  EXPECT_FALSE(lines.count(crossRed)) << "after the repeat step";
}

// The colour the teacher draws with stays through a visit to the repeat step.
TEST_P(ScreenLeftovers, ThePaintColourStaysThroughTheRepeatStep) {
  TForm1& f = h.Start();
  EnterTheDesigner(h);
  h.Click(f.KindFrame(ekContinue));
  DrawSomething(h);
  const TColor green = MakeColor(0, 170, 63);
  f.s.PaintColor = green;
  h.Click(f.sh_ESave);
  h.Click(f.sh_EEsc);
  ASSERT_EQ(f.s.AppMode, msDesign);
  EXPECT_EQ(f.s.PaintColor, green);
  EXPECT_EQ(CurrentColorBoxOnWindow(h), green);
}

// Counters belong to a painting: back from the designer the painting comes back with its
// counters and its sheet; a new exercise from the list shows none of them.
TEST_P(ScreenLeftovers, TheCountersOfAPaintingThatIsGoneAreNotShown) {
  const TPatternRecord small =
      PatternFromArt({"rr.", ".b.", "..b"}, ekCopy, {{'r', kRed}, {'b', kBlue}});
  h.AddPattern("klein.mcp", small);
  h.AddPattern("haus.mcp", House());
  TForm1& f = h.Start();
  auto finish = [&] {
    OpenPattern(h, "klein.mcp");
    f.s.PaintColor = kBlue;
    h.ClickPaintCell(0, 0);  // an error
    for (const auto& [c, r, colour] :
         {std::tuple{0, 0, kRed}, {1, 0, kRed}, {1, 1, kBlue}, {2, 2, kBlue}}) {
      f.s.PaintColor = colour;
      h.ClickPaintCell(c, r);
    }
    ASSERT_EQ(f.s.AppMode, msDone);
    ASSERT_TRUE(CounterShows(h, Counter::Right, 4));
    ASSERT_TRUE(f.sh_Printer.Visible());
  };
  finish();
  EnterTheDesigner(h);
  h.Click(f.sh_EEsc);
  ASSERT_EQ(f.s.AppMode, msDone);
  EXPECT_TRUE(CounterShows(h, Counter::Right, 4)) << "after the designer";
  EXPECT_TRUE(CounterShows(h, Counter::Errors, 1)) << "after the designer";
  EXPECT_EQ(PaintCellOnWindow(h, 0, 0), kRed) << "after the designer";
  EXPECT_TRUE(f.sh_Printer.Visible());

  OpenPattern(h, "haus.mcp");
  EXPECT_TRUE(CounterShows(h, Counter::Right, 0)) << "a new exercise";
  EXPECT_TRUE(CounterShows(h, Counter::Errors, 0)) << "a new exercise";
  EXPECT_TRUE(CounterShows(h, Counter::Time, 0)) << "a new exercise";
}

}  // namespace
