// The designer's paint box: swatches, the delete box, the colour dialog, the pipette and the
// right-button pick on the template.
#include "core/palette.h"
#include "designer_checks.h"
#include "exercise_checks.h"

using namespace designer_checks;
using namespace exercise_checks;

TEST(PaintBox, SwatchesTakeTheirColourAndTheBoxShowsIt) {
  ProgramHarness h;
  h.Start();
  TForm1& f = EnterTheDesigner(h);
  struct Case {
    int x, y;
    TColor color;
  };
  const Case cases[] = {{359, 89, MakeColor(0, 0, 64)},
                        {0, 0, MakeColor(0, 255, 252)},
                        {240, 60, MakeColor(255, 0, 64)},
                        {100, 40, MakeColor(0, 170, 63)}};
  for (const Case& c : cases) {
    h.Click(f.sh_malkasten, c.x, c.y);
    EXPECT_EQ(f.s.PaintColor, c.color) << "at (" << c.x << ", " << c.y << ")";
    EXPECT_EQ(CurrentColorBoxOnWindow(h), c.color);
  }
  // Each swatch is drawn 30 pixels wide at its place in the box.
  const TGeometry& g = f.s.Geo;
  for (int i = 0; i < SwatchRows; ++i)
    for (int k = 0; k < SwatchColumns; ++k) {
      const int x = g.PaintBoxLeft + 30 * k, y = g.PaintBoxTop + 30 * i;
      EXPECT_EQ(h.WindowPixel(x, y), SwatchColor(i, k));
      EXPECT_EQ(h.WindowPixel(x + 29, y + 29), SwatchColor(i, k));
    }
}

TEST(PaintBox, DeleteBoxPaintsEmptyAndErasesACell) {
  ProgramHarness h;
  h.Start();
  TForm1& f = EnterTheDesigner(h);
  PickSwatch(h, 0, 4);
  DrawCell(h, 2, 3);
  ASSERT_EQ(f.s.Pattern.Cells[CellIndex(2, 3)], SwatchColor(0, 4));
  f.s.UnsavedChanges = false;
  h.Click(f.sh_LFarbe, 20, 20);
  EXPECT_EQ(f.s.PaintColor, EmptyColor);
  EXPECT_EQ(CurrentColorBoxOnWindow(h), EmptyColor);
  DrawCell(h, 2, 3);
  EXPECT_EQ(f.s.Pattern.Cells[CellIndex(2, 3)], EmptyColor);
  EXPECT_EQ(TemplateCellOnWindow(h, 2, 3), EmptyColor);
  EXPECT_TRUE(f.s.UnsavedChanges);
}

TEST(PaintBox, ColourDialogStartsFromThePaintColourAndCancelKeepsIt) {
  ProgramHarness h;
  h.Start();
  TForm1& f = EnterTheDesigner(h);
  const TColor before = f.s.PaintColor;
  h.dialogs.colorAnswers.push_back(std::nullopt);
  h.Click(f.sh_wFarben, 10, 10);
  EXPECT_EQ(f.s.PaintColor, before);
  EXPECT_EQ(CurrentColorBoxOnWindow(h), before);

  const TColor chosen = MakeColor(12, 34, 56);
  h.dialogs.colorAnswers.push_back(chosen);
  h.Click(f.sh_wFarben, 10, 10);
  EXPECT_EQ(f.s.PaintColor, chosen);
  EXPECT_EQ(CurrentColorBoxOnWindow(h), chosen);
}

TEST(PaintBox, RightPressAndPipetteTakeAColourWithoutDrawing) {
  ProgramHarness h;
  h.Start();
  TForm1& f = EnterTheDesigner(h);
  PickSwatch(h, 1, 9);
  DrawCell(h, 4, 4);
  PickSwatch(h, 2, 0);
  f.s.UnsavedChanges = false;
  const TPatternRecord before = f.s.Pattern;

  // The right button takes the colour whether or not the pipette is armed; no drag follows.
  const QPoint p = CellCentre(h, 4, 4);
  h.Press(f.sh_Vorlage, p.x(), p.y(), MouseButton::Right);
  h.Move(f.sh_Vorlage, CellCentre(h, 6, 4).x(), p.y());
  h.Release(f.sh_Vorlage, CellCentre(h, 6, 4).x(), p.y(), MouseButton::Right);
  EXPECT_EQ(f.s.PaintColor, SwatchColor(1, 9));
  EXPECT_EQ(CurrentColorBoxOnWindow(h), SwatchColor(1, 9));

  // The pipette: once, with the left button, and the cursor comes back to the hand.
  h.Click(f.sh_pipette, 5, 5);
  EXPECT_TRUE(f.s.PipetteArmed);
  EXPECT_EQ(f.sh_Vorlage.cursor, Qt::WhatsThisCursor);
  DrawCell(h, 7, 7);  // an empty cell: its colour is taken
  EXPECT_EQ(f.s.PaintColor, EmptyColor);
  EXPECT_FALSE(f.s.PipetteArmed);
  EXPECT_EQ(f.sh_Vorlage.cursor, Qt::PointingHandCursor);
  EXPECT_EQ(f.s.Pattern.Cells, before.Cells);
  EXPECT_FALSE(f.s.UnsavedChanges);
}

TEST(PaintBox, IsNotDrawnOnTheRepeatScreenNorClickableOutsideTheDesigner) {
  ProgramHarness h;
  h.Start();
  TForm1& f = EnterTheDesigner(h);
  DrawSomething(h);
  h.Click(f.KindFrame(ekContinue));
  h.Click(f.sh_ESave);
  ASSERT_EQ(f.s.AppMode, msDesignRepeat);
  for (const Shape* shape : {&f.sh_malkasten, &f.sh_LFarbe, &f.sh_wFarben, &f.sh_pipette})
    EXPECT_FALSE(shape->Visible()) << shape->Name().toStdString();
  h.Click(f.sh_EEsc);
  ASSERT_EQ(f.s.AppMode, msDesign);
  h.dialogs.answers.push_back(MsgButton::No);

  // Leaving the designer takes the paint box's shapes away with it: they would lie over the
  // painting grid.
  h.Click(f.sh_EEsc);
  for (const Shape* shape : {&f.sh_malkasten, &f.sh_LFarbe, &f.sh_wFarben, &f.sh_pipette})
    EXPECT_FALSE(shape->Visible()) << shape->Name().toStdString();
}
