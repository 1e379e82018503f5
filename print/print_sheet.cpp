#include "print/print_sheet.h"

#include <QDate>
#include <QGuiApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <vector>

#include "form/main_form.h"
#include "print/print_scale.h"
#include "screen/colour_mark.h"

namespace {

// The sheet's places in screen pixels: the template's left edge, the lines' and the grids' tops.
constexpr int SheetLeft = 130;
constexpr int TitleTop = 125;
constexpr int NameTop = 175;
constexpr int GridsTop = 210;
// The sheet's text has 14 points, measured as on the screen (19 pixels): on paper it keeps that
// size in screen pixels, scaled with the rest, so the lines of text keep their places between
// the title, the name line and the grids whatever the printer's resolution.
constexpr int TextPoints = 14;

// An empty cell is printed white; the screen's light grey would waste ink.
TColor PrintedColor(TColor cell) {
  return cell == EmptyColor ? MakeColor(255, 255, 255) : cell;
}

struct CounterText {
  int offset;  // from the painted grid's left edge
  QString text;
};

// The counters' line of a finished exercise, right of the name line above the painted grid.
std::vector<CounterText> Counters(const AppState& s) {
  if (s.AppMode != msDone) return {};
  return {{0, QStringLiteral("Richtige:")}, {125, QString::number(s.RightCount)},
          {190, QStringLiteral("Fehler:")}, {290, QString::number(s.ErrorCount)},
          {350, QStringLiteral("Zeit:")},   {420, QString::number(s.ElapsedSeconds)}};
}

// A job that could not start or not be handed over; the program goes on.
void ReportPrintFailure(TForm1& f) {
  f.dialogs.Message(MsgKind::Warning,
                    QString::fromUtf8("Das Blatt konnte nicht gedruckt werden.\r\r"
                                      "Ist ein Drucker eingerichtet?"),
                    {MsgButton::Ok});
}

}  // namespace

void PrintSheet(TForm1& f) {
  const AppState& s = f.s;
  const TGeometry& g = s.Geo;
  std::unique_ptr<Printer> printer = f.makePrinter();
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  if (!printer || !printer->BeginDoc()) {
    QGuiApplication::restoreOverrideCursor();
    ReportPrintFailure(f);
    return;
  }
  const QString title = QStringLiteral("Malen mit Zimbalu - ") +
                        QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
  const QString name = QStringLiteral("Muster: ") + s.PatternName;
  const int X2 = SheetLeft + g.ColCount * g.CellW + 60;
  const std::vector<CounterText> counters = Counters(s);
  const int textHeight = PointsToPixels(TextPoints);

  // The sheet's extent in screen pixels, its texts measured at their screen size; the grids'
  // outer cell lines lie one pixel beyond their cells.
  printer->SetFontPixelSize(textHeight);
  SheetExtent sheet;
  sheet.right = std::max({X2 + g.ColCount * g.CellW + 1, SheetLeft + printer->TextWidth(title),
                          SheetLeft + printer->TextWidth(name)});
  for (const CounterText& counter : counters)
    sheet.right = std::max(sheet.right, X2 + counter.offset + printer->TextWidth(counter.text));
  sheet.bottom = std::max(GridsTop + g.RowCount * g.CellH + 1, NameTop + textHeight);
  const double scale = PrintScale(printer->PageWidth(), printer->PageHeight(), g.W, sheet);
  // A place on the sheet in printer pixels. Cells are drawn between the places of their edges,
  // so that neighbours share their lines even when the scale is a fraction.
  const auto at = [scale](int screen) { return static_cast<int>(std::lround(screen * scale)); };

  printer->SetFontPixelSize(at(textHeight));
  printer->TextOut(at(SheetLeft), at(TitleTop), title);
  printer->TextOut(at(SheetLeft), at(NameTop), name);
  for (const CounterText& counter : counters)
    printer->TextOut(at(X2 + counter.offset), at(NameTop), counter.text);

  // The screen's one-pixel cell lines, as wide on paper as the rest of the sheet is scaled.
  printer->SetPenWidth(at(1));
  const TColourMarks marks = ShownColourMarks(s);
  for (int r = 0; r < g.RowCount; ++r)
    for (int c = 0; c < g.ColCount; ++c) {
      const int top = at(GridsTop + r * g.CellH);
      const int height = at(GridsTop + (r + 1) * g.CellH) - top;
      const auto cell = [&](int gridLeft, TColor colour) {
        const int left = at(gridLeft + c * g.CellW);
        const int width = at(gridLeft + (c + 1) * g.CellW) - left;
        printer->Rectangle(left, top, width, height, PrintedColor(colour));
        DrawColourMark(*printer, QRectF(left, top, width, height), colour, marks);
      };
      cell(SheetLeft, s.Pattern.Cells[CellIndex(c, r)]);
      cell(X2, s.PaintGrid[CellIndex(c, r)]);
    }
  const bool printed = printer->EndDoc();
  QGuiApplication::restoreOverrideCursor();
  if (!printed) ReportPrintFailure(f);
}
