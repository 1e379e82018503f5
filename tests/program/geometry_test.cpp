// Screen geometry: the record start-up lays out for a screen, the grid recompute when the
// column count changes, the doubled painting grid of the continue kind, and the clickable
// shapes start-up places by the record.
#include "core/geometry.h"

#include <QListWidget>
#include <vector>

#include "harness.h"

namespace {

// Every value of the record except the four that follow the grid's column count.
const std::vector<std::pair<const char*, int TGeometry::*>> kFixedValues = {
    {"W", &TGeometry::W},
    {"H", &TGeometry::H},
    {"SpanW", &TGeometry::SpanW},
    {"GridTop", &TGeometry::GridTop},
    {"PaintTop", &TGeometry::PaintTop},
    {"RightCountLeft", &TGeometry::RightCountLeft},
    {"ErrorCountLeft", &TGeometry::ErrorCountLeft},
    {"TimeCountLeft", &TGeometry::TimeCountLeft},
    {"CounterTop", &TGeometry::CounterTop},
    {"PaintBoxLeft", &TGeometry::PaintBoxLeft},
    {"PaintBoxTop", &TGeometry::PaintBoxTop},
    {"PaintBoxWidth", &TGeometry::PaintBoxWidth},
    {"PaintBoxHeight", &TGeometry::PaintBoxHeight},
    {"ButtonTop", &TGeometry::ButtonTop},
    {"CaptionTop", &TGeometry::CaptionTop},
    {"SoundLeft", &TGeometry::SoundLeft},
    {"OpenLeft", &TGeometry::OpenLeft},
    {"DeleteLeft", &TGeometry::DeleteLeft},
    {"PrinterLeft", &TGeometry::PrinterLeft},
    {"DesignLeft", &TGeometry::DesignLeft},
    {"HelpLeft", &TGeometry::HelpLeft},
    {"EndLeft", &TGeometry::EndLeft},
    {"NewLeft", &TGeometry::NewLeft},
    {"SaveLeft", &TGeometry::SaveLeft},
    {"DesignOpenLeft", &TGeometry::DesignOpenLeft},
    {"DesignPrintLeft", &TGeometry::DesignPrintLeft},
    {"EscLeft", &TGeometry::EscLeft},
    {"OkLeft", &TGeometry::OkLeft},
};

// Each member is compared through its pointer, and a mismatch is reported under the member's own
// name. Callers pass the record as it was before a grid change as `expected`, so the check proves
// the change left those members alone.
void ExpectFixedValuesEqual(const TGeometry& actual, const TGeometry& expected) {
  for (const auto& [name, member] : kFixedValues)
    EXPECT_EQ(actual.*member, expected.*member) << name;
}

}  // namespace

