// The colours' marks: a mark in every coloured cell, legible and black or white by contrast, the
// same mark for the same colour in every grid and box, none in empty cells; switched with F2 on
// every screen without changing anything else; and, through the real drawing code, every two
// colours of a starter pattern that a child with a red-green deficiency can hardly tell apart
// still look different.
#include "core/colour_marks.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTest>
#include <array>
#include <cmath>
#include <map>

#include "core/palette.h"
#include "designer_checks.h"
#include "exercise/exercise_steps.h"
#include "exercise_checks.h"
#include "print/print_sheet.h"
#include "screen/colour_mark.h"
#include "screen/grids.h"
#include "screen/screens.h"
#include "screen/show.h"

using namespace designer_checks;
using namespace exercise_checks;

namespace {

const TColor kBlack = MakeColor(0, 0, 0);
const TColor kWhite = MakeColor(255, 255, 255);

// The cell of the template or the painting grid on the screen, without its dotted outline.
QRect TemplateCellInside(const TGeometry& g, int c, int r) {
  return QRect(g.TemplateLeft + c * g.CellW + 1, g.GridTop + r * g.CellH + 1, g.CellW - 2,
               g.CellH - 2);
}
QRect PaintCellInside(const TGeometry& g, int c, int r) {
  return QRect(g.PaintLeft + c * g.CellW + 1, g.PaintTop + r * g.CellH + 1, g.CellW - 2,
               g.CellH - 2);
}

int Distance(TColor a, TColor b) {
  return std::abs(RedOf(a) - RedOf(b)) + std::abs(GreenOf(a) - GreenOf(b)) +
         std::abs(BlueOf(a) - BlueOf(b));
}

// What a mark left in a picture of a cell of one colour: the pixels nearer the ink than the
// colour, the rows they span, the pixels exactly of the ink and exactly of the other ink.
struct Ink {
  int pixels = 0;
  int rows = 0;
  int exact = 0;
  int otherInk = 0;
};

Ink InkIn(const QImage& cell, TColor colour, TColor ink) {
  Ink found;
  const TColor other = ink == kBlack ? kWhite : kBlack;
  int top = cell.height(), bottom = -1;
  for (int y = 0; y < cell.height(); ++y)
    for (int x = 0; x < cell.width(); ++x) {
      const TColor p = FromQColor(QColor(cell.pixel(x, y)));
      if (p == ink) ++found.exact;
      if (p == other && other != colour) ++found.otherInk;
      if (Distance(p, ink) < Distance(p, colour)) {
        ++found.pixels;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  found.rows = bottom >= top ? bottom - top + 1 : 0;
  return found;
}

// Light and dark colours, a pair of greys on both sides of the turn from black to white ink,
// and a near black (black itself, 0, is the painting grid's unset value), in a 20 x 20 pattern:
// the smallest cells an 800 x 600 screen shows.
const std::vector<std::pair<char, TColor>> kLegend = {
    {'w', kWhite},
    {'y', MakeColor(255, 252, 0)},
    {'r', MakeColor(215, 40, 45)},
    {'n', MakeColor(140, 80, 35)},
    {'g', MakeColor(60, 170, 70)},
    {'b', MakeColor(0, 0, 192)},
    {'l', MakeColor(118, 118, 118)},
    {'d', MakeColor(117, 117, 117)},
    {'k', MakeColor(10, 10, 10)},
    {'p', MakeColor(150, 70, 190)},
    {'c', MakeColor(0, 255, 252)},
};

TPatternRecord ManyColours() {
  std::vector<std::string> art;
  for (int r = 0; r < 20; ++r) {
    std::string row;
    // Every third cell empty; the others run through the legend.
    for (int c = 0; c < 20; ++c)
      row += (c + r) % 3 == 0 ? '.' : kLegend[static_cast<std::size_t>((c + 2 * r) % 11)].first;
    art.push_back(row);
  }
  return PatternFromArt(art, ekCopy, kLegend);
}

HarnessOptions WithMarks(int width = 800, int height = 600) {
  HarnessOptions options;
  options.width = width;
  options.height = height;
  options.colourMarks = true;
  return options;
}

void PressF2(ProgramHarness& h, QWidget* target = nullptr) {
  if (target)
    QTest::keyClick(target, Qt::Key_F2);
  else
    QTest::keyClick(h.Form().Form.windowHandle(), Qt::Key_F2);
  h.ProcessEvents();
}

QImage WholeWindow(ProgramHarness& h) {
  return h.Form().Form.Window().Image().copy();
}

// The smallest rectangle that holds every pixel in which two pictures of one size differ.
QRect Differences(const QImage& p, const QImage& q) {
  QRect changed;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x)
      if (p.pixel(x, y) != q.pixel(x, y)) changed |= QRect(x, y, 1, 1);
  return changed;
}

std::string Text(const QRect& r) {
  return std::to_string(r.x()) + ", " + std::to_string(r.y()) + ", " + std::to_string(r.width()) +
         " x " + std::to_string(r.height());
}

}  // namespace

TEST(ColourMarks, EveryColouredCellCarriesALegibleMarkInBlackOrWhiteAndEmptyCellsNone) {
  ProgramHarness h(WithMarks());
  h.AddPattern(QStringLiteral("Farben.mcp"), ManyColours());
  TForm1& f = h.Start();
  OpenPattern(h, QStringLiteral("Farben.mcp"));
  const TGeometry& g = f.s.Geo;
  ASSERT_EQ(g.ColCount, 20);
  for (int r = 0; r < 20; ++r)
    for (int c = 0; c < 20; ++c) {
      const TColor colour = f.s.Pattern.Cells[CellIndex(c, r)];
      const QImage cell = WindowPart(h, TemplateCellInside(g, c, r));
      SCOPED_TRACE("cell " + std::to_string(c) + ", " + std::to_string(r) + " " +
                   ColorText(colour));
      if (colour == EmptyColor) {
        for (int y = 0; y < cell.height(); ++y)
          for (int x = 0; x < cell.width(); ++x)
            ASSERT_EQ(FromQColor(QColor(cell.pixel(x, y))), EmptyColor) << x << ", " << y;
        continue;
      }
      const Ink ink = InkIn(cell, colour, MarkInkFor(colour));
      EXPECT_GE(ink.rows * 10, g.CellH * 4)
          << "a mark of " << ink.rows << " rows in a cell of " << g.CellH;
      EXPECT_GT(ink.exact, 0) << "the mark's own ink, black or white";
      EXPECT_EQ(ink.otherInk, 0) << "the ink that contrasts less is not used";
    }
}

TEST(ColourMarks, TheSameColourCarriesTheSameMarkInBothGridsAndInThePaintColourBox) {
  ProgramHarness h(WithMarks());
  h.AddPattern(QStringLiteral("Farben.mcp"), ManyColours());
  TForm1& f = h.Start();
  OpenPattern(h, QStringLiteral("Farben.mcp"));
  const TGeometry& g = f.s.Geo;
  for (int r = 0; r < 20; r += 3)
    for (int c = 0; c < 20; ++c) {
      const TColor colour = f.s.Pattern.Cells[CellIndex(c, r)];
      if (colour == EmptyColor) continue;
      h.ClickTemplateCell(c, r);
      // The paint colour's box shows the colour with its mark.
      const QRect box = PaintColorSwatchRect(f.s.Geo);
      const Ink boxInk = InkIn(WindowPart(h, box), colour, MarkInkFor(colour));
      EXPECT_GE(boxInk.rows * 10, box.height() * 4) << ColorText(colour);
      h.ClickPaintCell(c, r);
      ASSERT_EQ(f.s.Exercise.PaintGrid[CellIndex(c, r)], colour);
      EXPECT_EQ(WindowPart(h, PaintCellInside(g, c, r)), WindowPart(h, TemplateCellInside(g, c, r)))
          << "cell " << c << ", " << r;
    }
  // The solution shows every cell with the template's marks.
  h.Click(f.sh_help);
  ASSERT_TRUE(f.s.SolutionShown);
  for (int r = 0; r < 20; ++r)
    for (int c = 0; c < 20; ++c)
      ASSERT_EQ(WindowPart(h, PaintCellInside(g, c, r)), WindowPart(h, TemplateCellInside(g, c, r)))
          << "cell " << c << ", " << r;
}

TEST(ColourMarks, TheKindStepAndTheChoosersPreviewShowTheMarks) {
  ProgramHarness h(WithMarks());
  h.AddPattern(QStringLiteral("Farben.mcp"), ManyColours());
  TForm1& f = h.Start();
  h.Click(f.sh_Open);
  h.SelectInChooser(QStringLiteral("Farben.mcp"));
  const TGeometry& g = f.s.Geo;
  const TColor first = f.s.Pattern.Cells[CellIndex(1, 0)];
  ASSERT_NE(first, EmptyColor);
  EXPECT_GT(InkIn(WindowPart(h, TemplateCellInside(g, 1, 0)), first, MarkInkFor(first)).exact, 0);
  h.Click(f.sh_EFertig);
  ASSERT_EQ(f.s.AppMode, msChooseKind);
  // The preview of a copy is the template itself, marks and all.
  for (int c = 0; c < 20; ++c)
    EXPECT_EQ(WindowPart(h, PaintCellInside(g, c, 0)), WindowPart(h, TemplateCellInside(g, c, 0)))
        << c;
}

TEST(ColourMarks, TheDesignersTemplateAndTheSwatchesOfItsColoursCarryTheMarks) {
  ProgramHarness h(WithMarks());
  h.Start();
  TForm1& f = EnterTheDesigner(h);
  const TGeometry& g = f.s.Geo;
  const auto swatchInside = [&](int i, int k) {
    return QRect(g.PaintBoxLeft + SwatchSize * k + 1, g.PaintBoxTop + SwatchSize * i + 1,
                 SwatchSize - 2, SwatchSize - 2);
  };
  const auto swatchInk = [&](int i, int k) {
    const TColor colour = SwatchColor(i, k);
    return InkIn(WindowPart(h, swatchInside(i, k)), colour, MarkInkFor(colour)).pixels;
  };
  for (int i = 0; i < SwatchRows; ++i)
    for (int k = 0; k < SwatchColumns; ++k) ASSERT_EQ(swatchInk(i, k), 0) << "nothing drawn yet";
  PickSwatch(h, 0, 1);
  DrawCell(h, 0, 0);
  PickSwatch(h, 2, 8);
  DrawCell(h, 1, 1);
  DrawCell(h, 2, 2);
  for (int i = 0; i < SwatchRows; ++i)
    for (int k = 0; k < SwatchColumns; ++k) {
      const bool used = (i == 0 && k == 1) || (i == 2 && k == 8);
      EXPECT_EQ(swatchInk(i, k) > 0, used) << "swatch " << i << ", " << k;
    }
  // The first colour met is "1", the second "2": the swatches show the same marks as the cells.
  const TColourMarks marks = ShownColourMarks(f.s);
  EXPECT_EQ(marks.MarkOf(SwatchColor(0, 1)), "1");
  EXPECT_EQ(marks.MarkOf(SwatchColor(2, 8)), "2");
  const QImage cell = WindowPart(h, TemplateCellInside(g, 1, 1));
  const TColor colour = SwatchColor(2, 8);
  EXPECT_GE(InkIn(cell, colour, MarkInkFor(colour)).rows * 10, g.CellH * 4);
  // The current colour's box carries it too.
  const Ink box = InkIn(WindowPart(h, CurrentColorBoxRect(f.s.Geo)), colour, MarkInkFor(colour));
  EXPECT_GT(box.exact, 0);

  // Drawing over the only cell of the first colour takes its mark away: the swatch loses it, and
  // the other colour, now the first one met, becomes "1" on the template, as the whole template
  // is drawn again.
  DrawCell(h, 0, 0);
  EXPECT_EQ(swatchInk(0, 1), 0);
  EXPECT_GT(swatchInk(2, 8), 0);
  ProgramHarness fresh(WithMarks());
  fresh.Start();
  EnterTheDesigner(fresh);
  PickSwatch(fresh, 2, 8);
  for (const auto& [c, r] : {std::pair{0, 0}, {1, 1}, {2, 2}}) DrawCell(fresh, c, r);
  for (const auto& [c, r] : {std::pair{0, 0}, {1, 1}, {2, 2}})
    EXPECT_EQ(WindowPart(h, TemplateCellInside(g, c, r)),
              WindowPart(fresh, TemplateCellInside(g, c, r)))
        << "cell " << c << ", " << r;
  EXPECT_EQ(WindowPart(h, swatchInside(2, 8)), WindowPart(fresh, swatchInside(2, 8)));
}

TEST(ColourMarks, ThePrintedSheetCarriesTheMarksOfBothGrids) {
  const auto print = [](bool marks) {
    ProgramHarness h(WithMarks());
    TForm1& f = h.Start();
    f.s.ColourMarks = marks;
    f.s.Pattern = PatternFromArt({"yb.", "...", "..."}, ekCopy,
                                 {{'y', MakeColor(250, 210, 60)}, {'b', MakeColor(0, 0, 192)}});
    f.s.AppMode = msPainting;
    FormPaint(f);
    f.s.Exercise.PaintGrid[CellIndex(0, 0)] = MakeColor(250, 210, 60);
    PrintSheet(f);
    return h.lastPage;
  };
  const QImage plain = print(false);
  const QImage marked = print(true);
  ASSERT_EQ(plain.size(), marked.size());
  // The pixels that differ: the marks, black on the yellow cells, white on the blue one, and
  // nowhere else but inside those three cells.
  int black = 0, white = 0;
  QRect changed;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x) {
      if (plain.pixel(x, y) == marked.pixel(x, y)) continue;
      changed |= QRect(x, y, 1, 1);
      const TColor p = FromQColor(QColor(marked.pixel(x, y)));
      black += p == kBlack;
      white += p == kWhite;
    }
  EXPECT_GT(black, 0);
  EXPECT_GT(white, 0);
  // Three cells on two grids: what changed spans from the template's first cell to the
  // painted grid's first cell, within one row of cells.
  EXPECT_LT(changed.height(), changed.width() / 4);
}

