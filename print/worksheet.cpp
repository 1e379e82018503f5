/*
 * Builds the designer's worksheet as a Sheet in screen pixels and hands it to PrintOrOfferPdf. The
 * sheet has the title and a line for the child's name on top, the kind's hint and task below them,
 * and the pattern's name when it has one. Under these sit the design on the left and, on the
 * right, the child's grid, which ChildsGrid shapes from the design's kind.
 */
#include "print/worksheet.h"

#include <QCoreApplication>

#include "core/kinds.h"
#include "core/solution.h"
#include "form/main_form.h"
#include "print/print_job.h"
#include "print/sheet.h"

namespace {

constexpr int TaskTop = 215;
// Fifty pixels below the task line, so the grids start below every text, as a Sheet needs.
constexpr int GridsTop = 265;

// The grid the child paints: as wide and as high as the exercise's, empty but for a continue
// design's motif, which the exercise gives too.
SheetGrid ChildsGrid(const AppState& s, int left) {
  const TGeometry& g = s.Geo;
  SheetGrid grid{left, g.ColCount, g.RowCount, {}};
  ClearGrid(grid.cells);
  const TExerciseKind kind = KindOrCopy(s.Pattern.Kind);
  if (kind == ekContinue) {
    grid.columns = ContinueWidth(static_cast<std::uint8_t>(g.ColCount));
    PrefillPaintGrid(s.Pattern, grid.columns, grid.rows, grid.cells);
  } else if (kind == ekTiltRight || kind == ekTiltLeft) {
    // A tilted design is painted turned: a design of 10 columns and 6 rows gives a grid of 6
    // columns and 10 rows.
    std::swap(grid.columns, grid.rows);
  }
  return grid;
}

}  // namespace

void PrintWorksheet(TForm1& f) {
  const AppState& s = f.s;
  const TGeometry& g = s.Geo;
  const TExerciseKind kind = KindOrCopy(s.Pattern.Kind);
  // The right grid's left edge is the left grid's width plus a 60-pixel gap: with 12 columns of 30
  // pixels, 130 + 360 + 60 = 550.
  const int X2 = SheetLeft + g.ColCount * g.CellW + 60;
  Sheet sheet;
  sheet.screenWidth = g.W;
  sheet.cellW = g.CellW;
  sheet.cellH = g.CellH;
  sheet.gridsTop = GridsTop;
  sheet.texts = {
      {SheetLeft, TitleTop, SheetTitle(), SheetLeft},
      {X2, TitleTop, QCoreApplication::translate("Print", "Name: ____________________"), X2},
      {SheetLeft, TaskTop,
       QCoreApplication::translate("Print", "%1: %2")
           .arg(QCoreApplication::translate("Kinds", TextsOf(kind).hint),
                QCoreApplication::translate("Kinds", TextsOf(kind).worksheetTask)),
       SheetLeft}};
  if (!s.PatternName.isEmpty())
    sheet.texts.push_back({SheetLeft, NameTop,
                           QCoreApplication::translate("Print", "Muster: %1").arg(s.PatternName),
                           SheetLeft});
  sheet.grids = {{SheetLeft, g.ColCount, g.RowCount, s.Pattern.Cells}, ChildsGrid(s, X2)};
  sheet.fillPage = true;
  PrintOrOfferPdf(f, sheet);
}
