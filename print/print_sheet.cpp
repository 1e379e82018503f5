#include "print/print_sheet.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

#include "form/main_form.h"
#include "print/print_job.h"
#include "print/sheet.h"
#include "screen/drawing.h"
#include "screen/show.h"

namespace {

// The grids' top, below the name line, in screen pixels.
constexpr int GridsTop = 210;

}  // namespace

namespace {

// The seconds a pupil still waits before her next sheet; 0: she may print now.
int PrintPauseLeft(const AppState& s, qint64 now) {
  if (s.Teacher || s.LastPrintAt == 0 || s.School.PupilsPrintPause == 0) return 0;
  const qint64 left = s.LastPrintAt + 1000LL * s.School.PupilsPrintPause - now;
  return left > 0 ? static_cast<int>((left + 999) / 1000) : 0;
}

}  // namespace

void PrintSheet(TForm1& f) {
  AppState& s = f.s;
  // A class's printer is not for a hundred sheets: a pupil waits the school's pause between two.
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  s.PrintWaitSeconds = PrintPauseLeft(s, now);
  if (s.PrintWaitSeconds > 0) {
    Refresh(f, StatusBand(s.Geo));
    return;
  }
  const TGeometry& g = s.Geo;
  const int X2 = SheetLeft + g.ColCount * g.CellW + 60;
  Sheet sheet;
  sheet.screenWidth = g.W;
  sheet.cellW = g.CellW;
  sheet.cellH = g.CellH;
  sheet.gridsTop = GridsTop;
  sheet.texts = {
      {SheetLeft, TitleTop, SheetTitle(), SheetLeft},
      {SheetLeft, NameTop, QCoreApplication::translate("Print", "Muster: %1").arg(s.PatternName),
       SheetLeft}};
  // A finished exercise's counters, right of the name line above the painted grid.
  const TExercise& ex = s.Exercise;
  if (SheetReady(ex)) {
    const std::pair<int, QString> counters[] = {
        {0, QCoreApplication::translate("Print", "Richtige:")},
        {125, QString::number(ex.RightCount)},
        {190, QCoreApplication::translate("Print", "Fehler:")},
        {290, QString::number(ex.ErrorCount)},
        {350, QCoreApplication::translate("Print", "Zeit:")},
        {420, QString::number(ex.ElapsedSeconds)}};
    // Where the school keeps the clock from the children, the sheet has no time either.
    for (const auto& [offset, text] : counters)
      if (offset < 350 || s.School.Clock) sheet.texts.push_back({X2 + offset, NameTop, text, X2});
  }
  sheet.grids = {{SheetLeft, g.ColCount, g.RowCount, s.Pattern.Cells},
                 {X2, g.ColCount, g.RowCount, ex.PaintGrid}};
  const SheetWent went = PrintOrOfferPdf(f, sheet);
  if (went == SheetWent::Nowhere) return;
  if (!s.Teacher) s.LastPrintAt = now;
  // The done screen's status line says where the sheet went, for a few seconds.
  s.SheetNote =
      went == SheetWent::ToThePrinter ? SheetWentNote::Printed : SheetWentNote::SavedAsPdf;
  if (s.AppMode == msDone) Refresh(f, StatusBand(s.Geo));
  QTimer::singleShot(kSheetNoteMs, &f.Form, [&f] { ForgetSheetNote(f); });
}

void ForgetSheetNote(TForm1& f) {
  if (f.s.SheetNote == SheetWentNote::None) return;
  f.s.SheetNote = SheetWentNote::None;
  if (f.s.AppMode == msDone) Refresh(f, StatusBand(f.s.Geo));
}
