#include "print/sheet.h"

#include <QCoreApplication>
#include <QDate>
#include <algorithm>
#include <cmath>

#include "platform/canvas.h"
#include "platform/printer.h"
#include "print/print_scale.h"
#include "screen/colour_mark.h"

namespace {

// An empty cell is printed white; the screen's light grey would waste ink.
TColor PrintedColor(TColor cell) {
  return cell == EmptyColor ? MakeColor(255, 255, 255) : cell;
}

// Where the sheet's parts land on the page, in printer pixels.
struct PageLayout {
  double scale = 0;
  int textPixels = 0;
  double growth = 1;  // how much larger the text is than the scale alone makes it
  int right = 0;
  int bottom = 0;

  int At(int screen) const { return static_cast<int>(std::lround(screen * scale)); }
  // The text band, from the first line to the grids, grows with the text.
  int Grown(int from, int screen) const {
    return At(from) + static_cast<int>(std::lround((At(screen) - At(from)) * growth));
  }
};

PageLayout LayOutOnPage(Printer& printer, const Sheet& sheet, double scale, int bandTop) {
  PageLayout page;
  page.scale = scale;
  const int screenText = PointsToPixels(SheetTextPoints);
  const int minimum =
      static_cast<int>(std::lround(SheetMinimumPoints * printer.Resolution() / 72.0));
  page.textPixels = std::max(page.At(screenText), minimum);
  page.growth = page.At(screenText) > 0 ? double(page.textPixels) / page.At(screenText) : 1;
  printer.SetFontPixelSize(page.textPixels);
  for (const SheetText& t : sheet.texts) {
    page.right = std::max(page.right, page.Grown(t.lineLeft, t.x) + printer.TextWidth(t.text));
    page.bottom = std::max(page.bottom, page.Grown(bandTop, t.y) + page.textPixels);
  }
  const int down = page.Grown(bandTop, sheet.gridsTop) - page.At(sheet.gridsTop);
  for (const SheetGrid& g : sheet.grids) {
    page.right = std::max(page.right, page.At(g.left + g.columns * sheet.cellW + 1));
    page.bottom = std::max(page.bottom, page.At(sheet.gridsTop + g.rows * sheet.cellH + 1) + down);
  }
  return page;
}

// A sheet that fills its page starts a margin from its corner: its lines and grids moved left and
// up, as far as the screen's layout put them beyond the margin.
Sheet MovedToTheCorner(Sheet sheet) {
  int left = sheet.grids.empty() ? 0 : sheet.grids.front().left;
  int top = sheet.gridsTop;
  for (const SheetText& t : sheet.texts) {
    left = std::min(left, t.x);
    top = std::min(top, t.y);
  }
  const int dx = std::max(left - SheetMargin, 0), dy = std::max(top - SheetMargin, 0);
  for (SheetText& t : sheet.texts) {
    t.x -= dx;
    t.lineLeft -= dx;
    t.y -= dy;
  }
  for (SheetGrid& g : sheet.grids) g.left -= dx;
  sheet.gridsTop -= dy;
  return sheet;
}

}  // namespace

bool WiderThanTall(const Sheet& sheet) {
  int right = 0, bottom = 0;
  for (const SheetGrid& g : sheet.grids) {
    right = std::max(right, g.left + g.columns * sheet.cellW);
    bottom = std::max(bottom, sheet.gridsTop + g.rows * sheet.cellH);
  }
  return right > bottom;
}

QString SheetDate() {
  //: The printed date's form: German day.month.year; the chosen language's usual one.
  return QDate::currentDate().toString(QCoreApplication::translate("Print", "dd.MM.yyyy"));
}

QString SheetTitle() {
  return QCoreApplication::translate("Print", "Malen mit Zimbalu - %1").arg(SheetDate());
}

void DrawSheet(Printer& printer, const Sheet& laidOut) {
  const Sheet sheet = laidOut.fillPage ? MovedToTheCorner(laidOut) : laidOut;
  const int screenText = PointsToPixels(SheetTextPoints);
  int bandTop = sheet.gridsTop;
  for (const SheetText& t : sheet.texts) bandTop = std::min(bandTop, t.y);

  // The sheet's extent in screen pixels, its texts measured at their screen size; the grids'
  // outer cell lines lie one pixel beyond their cells.
  printer.SetFontPixelSize(screenText);
  SheetExtent extent;
  for (const SheetText& t : sheet.texts) {
    extent.right = std::max(extent.right, t.x + printer.TextWidth(t.text));
    extent.bottom = std::max(extent.bottom, t.y + screenText);
  }
  for (const SheetGrid& g : sheet.grids) {
    extent.right = std::max(extent.right, g.left + g.columns * sheet.cellW + 1);
    extent.bottom = std::max(extent.bottom, sheet.gridsTop + g.rows * sheet.cellH + 1);
  }
  double scale =
      sheet.fillPage
          ? PageFillingScale(printer.PageWidth(), printer.PageHeight(), extent)
          : PrintScale(printer.PageWidth(), printer.PageHeight(), sheet.screenWidth, extent);
  PageLayout page = LayOutOnPage(printer, sheet, scale, bandTop);
  // Text kept at its least size makes the sheet larger than the scale alone: the grids then
  // shrink until the whole sheet with its margin fits the page again.
  for (int round = 0; round < 8 && page.growth > 1; ++round) {
    const int margin = page.At(SheetMargin);
    const double fits = std::min(double(printer.PageWidth()) / (page.right + margin),
                                 double(printer.PageHeight()) / (page.bottom + margin));
    if (fits >= 1) break;
    scale *= fits * 0.99;
    page = LayOutOnPage(printer, sheet, scale, bandTop);
  }

  printer.SetFontPixelSize(page.textPixels);
  for (const SheetText& t : sheet.texts)
    printer.TextOut(page.Grown(t.lineLeft, t.x), page.Grown(bandTop, t.y), t.text);

  // The screen's one-pixel cell lines, as wide on paper as the rest of the sheet is scaled.
  // Cells are drawn between the places of their edges, so that neighbours share their lines
  // even when the scale is a fraction.
  const int down = page.Grown(bandTop, sheet.gridsTop) - page.At(sheet.gridsTop);
  const auto rowTop = [&](int r) { return page.At(sheet.gridsTop + r * sheet.cellH) + down; };
  printer.SetPenWidth(page.At(1));
  for (const SheetGrid& g : sheet.grids)
    for (int r = 0; r < g.rows; ++r)
      for (int c = 0; c < g.columns; ++c) {
        const int left = page.At(g.left + c * sheet.cellW);
        const QRect cell(left, rowTop(r), page.At(g.left + (c + 1) * sheet.cellW) - left,
                         rowTop(r + 1) - rowTop(r));
        const TColor colour = g.cells[CellIndex(c, r)];
        printer.Rectangle(cell.x(), cell.y(), cell.width(), cell.height(), PrintedColor(colour));
        DrawColourMark(printer, QRectF(cell), colour, sheet.marks);
      }
}
