#include "platform/printer.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "platform/canvas.h"
#include "platform/text_in_box.h"

Printer::~Printer() = default;

bool Printer::BeginDoc() {
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(Device())) {
    painter_.reset();
    return false;
  }
  painter_->setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  return true;
}

int Printer::PageWidth() const {
  return painter_ ? painter_->device()->width() : 0;
}

int Printer::PageHeight() const {
  return painter_ ? painter_->device()->height() : 0;
}

int Printer::Resolution() const {
  return painter_ ? painter_->device()->logicalDpiY() : 0;
}

void Printer::SetFontPixelSize(int pixels) {
  if (!painter_) return;
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(std::max(pixels, 1));
  painter_->setFont(font);
}

int Printer::TextWidth(const QString& text) const {
  return painter_ ? painter_->fontMetrics().horizontalAdvance(text) : 0;
}

void Printer::SetPenWidth(int pixels) {
  if (painter_)
    painter_->setPen(
        QPen(Qt::black, std::max(pixels, 1), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
}

void Printer::TextOut(int x, int y, const QString& text) {
  if (!painter_) return;
  painter_->drawText(QPoint(x, y + painter_->fontMetrics().ascent()), text);
}

void Printer::TextInBox(const QRectF& box, const QString& text, TColor ink) {
  if (painter_) PaintTextInBox(*painter_, box, text, ink);
}

void Printer::Rectangle(int x, int y, int width, int height, TColor fill) {
  if (!painter_) return;
  painter_->setBrush(ToQColor(fill));
  painter_->drawRect(x, y, width, height);
}

bool Printer::EndDoc() {
  const bool ended = painter_ && painter_->end();
  painter_.reset();
  return ended;
}

// The default printer object measures its page at screen resolution, where an A4 page is
// narrower than most screens; the high-resolution mode uses the printer's own pixels.
// The sheet is printed in colour wherever the printer can: the colours are the exercise, and a
// queue set up to print grey by default would otherwise give a sheet no child can check.
SystemPrinter::SystemPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  printer_->setColorMode(QPrinter::Color);
}
SystemPrinter::~SystemPrinter() = default;
bool SystemPrinter::EndDoc() {
  const bool ended = Printer::EndDoc();
  return ended && printer_->printerState() != QPrinter::Error;
}

void SystemPrinter::SetLandscape(bool landscape) {
  printer_->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

QPaintDevice* SystemPrinter::Device() {
  return printer_.get();
}

// 600 dots per inch, as most printers print; the text stays text, to be found and read.
PdfPrinter::PdfPrinter(const QString& path) : writer_(std::make_unique<QPdfWriter>(path)) {
  writer_->setResolution(600);
  writer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
  writer_->setCreator(QCoreApplication::translate("Program", "Malen mit Zimbalu"));
}
PdfPrinter::~PdfPrinter() = default;
void PdfPrinter::SetLandscape(bool landscape) {
  writer_->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}
QPaintDevice* PdfPrinter::Device() {
  return writer_.get();
}

PagePicturePrinter::PagePicturePrinter(int width, int height, int dotsPerInch)
    : page_(width, height, QImage::Format_RGB32) {
  page_.fill(Qt::white);
  const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch / 0.0254));
  page_.setDotsPerMeterX(dotsPerMetre);
  page_.setDotsPerMeterY(dotsPerMetre);
}

void PagePicturePrinter::SetLandscape(bool landscape) {
  if (landscape == (page_.width() > page_.height())) return;
  QImage turned(page_.height(), page_.width(), QImage::Format_RGB32);
  turned.fill(Qt::white);
  turned.setDotsPerMeterX(page_.dotsPerMeterX());
  turned.setDotsPerMeterY(page_.dotsPerMeterY());
  page_ = turned;
}