TEST(ColourMarks, F2SwitchesTheMarksOnEveryScreenAndChangesNothingElse) {
  ProgramHarness h;
  h.AddPattern(QStringLiteral("Farben.mcp"), ManyColours());
  h.AddPattern(QStringLiteral("Borte.mwt"),
               PatternFromArt({"rb..", ".rb.", "..rb"}, ekContinue,
                              {{'r', MakeColor(215, 40, 45)}, {'b', MakeColor(0, 0, 192)}}));
  TForm1& f = h.Start();
  f.Form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f.Form));
  // Each screen: F2 shows the marks at once, a second F2 gives back exactly the screen before.
  const auto check = [&](const char* screen, bool marksToShow, QWidget* target = nullptr) {
    SCOPED_TRACE(screen);
    const TAppMode mode = f.s.AppMode;
    const bool solution = f.s.SolutionShown;
    const QImage before = WholeWindow(h);
    PressF2(h, target);
    EXPECT_TRUE(f.s.ColourMarks);
    EXPECT_EQ(f.s.AppMode, mode);
    EXPECT_EQ(f.s.SolutionShown, solution);
    EXPECT_EQ(WholeWindow(h) != before, marksToShow) << "the marks appear at once";
    PressF2(h, target);
    EXPECT_FALSE(f.s.ColourMarks);
    EXPECT_TRUE(WholeWindow(h) == before)
        << "differs in " << Text(Differences(WholeWindow(h), before));
  };
  check("start, no pattern", false);
  h.Click(f.sh_Open);
  check("chooser, nothing chosen", false);
  h.SelectInChooser(QStringLiteral("Farben.mcp"));
  f.FileListBox1.Widget().setFocus(Qt::MouseFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), &f.FileListBox1.Widget());
  check("chooser's preview, the list with the focus", true, &f.FileListBox1.Widget());
  h.Click(f.sh_EFertig);
  check("kind step", true);
  h.Click(f.KindFrame(ekMirror));
  check("kind step, a kind chosen", true);
  h.Click(f.sh_EFertig);
  check("painting", true);
  const QImage plainPaintingBox = WindowPart(h, PaintColorSwatchRect(f.s.Geo));
  PressF2(h);
  EXPECT_NE(WindowPart(h, PaintColorSwatchRect(f.s.Geo)), plainPaintingBox)
      << "the painting screen's";
  PressF2(h);
  h.ClickTemplateCell(1, 0);
  h.ClickPaintCell(1, 0);
  h.Click(f.sh_help);
  check("solution shown", true);
  h.Click(f.sh_help);
  h.Click(f.sh_Delete);
  ASSERT_EQ(f.s.AppMode, msDone);
  check("done", true);
  OpenPattern(h, QStringLiteral("Borte.mwt"));
  check("continue exercise", true);
  h.Click(f.sh_Delete);
  h.Click(f.sh_design);
  check("designer, empty", false);
  PickSwatch(h, 0, 1);
  DrawCell(h, 0, 0);
  check("designer", true);
  h.Click(f.KindFrame(ekContinue));
  h.Click(f.sh_ESave);
  ASSERT_EQ(f.s.AppMode, msDesignRepeat);
  check("repeat step", true);
}

