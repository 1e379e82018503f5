#include "platform/tiled_background.h"

#include <cstring>

namespace {

// The tile of a background in one colour: large enough that a screen takes few copies of it.
constexpr int kColorTile = 64;

// Copies the device pixels of the picture whose top-left corner lies at device pixel `at` of the
// background, where they fall into `area` (device pixels of the background), to the canvas moved
// by -shift. The background is put together in device pixels, whatever the ratio: a part of it
// copied to a place of its own and put back at its place is then the same, pixel for pixel.
void CopyPlaced(Canvas& target, const QImage& picture, const QPoint& at, const QRect& area,
                const QPoint& shift) {
  QImage& image = target.Image();
  const QRect part =
      QRect(at, picture.size()).intersected(area).intersected(image.rect().translated(shift));
  if (part.isEmpty()) return;
  const qsizetype toStride = image.bytesPerLine();
  const qsizetype fromStride = picture.bytesPerLine();
  const auto pixel = static_cast<qsizetype>(sizeof(QRgb));
  // Row pointers from one detach check each, not one a row.
  uchar* to =
      image.bits() + (part.top() - shift.y()) * toStride + (part.left() - shift.x()) * pixel;
  const uchar* from =
      picture.constBits() + (part.top() - at.y()) * fromStride + (part.left() - at.x()) * pixel;
  const auto rowBytes = static_cast<std::size_t>(part.width() * pixel);
  for (int row = 0; row < part.height(); ++row)
    std::memcpy(to + row * toStride, from + row * fromStride, rowBytes);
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
  for (int x = area.left() / tw * tw; x <= area.right(); x += tw)
    for (int y = area.top() / th * th; y <= area.bottom(); y += th)
      CopyPlaced(target, tile_, QPoint(x, y), area, shift);
}