TEST(Geometry, StartupValuesFollowTheScreenSize) {
  struct Case {
    int W, H;
    // Expected values for one screen. CellH is checked against cellW, because the cells are square
    // on every screen.
    int cellW, templateLeft, paintLeft, gridTop, rightCountLeft, buttonTop;
  };
  // The cases show how the values are derived. At 800 wide, SpanW is 660, and 30-pixel cells fill
  // it with the 22 columns of both grids. 800 - 660 leaves 140, which is 40 at each side and 60
  // between the grids. GridTop is 80 up to 600 high and 110 above that. ButtonTop is H - 95, for
  // example 480 gives 385.
  const Case cases[] = {
      {800, 600, 30, 40, 430, 80, 465, 505},     {1024, 768, 40, 42, 542, 110, 577, 673},
      {800, 601, 30, 40, 430, 110, 465, 506},  // one pixel taller: the grids move down
      {1024, 600, 40, 42, 542, 80, 577, 505},  // the height alone decides the grids' top
      {801, 600, 30, 40, 430, 80, 465, 505},   // the odd pixel goes to the right
      {1920, 1080, 80, 50, 990, 110, 1025, 985}, {800, 480, 30, 40, 430, 80, 465, 385},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.W << " x " << c.H);
    const TGeometry g = StartupGeometry(c.W, c.H);
    EXPECT_EQ(g.W, c.W);
    EXPECT_EQ(g.H, c.H);
    // Start-up always lays out an 11 x 11 grid, whatever the screen size.
    EXPECT_EQ(g.ColCount, 11);
    EXPECT_EQ(g.RowCount, 11);
    EXPECT_EQ(g.SpanW, c.W - 140);
    EXPECT_EQ(g.CellW, c.cellW);
    EXPECT_EQ(g.CellH, c.cellW);
    EXPECT_EQ(g.TemplateLeft, c.templateLeft);
    EXPECT_EQ(g.PaintLeft, c.paintLeft);
    EXPECT_EQ(g.GridTop, c.gridTop);
    EXPECT_EQ(g.PaintTop, c.gridTop);
    // RightCountLeft lies 35 right of the painting grid's left edge in every case, for example 430
    // + 35 = 465.
    EXPECT_EQ(g.RightCountLeft, c.rightCountLeft);
    // The error and time boxes keep fixed offsets from the right counter, so only RightCountLeft
    // needs a value per case.
    EXPECT_EQ(g.ErrorCountLeft, c.rightCountLeft + 125);
    EXPECT_EQ(g.TimeCountLeft, c.rightCountLeft + 230);
    EXPECT_EQ(g.CounterTop, c.gridTop - 40);
    EXPECT_EQ(g.ButtonTop, c.buttonTop);
    EXPECT_EQ(g.CaptionTop, c.H - 45);
    // The pair of grids with the gap between them is centred; the odd pixel lies right.
    const int right = c.W - (g.PaintLeft + g.ColCount * g.CellW);
    // For example at 801 wide, the painting grid ends at 760, leaving 41 on the right against 40
    // on the left.
    EXPECT_TRUE(right == g.TemplateLeft || right == g.TemplateLeft + 1) << right;
  }
}

TEST(Geometry, ThePlacesOf800x600And1024x768) {
  const TGeometry a = StartupGeometry(800, 600);
  EXPECT_EQ(a.TemplateLeft + a.ColCount * a.CellW, 370) << "template grid x 40 to 370";
  EXPECT_EQ(a.PaintLeft + a.ColCount * a.CellW, 760) << "painting grid x 430 to 760";
  EXPECT_EQ(a.GridTop + a.RowCount * a.CellH, 410) << "both grids y 80 to 410";
  EXPECT_EQ(a.ErrorCountLeft, 590);
  EXPECT_EQ(a.TimeCountLeft, 695);
  EXPECT_EQ(a.CounterTop, 40);
  EXPECT_EQ(a.CaptionTop, 555);

  // Cells of 40 pixels: 110 + 11 * 40 = 550.
  const TGeometry b = StartupGeometry(1024, 768);
  EXPECT_EQ(b.GridTop + b.RowCount * b.CellH, 550);
  EXPECT_EQ(b.CounterTop, 70);

  // The button row and the paint box, as start-up leaves them before any screen moves them.
  struct Place {
    const char* name;
    int TGeometry::*member;
    int at800, at1024;
  };
  // Members whose values differ between the two widths differ by exactly 224 = 1024 - 800, so they
  // keep their distance from the right edge. The others stay at the same x.
  const Place places[] = {
      {"SoundLeft", &TGeometry::SoundLeft, 110, 110},
      {"OpenLeft", &TGeometry::OpenLeft, 280, 280},
      {"DeleteLeft", &TGeometry::DeleteLeft, 355, 355},
      {"PrinterLeft", &TGeometry::PrinterLeft, 439, 439},
      {"DesignLeft", &TGeometry::DesignLeft, 600, 824},
      {"HelpLeft", &TGeometry::HelpLeft, 480, 704},
      {"EndLeft", &TGeometry::EndLeft, 700, 924},
      {"NewLeft", &TGeometry::NewLeft, 40, 40},
      {"SaveLeft", &TGeometry::SaveLeft, 120, 120},
      {"DesignOpenLeft", &TGeometry::DesignOpenLeft, 200, 200},
      {"DesignPrintLeft", &TGeometry::DesignPrintLeft, 280, 280},
      {"EscLeft", &TGeometry::EscLeft, 645, 869},
      {"OkLeft", &TGeometry::OkLeft, 720, 944},
      {"PaintBoxLeft", &TGeometry::PaintBoxLeft, 40, 40},
      {"PaintBoxTop", &TGeometry::PaintBoxTop, 20, 20},
      {"PaintBoxWidth", &TGeometry::PaintBoxWidth, 360, 360},
      {"PaintBoxHeight", &TGeometry::PaintBoxHeight, 90, 90},
  };
  for (const Place& p : places) {
    EXPECT_EQ(a.*p.member, p.at800) << p.name << " at 800 x 600";
    EXPECT_EQ(b.*p.member, p.at1024) << p.name << " at 1024 x 768";
  }
}