TEST(ColourMarks, TheFormStartsWithTheMarksItsEnvironmentAsksFor) {
  ProgramHarness marked(WithMarks());
  EXPECT_TRUE(marked.Start().s.ColourMarks);
  ProgramHarness plain;
  EXPECT_FALSE(plain.Start().s.ColourMarks) << "off unless asked for";
}

namespace {

// Machado, Oliveira & Fernandes (2009), severity 1.0. The model works on the cones' responses,
// which are linear in light, so the matrices are applied to linear RGB (sRGB decoded), not to
// the gamma-encoded values; the result is encoded again only in the sense that Lab is computed
// from it through XYZ.
using Matrix = std::array<std::array<double, 3>, 3>;
const Matrix kProtanopia = {{{0.152286, 1.052583, -0.204868},
                             {0.114503, 0.786281, 0.099216},
                             {-0.003882, -0.048116, 1.051998}}};
const Matrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                               {0.280085, 0.672501, 0.047413},
                               {-0.011820, 0.042940, 0.968881}}};

double Linear(int channel) {
  const double v = channel / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

struct Lab {
  double L, a, b;
};

// The colour as the deficiency shows it, in CIE Lab (D65).
Lab Simulated(TColor colour, const Matrix& m) {
  const double in[3] = {Linear(RedOf(colour)), Linear(GreenOf(colour)), Linear(BlueOf(colour))};
  double rgb[3];
  for (int i = 0; i < 3; ++i)
    rgb[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
  const double X = 0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2];
  const double Y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
  const double Z = 0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2];
  const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
  const double fx = f(X / 0.95047), fy = f(Y), fz = f(Z / 1.08883);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double DeltaE76(const Lab& p, const Lab& q) {
  return std::sqrt((p.L - q.L) * (p.L - q.L) + (p.a - q.a) * (p.a - q.a) +
                   (p.b - q.b) * (p.b - q.b));
}

// Two colours closer than this in the simulation are hard to tell apart in a small cell: well
// above the just noticeable difference (about 2.3), so that a child who has to name the colour,
// not only see two patches side by side, is counted as unable to.
constexpr double kConfusable = 15.0;
// Two pixels this far apart in the simulation look clearly different (some nine times the just
// noticeable difference).
constexpr double kClearlyDifferent = 20.0;

// The pixels of two simulated cell pictures, place by place, that look clearly different.
int ClearlyDifferentPixels(const QImage& p, const QImage& q, const Matrix& m) {
  int count = 0;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) {
      const Lab a = Simulated(FromQColor(QColor(p.pixel(x, y))), m);
      const Lab b = Simulated(FromQColor(QColor(q.pixel(x, y))), m);
      if (DeltaE76(a, b) > kClearlyDifferent) ++count;
    }
  return count;
}

}  // namespace

