#pragma once
// Every place and size on the screen, derived from the form's size and the grid's counts.
#include <array>
#include <cstdint>

struct TGeometry {
  int W = 0;  // the form's width and height, equal to the screen's
  int H = 0;
  std::uint8_t ColCount = 11;
  std::uint8_t RowCount = 11;
  int SpanW = 0;  // width shared by both grids
  int CellW = 0;
  int CellH = 0;
  int TemplateLeft = 0;
  int GridTop = 0;
  int PaintLeft = 0;
  int PaintTop = 0;
  int PaintColorLeft = 0;  // the box that shows the paint colour, right of its label
  int RightCountLeft = 0;
  int ErrorCountLeft = 0;
  int TimeCountLeft = 0;
  int CounterTop = 0;
  int PaintBoxLeft = 40;
  int PaintBoxTop = 20;
  int PaintBoxWidth = 360;
  int PaintBoxHeight = 90;
  int ButtonTop = 0;
  int CaptionTop = 0;
  // Left edges of the icon buttons of the bottom row.
  int SoundLeft = 110;
  int OpenLeft = 280;
  int DeleteLeft = 355;
  int PrinterLeft = 439;
  int DesignLeft = 0;
  int HelpLeft = 0;
  int EndLeft = 0;
  int NewLeft = 40;
  int SaveLeft = 120;
  int DesignOpenLeft = 200;
  int DesignPrintLeft = 280;
  int EscLeft = 0;
  int OkLeft = 0;
  // Places of the six kind icons, indexed by kind 1..6 (index 0 unused).
  std::array<int, 7> KindIconLeft{};
  std::array<int, 7> KindIconTop{};
  int ColorIconLeft = 0;
  int ColorIconTop = 0;
  int PipetteIconLeft = 0;
  int PipetteIconTop = 0;
};

// The whole record as start-up lays it out for a form of W x H with an 11 x 11 grid.
TGeometry StartupGeometry(int W, int H);

// Sets CellW, CellH, TemplateLeft and PaintLeft for the current ColCount.
void RecomputeGrid(TGeometry& g);

// The continue kind paints on one grid of doubled cells, centred where both grids would lie.
void WidenForContinue(TGeometry& g);

// On a wide screen a tall pattern's cells, sized by the width, would run the grids into the
// status band and the buttons: the cells are then made just small enough for the rows to end
// above the frame's lower band, and the grids stay centred. Smaller layouts keep their cells.
void FitGridToHeight(TGeometry& g, bool continueKind);
