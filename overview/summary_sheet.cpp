/*
 * Paints a SummarySheet onto printer pages. Fonts are measured on the printer itself, the column
 * widths are fitted to the widest title or field, and the rows each page can hold are worked out
 * before painting starts. Each page then gets the table head and its share of the rows. The first
 * page also gets the title, print day, folder and filter above the table, and every page gets a
 * page number when there is more than one. It returns false when the painter cannot begin, a new
 * page is refused, or ending the painter fails.
 */
#include "overview/summary_sheet.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <array>

#include "overview/overview_texts.h"
#include "overview/summary_model.h"

namespace {

QFont SheetFont(double points, bool bold = false) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace

bool PrintSummary(QPrinter& printer, const SummarySheet& sheet) {
  printer.setDocName(QCoreApplication::translate("Overview", "Ergebnisse – Zusammenfassung"));
  QPainter p;
  // No painter means nothing is printed, and the caller learns it from false.
  if (!p.begin(&printer)) return false;
  // Painted in the printable part of the page, whose corner is the painter's origin.
  const QRectF page(QPointF(0, 0),
                    printer.pageLayout().paintRectPixels(printer.resolution()).size());
  const QFont title = SheetFont(16, true), body = SheetFont(11), bold = SheetFont(11, true),
              small = SheetFont(kSheetSmallestPoints);
  // Metrics on the printer's device: the fonts' sizes in its pixels.
  const QFontMetricsF titleMetrics(title, &printer), bodyMetrics(body, &printer),
      boldMetrics(bold, &printer), smallMetrics(small, &printer);
  // Each row is 1.6 body lines tall, which leaves space above and below the text.
  const double rowHeight = bodyMetrics.height() * 1.6;
  // The width of one "M" serves as the padding on each side of every cell.
  const double padding = bodyMetrics.horizontalAdvance(QStringLiteral("M"));

  // The columns: each number as wide as its title, the child's name the rest.
  std::array<double, kSummaryColumns> widths{};
  double numbers = 0;
  // This starts at 1 because column 0, the child's name, takes whatever width remains.
  for (int c = 1; c < kSummaryColumns; ++c) {
    widths[c] = boldMetrics.horizontalAdvance(SummaryColumnTitle(c)) + 2 * padding;
    for (const TChildSummary& s : sheet.summaries)
      widths[c] =
          std::max(widths[c], bodyMetrics.horizontalAdvance(SummaryField(s, c)) + 2 * padding);
    numbers += widths[c];
  }
  // The name gets the rest of the page, but never less than a fifth of it. For example, with a
  // page 1000 wide and number columns summing to 600, the name column is 400.
  widths[scChild] = std::max(page.width() - numbers, page.width() * 0.2);

  // What stands above the table on the first page, and how many rows each page holds.
  const QString printedOn =
      QCoreApplication::translate("Overview", "Gedruckt am %1").arg(sheet.day.toString(DateForm()));
  const QString folder = QCoreApplication::translate("Overview", "Ordner: %1").arg(sheet.folder);
  // The filter text is measured wrapped to the page width, so its height is known before anything
  // is drawn.
  const QRectF filterBox = bodyMetrics.boundingRect(
      QRectF(0, 0, page.width(), page.height()), Qt::TextWordWrap,
      QCoreApplication::translate("Overview", "Auswahl: %1").arg(sheet.filter));
  // This must equal the height that the first page's head drawing takes up: the title at 1.5
  // lines, two small lines at 1.2 each, and the wrapped filter box, followed by one body line of
  // space.
  const double headTop = titleMetrics.height() * 1.5 + smallMetrics.height() * 2.4 +
                         filterBox.height() + bodyMetrics.height();
  const double footer = smallMetrics.height() * 2;
  // This is the room below top, less the footer and the table-head row, in whole rows, with at
  // least 1. For example, a page 1000 high, a footer of 40 and rows of 30 give (1000-40-0-30)/30 =
  // 31 rows.
  const auto rowsFitting = [&](double top) {
    return std::max(1, static_cast<int>((page.height() - footer - top - rowHeight) / rowHeight));
  };
  const int firstRows = rowsFitting(headTop);
  const int laterRows = rowsFitting(0);
  const int total = static_cast<int>(sheet.summaries.size());
  // The rows after the first page are divided by rounding up. For example, with firstRows 20,
  // laterRows 31 and total 60, this gives 1 + (40+30)/31 = 3 pages. An empty list gives 1 page.
  const int pages = total <= firstRows ? 1 : 1 + (total - firstRows + laterRows - 1) / laterRows;

  int row = 0;
  for (int pageNumber = 1; pageNumber <= pages; ++pageNumber) {
    // Every page after the first needs newPage first; if the printer refuses it, printing stops
    // with false.
    if (pageNumber > 1 && !printer.newPage()) return false;
    double y = 0;
    p.setPen(Qt::black);
    if (pageNumber == 1) {
      p.setFont(title);
      p.drawText(QPointF(0, titleMetrics.ascent()),
                 QCoreApplication::translate("Overview", "Ergebnisse – Zusammenfassung"));
      // Each step that y takes here mirrors a term of headTop.
      y = titleMetrics.height() * 1.5;
      p.setFont(small);
      p.drawText(QPointF(0, y + smallMetrics.ascent()), printedOn);
      y += smallMetrics.height() * 1.2;
      p.drawText(QRectF(0, y, page.width(), smallMetrics.height()), Qt::AlignLeft | Qt::AlignTop,
                 smallMetrics.elidedText(folder, Qt::ElideMiddle, page.width()));
      y += smallMetrics.height() * 1.2;
      p.setFont(body);
      p.drawText(QRectF(0, y, page.width(), filterBox.height()), Qt::TextWordWrap,
                 QCoreApplication::translate("Overview", "Auswahl: %1").arg(sheet.filter));
      y = headTop;
    }
    // With no rows, this sentence replaces the table on the single page.
    if (total == 0) {
      p.setFont(body);
      p.drawText(
          QPointF(0, y + bodyMetrics.ascent()),
          QCoreApplication::translate("Overview", "Für diese Auswahl gibt es keine Übungen."));
    }
    // The table's head on every page, then its rows, every other one shaded.
    const auto drawRow = [&](double top, const QFont& font, const QFontMetricsF& metrics,
                             auto field) {
      double x = 0;
      for (int c = 0; c < kSummaryColumns; ++c) {
        const QRectF cell(x + padding, top, widths[c] - 2 * padding, rowHeight);
        const QString text = metrics.elidedText(field(c), Qt::ElideRight, cell.width());
        p.setFont(font);
        p.drawText(cell, (c == scChild ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, text);
        x += widths[c];
      }
    };
    if (total > 0) {
      drawRow(y, bold, boldMetrics, [](int c) { return SummaryColumnTitle(c); });
      y += rowHeight;
      // The rule is one 96-dpi pixel wide at the printer's resolution, for example 6.25 device
      // pixels at 600 dpi.
      p.setPen(QPen(Qt::black, printer.resolution() / 96.0));
      p.drawLine(QPointF(0, y), QPointF(page.width(), y));
      const int rows = pageNumber == 1 ? firstRows : laterRows;
      // row carries over between pages; each page stops at its quota or at the last summary,
      // whichever comes first.
      for (int i = 0; i < rows && row < total; ++i, ++row) {
        // Odd rows are shaded before their text is drawn, so the text lies on top of the shading.
        if (row % 2 == 1) p.fillRect(QRectF(0, y, page.width(), rowHeight), QColor(238, 238, 238));
        p.setPen(Qt::black);
        const TChildSummary& s = sheet.summaries[static_cast<std::size_t>(row)];
        drawRow(y, body, bodyMetrics, [&s](int c) { return SummaryField(s, c); });
        y += rowHeight;
      }
    }
    // The page number shows only for multi-page sheets, in the footer space that rowsFitting kept
    // free.
    if (pages > 1) {
      p.setFont(small);
      p.setPen(Qt::black);
      p.drawText(
          QRectF(0, page.height() - smallMetrics.height(), page.width(), smallMetrics.height()),
          Qt::AlignRight | Qt::AlignBottom,
          QCoreApplication::translate("Overview", "Seite %1 von %2").arg(pageNumber).arg(pages));
    }
  }
  // The result of ending the painter reports whether the printer accepted the pages.
  return p.end();
}
