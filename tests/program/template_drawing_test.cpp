// Drawing on the template in the designer: presses, the edges of the grid, fast drags, the size
// bar and a pattern of another size opened in the designer.
#include <algorithm>

#include "core/solution.h"
#include "designer_checks.h"
#include "exercise_checks.h"
#include "pattern/pattern_storage.h"

using namespace designer_checks;
using namespace exercise_checks;

namespace {

const TColor kInk = MakeColor(0, 85, 252);

// The cells of the working area that are not empty.
std::vector<std::pair<int, int>> DrawnCells(const TForm1& f) {
  std::vector<std::pair<int, int>> cells;
  for (int r = 0; r < f.s.Geo.RowCount; ++r)
    for (int c = 0; c < f.s.Geo.ColCount; ++c)
      if (f.s.Pattern.Cells[CellIndex(c, r)] != EmptyColor) cells.emplace_back(c, r);
  return cells;
}

}  // namespace

TEST(TemplateDrawing, PressesPaintTheCellUnderThePointerInsideTheGridOnly) {
  ProgramHarness h;
  h.Start();
  TForm1& f = EnterTheDesigner(h);
  ASSERT_EQ(f.s.Geo.CellW, 30);
  ASSERT_EQ(f.s.Geo.TemplateLeft, 40);
  ASSERT_EQ(f.sh_Vorlage.Width(), 330);
  f.s.PaintColor = kInk;
  struct Case {
    int x, y;
    std::vector<std::pair<int, int>> painted;
  };
  const Case cases[] = {{45, 10, {{1, 0}}}, {329, 329, {{10, 10}}}, {330, 0, {}},
                        {0, 50, {}},        {1, 50, {{0, 1}}},      {100, -1, {}}};
  for (const Case& c : cases) {
    ClearPattern(f.s.Pattern);
    f.s.UnsavedChanges = false;
    h.Click(f.sh_Vorlage, c.x, c.y);
    EXPECT_EQ(DrawnCells(f), c.painted) << "press at (" << c.x << ", " << c.y << ")";
    EXPECT_EQ(f.s.UnsavedChanges, !c.painted.empty());
    for (const auto& [col, row] : c.painted) EXPECT_EQ(TemplateCellOnWindow(h, col, row), kInk);
  }
}

TEST(TemplateDrawing, AFastDragPaintsEveryCellItCrossesAndNothingOutside) {
  ProgramHarness h;
  h.Start();
  TForm1& f = EnterTheDesigner(h);
  f.s.PaintColor = kInk;
  // The window system reported only three points of a stroke along row 2, one of them above
  // the grid: every cell of the row is painted, and nothing while the pointer is outside.
  const int y = CellCentre(h, 0, 2).y();
  h.Press(f.sh_Vorlage, CellCentre(h, 0, 2).x(), y);
  h.Move(f.sh_Vorlage, CellCentre(h, 6, 2).x(), y);
  h.Move(f.sh_Vorlage, CellCentre(h, 10, 2).x(), y);
  h.Move(f.sh_Vorlage, CellCentre(h, 10, 0).x(), -40);
  h.Release(f.sh_Vorlage, CellCentre(h, 10, 0).x(), -40);
  std::vector<std::pair<int, int>> row;
  for (int c = 0; c <= 10; ++c) row.emplace_back(c, 2);
  row.emplace_back(10, 1);
  row.emplace_back(10, 0);
  auto drawn = DrawnCells(f);
  std::sort(drawn.begin(), drawn.end());
  std::sort(row.begin(), row.end());
  EXPECT_EQ(drawn, row);
  for (int c = 0; c <= 10; ++c) EXPECT_EQ(TemplateCellOnWindow(h, c, 2), kInk);

  // After the release, moves paint nothing.
  ClearPattern(f.s.Pattern);
  h.Move(f.sh_Vorlage, CellCentre(h, 3, 3).x(), CellCentre(h, 3, 3).y());
  EXPECT_TRUE(DrawnCells(f).empty());
}

TEST(TemplateDrawing, SizeBarMakesASquareGridAndKeepsTheDrawingInSight) {
  ProgramHarness h;
  h.Start();
  TForm1& f = EnterTheDesigner(h);
  f.s.PaintColor = kInk;
  DrawCell(h, 1, 1);
  DrawCell(h, 8, 8);
  f.sb_Cols.SetPosition(5);
  h.ProcessEvents();
  const TGeometry& g = f.s.Geo;
  EXPECT_EQ(g.ColCount, 5);
  EXPECT_EQ(g.RowCount, 5);
  EXPECT_EQ(g.CellW, 66);
  EXPECT_EQ(f.sh_Vorlage.Width(), 330);
  EXPECT_EQ(f.sh_Vorlage.Height(), 330);
  // What lies inside the smaller grid is shown at once; the cell outside it is kept and comes
  // back when the grid grows again.
  EXPECT_EQ(TemplateCellOnWindow(h, 1, 1), kInk);
  EXPECT_EQ(TemplateCellOnWindow(h, 2, 2), EmptyColor);
  f.sb_Cols.SetPosition(14);
  h.ProcessEvents();
  EXPECT_EQ(g.ColCount, 14);
  EXPECT_EQ(TemplateCellOnWindow(h, 8, 8), kInk);
  f.sb_Cols.SetPosition(25);
  EXPECT_EQ(f.sb_Cols.Position(), 20);
  f.sb_Cols.SetPosition(2);
  EXPECT_EQ(f.sb_Cols.Position(), 5);
}

TEST(TemplateDrawing, APatternOfTwelveByEightOpensInTheDesignerAtItsSize) {
  ProgramHarness h;
  TPatternRecord p =
      PatternFromArt({"r...........", "............", "............", "............",
                      "............", "............", "............", "...........r"},
                     ekCopy, {{'r', kInk}});
  h.AddPattern(QStringLiteral("breit.mcp"), p);
  h.Start();
  TForm1& f = EnterTheDesigner(h);
  const QString path = h.PatternFolder() + QStringLiteral("breit.mcp");
  h.dialogs.openAnswers.push_back(path);
  h.Click(f.sh_EOpen);
  EXPECT_EQ(f.s.Geo.ColCount, 12);
  EXPECT_EQ(f.s.Geo.RowCount, 8);
  EXPECT_EQ(f.sh_Vorlage.Width(), 12 * f.s.Geo.CellW);
  EXPECT_EQ(f.sh_Vorlage.Height(), 8 * f.s.Geo.CellH);
  EXPECT_EQ(TemplateCellOnWindow(h, 0, 0), kInk);
  EXPECT_EQ(TemplateCellOnWindow(h, 11, 7), kInk);
  EXPECT_EQ(f.SaveDialog1.fileName, path);
  EXPECT_EQ(f.s.PatternName, QStringLiteral("breit.mcp"));
  EXPECT_FALSE(f.s.UnsavedChanges);
  // The open dialog offered the pattern types, starting in the pattern folder.
  ASSERT_EQ(h.dialogs.fileDialogsShown.size(), 1u);
  EXPECT_EQ(h.dialogs.fileDialogsShown[0].initialDir, h.PatternFolder());
  EXPECT_TRUE(h.dialogs.fileDialogsShown[0].filter.startsWith(
      QStringLiteral("Alle Zimbalu-Dateien (*.mcp, msp, mwt, m18, m09, m27)|")));
}
