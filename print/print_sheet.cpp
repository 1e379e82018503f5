#include "print/print_sheet.h"

#include <QDate>
#include <QGuiApplication>
#include <QLocale>

#include "app/main_form.h"

namespace {

// An empty cell is printed white; the screen's light grey would waste ink.
TColor PrintedColor(TColor cell) {
  return cell == EmptyColor ? MakeColor(255, 255, 255) : cell;
}

}  // namespace

void PrintSheet(TForm1& f) {
  const AppState& s = f.s;
  const TGeometry& g = s.Geo;
  std::unique_ptr<Printer> printer = f.makePrinter();
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  if (!printer || !printer->BeginDoc()) {
    QGuiApplication::restoreOverrideCursor();
    f.dialogs.Message(MsgKind::Warning,
                      QString::fromUtf8("Das Blatt konnte nicht gedruckt werden.\r\r"
                                        "Ist ein Drucker eingerichtet?"),
                      {MsgButton::Ok});
    return;
  }
  const QString title = QStringLiteral("Malen mit Zimbalu - ") +
                        QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
  printer->SetFontSize(14);
  const int scale = g.W > 0 ? printer->PageWidth() / g.W : 0;
  printer->TextOut(130 * scale, 125 * scale, title);
  printer->TextOut(130 * scale, 175 * scale, QStringLiteral("Muster: ") + s.PatternName);
  const int X2 = 130 + g.ColCount * g.CellW + 60;
  if (s.AppMode == msDone) {
    const int y = 175 * scale;
    printer->TextOut(X2 * scale, y, QStringLiteral("Richtige:"));
    printer->TextOut((X2 + 125) * scale, y, QString::number(s.RightCount));
    printer->TextOut((X2 + 190) * scale, y, QStringLiteral("Fehler:"));
    printer->TextOut((X2 + 290) * scale, y, QString::number(s.ErrorCount));
    printer->TextOut((X2 + 350) * scale, y, QStringLiteral("Zeit:"));
    printer->TextOut((X2 + 420) * scale, y, QString::number(s.ElapsedSeconds));
  }
  for (int r = 0; r < g.RowCount; ++r)
    for (int c = 0; c < g.ColCount; ++c) {
      const int y = (210 + r * g.CellH) * scale;
      const int w = g.CellW * scale, h = g.CellH * scale;
      printer->Rectangle((130 + c * g.CellW) * scale, y, w, h,
                         PrintedColor(s.Pattern.Cells[CellIndex(c, r)]));
      printer->Rectangle((X2 + c * g.CellW) * scale, y, w, h,
                         PrintedColor(s.PaintGrid[CellIndex(c, r)]));
    }
  printer->EndDoc();
  QGuiApplication::restoreOverrideCursor();
}