TEST(ColourMarks, ColoursADeficiencyMergesStillLookDifferentThroughTheirMarks) {
  const QDir starters(QStringLiteral(ZIMBALU_BUILD_DIR "/Reihen"));
  const QStringList files = starters.entryList(QDir::Files);
  ASSERT_GT(files.size(), 10);
  int confusablePairs = 0;
  for (const QString& name : files) {
    SCOPED_TRACE(name.toStdString());
    QFile file(starters.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // 800 x 600: the smallest cells. Every pattern is opened as a copy, so its whole template
    // stands on the left.
    ProgramHarness h(WithMarks());
    h.AddFile(name, file.readAll());
    TForm1& f = h.Start();
    h.Click(f.sh_Open);
    h.SelectInChooser(name);
    h.Click(f.sh_EFertig);
    h.Click(f.KindFrame(ekCopy));
    h.Click(f.sh_EFertig);
    ASSERT_EQ(f.s.AppMode, msPainting);
    const TGeometry& g = f.s.Geo;
    // One drawn cell of each colour, as the window shows it.
    std::map<TColor, QImage> cells;
    for (int r = 0; r < g.RowCount; ++r)
      for (int c = 0; c < g.ColCount; ++c) {
        const TColor colour = f.s.Pattern.Cells[CellIndex(c, r)];
        if (colour != EmptyColor && !cells.count(colour))
          cells[colour] = WindowPart(h, TemplateCellInside(g, c, r));
      }
    ASSERT_GE(cells.size(), 2u);
    for (auto p = cells.begin(); p != cells.end(); ++p)
      for (auto q = std::next(p); q != cells.end(); ++q)
        for (const auto& [deficiency, m] :
             {std::pair{"protanopia", &kProtanopia}, {"deuteranopia", &kDeuteranopia}}) {
          const double apart = DeltaE76(Simulated(p->first, *m), Simulated(q->first, *m));
          if (apart >= kConfusable) continue;
          ++confusablePairs;
          // The marks' pixels differ where the colours do not: at least a tenth of the cell, about
          // half of a mark's letters (two digits of the smallest cells, "5" and "6" at 800 x 600,
          // differ in an eighth).
          const int different = ClearlyDifferentPixels(p->second, q->second, *m);
          const int area = p->second.width() * p->second.height();
          EXPECT_GE(different * 100, area * 10)
              << deficiency << ": " << ColorText(p->first) << " and " << ColorText(q->first)
              << " lie " << apart << " apart; " << different << " of " << area
              << " pixels clearly differ";
        }
  }
  // The starter set has such pairs (red and brown, red and green, ...): the check is not empty.
  EXPECT_GT(confusablePairs, 10);
}
