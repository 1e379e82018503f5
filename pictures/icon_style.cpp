#include "pictures/icon_style.h"

#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <thread>

namespace pictures {

namespace {

// Runs `draw` on a fresh painter over `image`, antialiased.
void Paint(QImage& image, const Drawing& draw) {
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p);
}

// The triangle of an arrow head whose base centre is `base`, pointing along the unit `dir`.
QPolygonF ArrowHead(QPointF base, QPointF dir, qreal head) {
  const QPointF normal(-dir.y(), dir.x());
  return QPolygonF(
      {base + dir * head, base + normal * (head * 0.62), base - normal * (head * 0.62)});
}

// Unit direction of `path` at `percent`, in screen coordinates (y grows downwards).
QPointF DirectionAt(const QPainterPath& path, qreal percent) {
  const qreal radians = path.angleAtPercent(percent) * std::numbers::pi / 180.0;
  return {std::cos(radians), -std::sin(radians)};
}

}  // namespace

QImage RenderKeyed(QSize logical, QColor backdrop, const Drawing& draw, qreal ratio) {
  const QSize size(qRound(logical.width() * ratio), qRound(logical.height() * ratio));
  QImage colour(size, QImage::Format_RGB32);
  colour.setDevicePixelRatio(ratio);
  colour.fill(backdrop);

  // The same drawing once more on a transparent sheet tells which pixels it touched at all. A
  // large picture is drawn both ways at once, on two threads: the large mascot at 200 % takes
  // milliseconds each way, and the screen waits for it at start.
  QImage coverage(size, QImage::Format_ARGB32_Premultiplied);
  coverage.setDevicePixelRatio(ratio);
  coverage.fill(Qt::transparent);
  constexpr qint64 kLarge = 200000;  // device pixels
  if (qint64{size.width()} * size.height() >= kLarge) {
    std::thread second([&coverage, &draw] { Paint(coverage, draw); });
    Paint(colour, draw);
    second.join();
  } else {
    Paint(colour, draw);
    Paint(coverage, draw);
  }

  QImage keyed(size, QImage::Format_RGB888);
  keyed.setDevicePixelRatio(ratio);
  for (int y = 0; y < size.height(); ++y) {
    const auto* colour_line = reinterpret_cast<const QRgb*>(colour.constScanLine(y));
    const auto* coverage_line = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
    uchar* out = keyed.scanLine(y);
    for (int x = 0; x < size.width(); ++x) {
      QRgb pixel = qRgb(0, 0, 0);
      if (qAlpha(coverage_line[x]) != 0) {
        pixel = colour_line[x];
        if ((pixel & 0xffffff) == 0) pixel = qRgb(1, 1, 1);  // black would read as transparent
      }
      out[3 * x] = static_cast<uchar>(qRed(pixel));
      out[3 * x + 1] = static_cast<uchar>(qGreen(pixel));
      out[3 * x + 2] = static_cast<uchar>(qBlue(pixel));
    }
  }
  return keyed;
}

QPen InkPen(qreal width) {
  return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void FillOutlined(QPainter& p, const QPainterPath& path, QColor fill, qreal width) {
  p.setPen(InkPen(width));
  p.setBrush(fill);
  p.drawPath(path);
}

void StrokeOutlined(QPainter& p, const QPainterPath& path, QColor colour, qreal width, qreal rim) {
  p.setBrush(Qt::NoBrush);
  p.setPen(InkPen(width + 2 * rim));
  p.drawPath(path);
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
}

void DrawArrow(QPainter& p, const QPainterPath& shaft, QColor colour, qreal width, qreal head,
               bool both_ends) {
  const qreal rim = std::max<qreal>(1.0, width * 0.22);
  QPolygonF heads[2];
  int count = 0;
  heads[count++] = ArrowHead(shaft.pointAtPercent(1), DirectionAt(shaft, 1), head);
  if (both_ends) heads[count++] = ArrowHead(shaft.pointAtPercent(0), -DirectionAt(shaft, 0), head);

  // Rim of the shaft first, then the outlined heads, then the shaft's colour over both: its round
  // ends cover the heads' base lines, so the shaft runs into each head without a seam.
  p.setBrush(Qt::NoBrush);
  p.setPen(InkPen(width + 2 * rim));
  p.drawPath(shaft);
  for (int i = 0; i < count; ++i) {
    QPainterPath outline;
    outline.addPolygon(heads[i]);
    outline.closeSubpath();
    FillOutlined(p, outline, colour, 2 * rim);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(shaft);
}

QPainterPath StarPath(QPointF centre, qreal radius, int points, qreal inner_ratio) {
  QPolygonF corners;
  for (int i = 0; i < 2 * points; ++i) {
    const qreal r = (i % 2 == 0) ? radius : radius * inner_ratio;
    const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / points;
    corners << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
  }
  QPainterPath path;
  path.addPolygon(corners);
  path.closeSubpath();
  return path;
}

}  // namespace pictures
