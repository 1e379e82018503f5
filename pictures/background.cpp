#include "pictures/background.h"

#include <QPainter>
#include <QPointF>

namespace pictures {

namespace {

constexpr int kTileSize = 64;

// The main window's own cream, so the tiled screen and the window's plain parts match.
const QColor kCream{254, 247, 194};
// The dots: a few steps darker and warmer, just enough to give the surface some life.
const QColor kDot{250, 239, 176};
const QColor kSmallDot{251, 242, 184};

// Draws a dot at `centre` and at its copies one tile away, so a dot crossing an edge continues
// on the opposite side and the tile has no seams.
void WrappedDot(QPainter& p, QPointF centre, qreal radius) {
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      p.drawEllipse(centre + QPointF(dx * kTileSize, dy * kTileSize), radius, radius);
    }
  }
}

}  // namespace

QImage DrawBackgroundTile(qreal ratio) {
  const int device = qRound(kTileSize * ratio);
  QImage tile(device, device, QImage::Format_RGB32);
  tile.setDevicePixelRatio(ratio);
  tile.fill(kCream);
  QPainter p(&tile);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  // Staggered polka dots: large ones on one diagonal, small ones on the other.
  p.setBrush(kDot);
  WrappedDot(p, QPointF(16, 16), 3.0);
  WrappedDot(p, QPointF(48, 48), 3.0);
  p.setBrush(kSmallDot);
  WrappedDot(p, QPointF(48, 16), 1.8);
  WrappedDot(p, QPointF(16, 48), 1.8);
  p.end();
  return tile.convertToFormat(QImage::Format_RGB888);
}

QColor MeanColour(const QImage& image) {
  double sum[3] = {0, 0, 0};
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      sum[0] += qRed(pixel);
      sum[1] += qGreen(pixel);
      sum[2] += qBlue(pixel);
    }
  }
  const double count = static_cast<double>(image.width()) * image.height();
  return QColor::fromRgb(qRound(sum[0] / count), qRound(sum[1] / count), qRound(sum[2] / count));
}

}  // namespace pictures