// In every case the painting grid keeps its left edge, and the template is put 60 pixels to the
// left of it. For example, 20 columns at 800 wide give cells of 660 / 40 = 16 after rounding down,
// so the template starts at 430 - 60 - 320 = 50. With 7 columns, 660 / 14 rounds down to 47,
// giving 430 - 60 - 329 = 41.
TEST(Geometry, TheGridFollowsTheColumnCountAndNothingElseMoves) {
  struct Case {
    int W, H, columns, rows;
    int cellW, templateLeft, paintLeft;
  };
  const Case cases[] = {
      {800, 600, 20, 20, 16, 50, 430},
      {800, 600, 5, 5, 66, 40, 430},
      {800, 600, 7, 3, 47, 41, 430},  // the rows play no part in the cell size
      {800, 600, 13, 13, 25, 45, 430},
      {800, 600, 11, 11, 30, 40, 430},  // back to the start-up grid
      {1024, 768, 20, 20, 22, 42, 542},
      {1024, 768, 5, 12, 88, 42, 542},
      {800, 600, 21, 5, 15, 55, 430},  // a continue pattern's painting width
      {800, 600, 41, 21, 8, 42, 430},  // the widest working area there is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.W << " x " << c.H << ", " << c.columns << " x " << c.rows);
    const TGeometry before = StartupGeometry(c.W, c.H);
    TGeometry g = before;
    // The counts are stored in bytes, and the widest case has 41 columns.
    g.ColCount = static_cast<std::uint8_t>(c.columns);
    g.RowCount = static_cast<std::uint8_t>(c.rows);
    RecomputeGrid(g);
    EXPECT_EQ(g.CellW, c.cellW);
    EXPECT_EQ(g.CellH, c.cellW);
    EXPECT_EQ(g.TemplateLeft, c.templateLeft);
    EXPECT_EQ(g.PaintLeft, c.paintLeft);
    EXPECT_EQ(g.ColCount, c.columns);
    EXPECT_EQ(g.RowCount, c.rows);
    // Only the cell size, the template's left edge and the counts may differ from start-up.
    ExpectFixedValuesEqual(g, before);
  }
}

