#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "platform/surface_image.h"
#include "platform/text_in_box.h"

namespace {

QRgb ToRgb(TColor color) {
  return qRgb(RedOf(color), GreenOf(color), BlueOf(color));
}

QFont ToQFont(const Font& font) {
  QFont f(font.name);
  f.setPixelSize(PointsToPixels(font.points));
  return f;
}

}  // namespace

int PointsToPixels(int points) {
  return (points * 96 + 36) / 72;
}

QColor ToQColor(TColor color) {
  return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

TColor FromQColor(const QColor& color) {
  return MakeColor(color.red(), color.green(), color.blue());
}

Canvas::Canvas(int width, int height) {
  SetSize(width, height);
}

void Canvas::SetSize(int width, int height) {
  SetSizeUndrawn(width, height);
  image_.fill(Qt::white);
}

void Canvas::SetSizeUndrawn(int width, int height) {
  image_ = NewSurfaceImage(width, height);
}

void Canvas::FillRect(const QRect& rect) {
  const QRect r = rect.intersected(image_.rect());
  if (r.isEmpty()) return;
  const QRgb rgb = ToRgb(brush.color);
  uchar* bits = image_.bits();  // one detach check, not one a row
  const qsizetype stride = image_.bytesPerLine();
  for (int y = r.top(); y <= r.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
    std::fill(line + r.left(), line + r.right() + 1, rgb);
  }
}

void Canvas::DotLine(int x1, int y1, int x2, int y2) {
  // One pixel on, one off; the phase follows x + y, so neighbouring lines stay regular.
  // Clipped to the canvas once; then only the pixels that are on are visited.
  const int left = std::max(std::min(x1, x2), 0);
  const int right = std::min(std::max(x1, x2), image_.width() - 1);
  const int top = std::max(std::min(y1, y2), 0);
  const int bottom = std::min(std::max(y1, y2), image_.height() - 1);
  if (left > right || top > bottom) return;
  const QRgb rgb = ToRgb(pen.color);
  uchar* bits = image_.bits();
  const qsizetype stride = image_.bytesPerLine();
  for (int y = top; y <= bottom; ++y) {
    auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
    for (int x = left + ((left + y) & 1); x <= right; x += 2) line[x] = rgb;
  }
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (pen.style == PenStyle::Clear) {
    if (brush.style == BrushStyle::Solid) FillRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    return;
  }
  if (brush.style == BrushStyle::Solid) FillRect(QRect(x1, y1, x2 - x1, y2 - y1));
  const int w = std::max(pen.width, 1);
  for (int i = 0; i < w; ++i) {
    const int l = x1 + i, t = y1 + i, r = x2 - 1 - i, b = y2 - 1 - i;
    if (l > r || t > b) break;
    if (pen.style == PenStyle::Dot) {
      DotLine(l, t, r, t);
      DotLine(l, b, r, b);
      DotLine(l, t, l, b);
      DotLine(r, t, r, b);
    } else {
      const TColor keep = brush.color;
      brush.color = pen.color;
      FillRect(QRect(QPoint(l, t), QPoint(r, t)));
      FillRect(QRect(QPoint(l, b), QPoint(r, b)));
      FillRect(QRect(QPoint(l, t), QPoint(l, b)));
      FillRect(QRect(QPoint(r, t), QPoint(r, b)));
      brush.color = keep;
    }
  }
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  QPainter p(&image_);
  const bool clearPen = pen.style == PenStyle::Clear;
  if (clearPen) {
    p.setPen(Qt::NoPen);
  } else {
    QPen qpen(ToQColor(pen.color), std::max(pen.width, 1));
    qpen.setStyle(pen.style == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    p.setPen(qpen);
  }
  p.setBrush(brush.style == BrushStyle::Solid ? QBrush(ToQColor(brush.color)) : QBrush());
  p.drawEllipse(QRectF(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void Canvas::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void Canvas::LineTo(int x, int y) {
  if (pen.style != PenStyle::Clear) {
    QPainter p(&image_);
    QPen qpen(ToQColor(pen.color), std::max(pen.width, 1));
    qpen.setStyle(pen.style == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    qpen.setCapStyle(Qt::FlatCap);
    p.setPen(qpen);
    p.drawLine(QPoint(penX_, penY_), QPoint(x, y));
  }
  penX_ = x;
  penY_ = y;
}

void Canvas::TextOut(int x, int y, const QString& text) {
  const QFont f = ToQFont(font);
  const QFontMetrics fm(f);
  if (brush.style == BrushStyle::Solid)
    FillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()));
  QPainter p(&image_);
  p.setFont(f);
  p.setPen(Qt::black);
  p.drawText(QPoint(x, y + fm.ascent()), text);
}

void Canvas::TextInBox(const QRectF& box, const QString& text, TColor ink) {
  QPainter p(&image_);
  PaintTextInBox(p, box, text, ink);
}

int Canvas::TextWidth(const QString& text) const {
  return QFontMetrics(ToQFont(font)).horizontalAdvance(text);
}

QString Canvas::ElidedText(const QString& text, int width) const {
  return QFontMetrics(ToQFont(font)).elidedText(text, Qt::ElideRight, std::max(width, 0));
}

int Canvas::TextHeight(const QString&) const {
  return QFontMetrics(ToQFont(font)).height();
}

void Canvas::CopyImage(int x, int y, const QImage& src, const QRect& source) {
  // Clip the source to the picture and the target to this canvas, then copy row by row.
  QRect s = source.intersected(src.rect());
  QRect d(x + (s.left() - source.left()), y + (s.top() - source.top()), s.width(), s.height());
  const QRect clipped = d.intersected(image_.rect());
  if (clipped.isEmpty()) return;
  s.translate(clipped.left() - d.left(), clipped.top() - d.top());
  s.setSize(clipped.size());
  const QImage& from = src.format() == QImage::Format_RGB32 || src.format() == QImage::Format_ARGB32
                           ? src
                           : src.convertToFormat(QImage::Format_RGB32);
  // Row pointers from one detach check each, not one a row.
  const qsizetype toStride = image_.bytesPerLine();
  const qsizetype fromStride = from.bytesPerLine();
  const auto pixel = static_cast<qsizetype>(sizeof(QRgb));
  uchar* to = image_.bits() + clipped.top() * toStride + clipped.left() * pixel;
  const uchar* fromBits = from.constBits() + s.top() * fromStride + s.left() * pixel;
  const auto rowBytes = static_cast<std::size_t>(clipped.width() * pixel);
  for (int row = 0; row < clipped.height(); ++row)
    std::memcpy(to + row * toStride, fromBits + row * fromStride, rowBytes);
}

void Canvas::CopyRect(const QRect& dest, const Canvas& src, const QRect& source) {
  CopyImage(dest.left(), dest.top(), src.image_,
            QRect(source.topLeft(), QSize(std::min(dest.width(), source.width()),
                                          std::min(dest.height(), source.height()))));
}

TColor Canvas::Pixel(int x, int y) const {
  if (!image_.rect().contains(x, y)) return 0;
  const QRgb rgb = reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x];
  return MakeColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

void Canvas::SetPixel(int x, int y, TColor color) {
  if (!image_.rect().contains(x, y)) return;
  reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = ToRgb(color);
}
