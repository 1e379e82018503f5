// Touch screens: a finger's tap is a left click, a finger's drag over the painting grid or the
// designer's template paints every cell on its way as a mouse drag does, and a second finger
// does nothing. The touches go to the real window as Qt's touch events.
#include <QPointingDevice>
#include <QTest>

#include "designer_checks.h"
#include "exercise_checks.h"

using namespace designer_checks;
using namespace exercise_checks;

namespace {

const TColor kRed = MakeColor(200, 20, 20);
const TColor kBlue = MakeColor(20, 20, 200);

// Row 2 and row 4 are all blue; the roof is red.
TPatternRecord Haus() {
  return PatternFromArt({"..r..", ".rrr.", "bbbbb", "b.b.b", "bbbbb"}, ekCopy,
                        {{'r', kRed}, {'b', kBlue}});
}

QPointingDevice* TouchScreen() {
  static QPointingDevice* const device = QTest::createTouchDevice();
  return device;
}

// The centre of a cell, in the window's coordinates.
QPoint PaintCellCentre(ProgramHarness& h, int c, int r) {
  const TGeometry& g = h.State().Geo;
  return {g.PaintLeft + c * g.CellW + g.CellW / 2, g.PaintTop + r * g.CellH + g.CellH / 2};
}
QPoint TemplateCellCentre(ProgramHarness& h, int c, int r) {
  const TGeometry& g = h.State().Geo;
  return {g.TemplateLeft + c * g.CellW + g.CellW / 2, g.GridTop + r * g.CellH + g.CellH / 2};
}

void Tap(ProgramHarness& h, QPoint at) {
  QWidget* window = &h.Form().Form;
  QTest::touchEvent(window, TouchScreen()).press(0, at, window);
  QTest::touchEvent(window, TouchScreen()).release(0, at, window);
  h.ProcessEvents();
}

// One finger from one point to the other in a single move: as fast as a finger can swipe.
void Swipe(ProgramHarness& h, QPoint from, QPoint to) {
  QWidget* window = &h.Form().Form;
  QTest::touchEvent(window, TouchScreen()).press(0, from, window);
  QTest::touchEvent(window, TouchScreen()).move(0, to, window);
  QTest::touchEvent(window, TouchScreen()).release(0, to, window);
  h.ProcessEvents();
}

}  // namespace

TEST(Touch, ATapIsALeftClickAndASwipePaintsEveryCellOnItsWay) {
  ProgramHarness h;
  h.AddPattern(QStringLiteral("Haus.mcp"), Haus());
  TForm1& f = h.Start();
  // A tap on a button opens the chooser as a click does.
  Tap(h, f.sh_Open.Rect().center());
  ASSERT_EQ(f.s.AppMode, msChoose);
  h.SelectInChooser(QStringLiteral("Haus.mcp"));
  Tap(h, f.sh_EFertig.Rect().center());
  Tap(h, f.sh_EFertig.Rect().center());
  ASSERT_EQ(f.s.AppMode, msPainting);

  // A tap on the template takes its colour; one on the painting grid paints and is checked.
  Tap(h, TemplateCellCentre(h, 2, 2));
  EXPECT_EQ(f.s.PaintColor, kBlue);
  Tap(h, PaintCellCentre(h, 0, 4));
  EXPECT_EQ(PaintCellOnWindow(h, 0, 4), kBlue);
  EXPECT_EQ(f.s.Exercise.RightCount, 1u);

  // A swipe along row 2 paints all five cells, right, in one stroke.
  Swipe(h, PaintCellCentre(h, 0, 2), PaintCellCentre(h, 4, 2));
  for (int c = 0; c < 5; ++c) EXPECT_EQ(PaintCellOnWindow(h, c, 2), kBlue) << c;
  EXPECT_EQ(f.s.Exercise.RightCount, 6u);
  EXPECT_EQ(f.s.Exercise.ErrorCount, 0u);
}

TEST(Touch, ASecondFingerDoesNothing) {
  ProgramHarness h;
  h.AddPattern(QStringLiteral("Haus.mcp"), Haus());
  TForm1& f = h.Start();
  OpenPattern(h, QStringLiteral("Haus.mcp"));
  f.s.PaintColor = kBlue;
  const TColor empty = PaintCellOnWindow(h, 1, 4);

  // The first finger rests on a cell of row 2; a second one swipes along row 4 and lifts.
  QWidget* window = &f.Form;
  QTest::touchEvent(window, TouchScreen()).press(0, PaintCellCentre(h, 0, 2), window);
  QTest::touchEvent(window, TouchScreen()).stationary(0).press(1, PaintCellCentre(h, 4, 4), window);
  QTest::touchEvent(window, TouchScreen()).stationary(0).move(1, PaintCellCentre(h, 1, 4), window);
  QTest::touchEvent(window, TouchScreen())
      .stationary(0)
      .release(1, PaintCellCentre(h, 1, 4), window);
  QTest::touchEvent(window, TouchScreen()).release(0, PaintCellCentre(h, 0, 2), window);
  h.ProcessEvents();

  EXPECT_EQ(PaintCellOnWindow(h, 0, 2), kBlue);
  for (int c = 1; c < 5; ++c) EXPECT_EQ(PaintCellOnWindow(h, c, 4), empty) << c;
  EXPECT_EQ(f.s.Exercise.RightCount, 1u);
  EXPECT_EQ(f.s.Exercise.ErrorCount, 0u);
  EXPECT_EQ(f.s.AppMode, msPainting);
}

TEST(Touch, ASwipeOverTheDesignersTemplateDrawsEveryCellOnItsWay) {
  ProgramHarness h;
  h.Start();
  TForm1& f = EnterTheDesigner(h);
  PickSwatch(h, 0, 0);
  const TColor paint = f.s.PaintColor;
  Tap(h, TemplateCellCentre(h, 3, 0));
  EXPECT_EQ(TemplateCellOnWindow(h, 3, 0), paint);
  Swipe(h, TemplateCellCentre(h, 0, 2), TemplateCellCentre(h, 6, 2));
  for (int c = 0; c <= 6; ++c) EXPECT_EQ(TemplateCellOnWindow(h, c, 2), paint) << c;
  EXPECT_EQ(TemplateCellOnWindow(h, 7, 2), TemplateCellOnWindow(h, 7, 3));
  EXPECT_TRUE(f.s.UnsavedChanges);
}
