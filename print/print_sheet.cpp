#include "print/print_sheet.h"

#include "form/main_form.h"
#include "print/print_job.h"
#include "print/sheet.h"

namespace {

// The grids' top, below the name line, in screen pixels.
constexpr int GridsTop = 210;

}  // namespace

void PrintSheet(TForm1& f) {
  const AppState& s = f.s;
  const TGeometry& g = s.Geo;
  const int X2 = SheetLeft + g.ColCount * g.CellW + 60;
  Sheet sheet;
  sheet.screenWidth = g.W;
  sheet.cellW = g.CellW;
  sheet.cellH = g.CellH;
  sheet.gridsTop = GridsTop;
  sheet.texts = {{SheetLeft, TitleTop, SheetTitle(), SheetLeft},
                 {SheetLeft, NameTop, QStringLiteral("Muster: ") + s.PatternName, SheetLeft}};
  // A finished exercise's counters, right of the name line above the painted grid.
  const TExercise& ex = s.Exercise;
  if (SheetReady(ex)) {
    const std::pair<int, QString> counters[] = {
        {0, QStringLiteral("Richtige:")}, {125, QString::number(ex.RightCount)},
        {190, QStringLiteral("Fehler:")}, {290, QString::number(ex.ErrorCount)},
        {350, QStringLiteral("Zeit:")},   {420, QString::number(ex.ElapsedSeconds)}};
    for (const auto& [offset, text] : counters)
      sheet.texts.push_back({X2 + offset, NameTop, text, X2});
  }
  sheet.grids = {{SheetLeft, g.ColCount, g.RowCount, s.Pattern.Cells},
                 {X2, g.ColCount, g.RowCount, ex.PaintGrid}};
  PrintOrOfferPdf(f, sheet);
}