// The painting cell doubles the recomputed one and the grid is centred on the screen width. For
// example, at 800 wide with 11 columns, 30 becomes 60, and 11 * 60 = 660 gives (800 - 660) / 2 =
// 70. With 21 columns, 15 becomes 30, giving 630 wide, from 85 to 715.
TEST(Geometry, TheContinueKindPaintsOneDoubledGridCentredOnTheScreen) {
  struct Case {
    int W, H, columns;
    int cellW, paintLeft, paintRight;
  };
  const Case cases[] = {
      {800, 600, 11, 60, 70, 730},
      {1024, 768, 11, 80, 72, 952},
      {800, 600, 21, 30, 85, 715},
      {1920, 1080, 11, 160, 80, 1840},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.W << " x " << c.H << ", " << c.columns << " columns");
    const TGeometry before = StartupGeometry(c.W, c.H);
    TGeometry g = before;
    g.ColCount = static_cast<std::uint8_t>(c.columns);
    RecomputeGrid(g);
    // The template's place is taken after RecomputeGrid and before widening, so the later check
    // compares against the recomputed place, not the start-up one.
    const int templateLeft = g.TemplateLeft;
    WidenForContinue(g);
    EXPECT_EQ(g.CellW, c.cellW);
    EXPECT_EQ(g.CellH, c.cellW);
    EXPECT_EQ(g.PaintLeft, c.paintLeft);
    EXPECT_EQ(g.PaintLeft + g.ColCount * g.CellW, c.paintRight);
    EXPECT_EQ(g.TemplateLeft, templateLeft) << "the template's place is not changed";
    // In every case listed, the widened painting grid starts 30 pixels right of the template's
    // left edge, for example 40 and 70 at 800 wide.
    EXPECT_EQ(g.PaintLeft - g.TemplateLeft, 30);
    ExpectFixedValuesEqual(g, before);
  }
}

TEST(Geometry, StartupShowsTheStartScreensShapesAndNoOther) {
  for (const auto& [W, H] : {std::pair{800, 600}, std::pair{1024, 768}}) {
    SCOPED_TRACE(testing::Message() << W << " x " << H);
    // The window is not shown: the start screen is laid out and placed during start-up already.
    ProgramHarness h({.width = W, .height = H, .showWindow = false});
    TForm1& f = h.Start();
    const TGeometry expected = StartupGeometry(W, H);
    // The start screen's buttons share this top: H - 95, the ButtonTop the first test expects.
    const int top = H - 95;
    struct Place {
      Shape& shape;
      QRect rect;
    };
    // Open is centred on the width, Design and End keep a fixed distance from the right edge, and
    // the painted-grid shape covers the 11 x 11 painting grid.
    const Place places[] = {
        {f.sh_Sound, {110, top, 65, 75}},
        {f.sh_Open, {W / 2 - 30, top, 55, 75}},
        {f.sh_design, {W - 200, top, 72, 75}},
        {f.sh_Ende, {W - 100, top, 65, 75}},
        {f.sh_SGemalt,
         {expected.PaintLeft, expected.GridTop, 11 * expected.CellW, 11 * expected.CellH}},
    };
    for (const Place& p : places) {
      EXPECT_TRUE(p.shape.Visible()) << p.shape.Name().toStdString();
      EXPECT_EQ(p.shape.Rect(), p.rect) << p.shape.Name().toStdString();
      // Each shape shown at start-up is marked as clickable by its cursor and draws no outline of
      // its own.
      EXPECT_EQ(p.shape.cursor, Qt::PointingHandCursor) << p.shape.Name().toStdString();
      EXPECT_EQ(p.shape.OutlinePen().style, PenStyle::Clear) << p.shape.Name().toStdString();
    }
    // Every shape that belongs to another screen must still be hidden after start-up.
    for (Shape* hidden :
         {&f.sh_Delete, &f.sh_Printer, &f.sh_AArt, &f.sh_help, &f.sh_ENeu, &f.sh_ESave, &f.sh_EOpen,
          &f.sh_Eprinter, &f.sh_EEsc, &f.sh_EFertig, &f.sh_malkasten, &f.sh_LFarbe, &f.sh_wFarben,
          &f.sh_pipette, &f.sh_Vorlage})
      EXPECT_FALSE(hidden->Visible()) << hidden->Name().toStdString();
    // The chooser's list lies over the painting grid of the start-up 11 x 11.
    h.Click(f.sh_Open);
    // Clicking Open in the unshown window is enough to place the list, and it takes exactly the
    // painting grid's rectangle.
    EXPECT_EQ(f.FileListBox1.Widget().geometry(), QRect(expected.PaintLeft, expected.GridTop,
                                                        11 * expected.CellW, 11 * expected.CellH));
  }
}
