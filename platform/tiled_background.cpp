#include "platform/tiled_background.h"

#include <cstring>

#include "platform/side_by_side.h"

namespace {

// The tile of a background in one colour: large enough that a screen takes few copies of it.
constexpr int kColorTile = 64;

// The pixels of a surface, found once: the copies below may write them from several threads.
struct Pixels {
  uchar* bits;
  qsizetype stride;
  QRect rect;
};

// Copies the device pixels of the picture whose top-left corner lies at device pixel `at` of the
// background, where they fall into `area` (device pixels of the background), to the surface moved
// by -shift. The background is put together in device pixels, whatever the ratio: a part of it
// copied to a place of its own and put back at its place is then the same, pixel for pixel.
void CopyPlaced(const Pixels& to, const QImage& picture, const QPoint& at, const QRect& area,
                const QPoint& shift) {
  const QRect part =
      QRect(at, picture.size()).intersected(area).intersected(to.rect.translated(shift));
  if (part.isEmpty()) return;
  const qsizetype fromStride = picture.bytesPerLine();
  const auto pixel = static_cast<qsizetype>(sizeof(QRgb));
  uchar* target =
      to.bits + (part.top() - shift.y()) * to.stride + (part.left() - shift.x()) * pixel;
  const uchar* from =
      picture.constBits() + (part.top() - at.y()) * fromStride + (part.left() - at.x()) * pixel;
  const auto rowBytes = static_cast<std::size_t>(part.width() * pixel);
  for (int row = 0; row < part.height(); ++row)
    std::memcpy(target + row * to.stride, from + row * fromStride, rowBytes);
}

}  // namespace

void TiledBackground::SetTiled(int width, int height, const QImage& tile) {
  size_ = QSize(width, height);
  tile_ = tile.convertToFormat(QImage::Format_RGB32);
}

void TiledBackground::SetFilled(int width, int height, TColor color) {
  Canvas tile;
  tile.SetRatio(ratio_);
  tile.SetSizeUndrawn(kColorTile, kColorTile);
  tile.Image().fill(ToQColor(color));
  SetTiled(width, height, tile.Image());
}

void TiledBackground::DrawOn(Canvas& target, const QRect& rect) const {
  DrawMoved(target, rect, QPoint(0, 0));
}

QImage TiledBackground::Copy(const QRect& rect) const {
  Canvas copy;
  copy.SetRatio(ratio_);
  copy.SetSizeUndrawn(rect.width(), rect.height());
  // At a fractional ratio the copy's device size may exceed the part it shows by a pixel.
  if (!Rect().contains(rect) || ratio_ != 1.0) copy.Image().fill(0);
  DrawMoved(copy, rect, rect.topLeft());
  return copy.Image();
}

Canvas TiledBackground::Picture() const {
  Canvas whole;
  whole.SetRatio(ratio_);
  whole.SetSizeUndrawn(size_.width(), size_.height());
  DrawOn(whole, Rect());
  return whole;
}

void TiledBackground::DrawMoved(Canvas& target, const QRect& rect, const QPoint& offset) const {
  const QRect clip = rect.intersected(Rect());
  const int tw = tile_.width();
  const int th = tile_.height();
  if (clip.isEmpty() || tw <= 0 || th <= 0) return;
  const QRect area = target.ToDevice(clip);
  const QPoint shift(target.ToDevice(offset.x()), target.ToDevice(offset.y()));
  QImage& image = target.Image();
  const Pixels to{image.bits(), image.bytesPerLine(), image.rect()};
  const auto fill = [&](const QRect& band) {
    for (int x = band.left() / tw * tw; x <= band.right(); x += tw)
      for (int y = band.top() / th * th; y <= band.bottom(); y += th)
        CopyPlaced(to, tile_, QPoint(x, y), band, shift);
  };
  // A whole screen is filled in bands of rows side by side: at 4K it is 33 MB of fresh memory.
  constexpr qint64 kLarge = qint64{1} << 22;  // device pixels
  if (qint64{area.width()} * area.height() < kLarge) return fill(area);
  constexpr int kBands = 12;
  const int rows = (area.height() + kBands - 1) / kBands;
  RunSideBySide(kBands, [&](int i) {
    const QRect band =
        area.intersected(QRect(area.left(), area.top() + i * rows, area.width(), rows));
    if (!band.isEmpty()) fill(band);
  });
}
