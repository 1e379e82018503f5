#include "platform/printer.h"

#include <QPainter>
#include <QPrinter>

#include "platform/canvas.h"

Printer::~Printer() = default;

bool Printer::BeginDoc() {
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(Device())) {
    painter_.reset();
    return false;
  }
  painter_->setPen(QPen(Qt::black, 0));
  return true;
}

int Printer::PageWidth() const {
  return painter_ ? painter_->device()->width() : 0;
}

void Printer::SetFontSize(int points) {
  if (!painter_) return;
  QFont font = painter_->font();
  font.setPointSize(points);
  painter_->setFont(font);
}

void Printer::TextOut(int x, int y, const QString& text) {
  if (!painter_) return;
  painter_->drawText(QPoint(x, y + painter_->fontMetrics().ascent()), text);
}

void Printer::Rectangle(int x, int y, int width, int height, TColor fill) {
  if (!painter_) return;
  painter_->setBrush(ToQColor(fill));
  painter_->drawRect(x, y, width, height);
}

void Printer::EndDoc() {
  if (painter_) painter_->end();
  painter_.reset();
}

SystemPrinter::SystemPrinter() : printer_(std::make_unique<QPrinter>()) {}
SystemPrinter::~SystemPrinter() = default;
QPaintDevice* SystemPrinter::Device() {
  return printer_.get();
}

PagePicturePrinter::PagePicturePrinter(int width, int height)
    : page_(width, height, QImage::Format_RGB32) {
  page_.fill(Qt::white);
}
