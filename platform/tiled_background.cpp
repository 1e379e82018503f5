#include "platform/tiled_background.h"

namespace {

// The tile of a background in one colour: large enough that a screen takes few copies of it.
constexpr int kColorTile = 64;

// Copies the part of the picture lying at `at` that falls in clip, moved by -offset.
void CopyClipped(Canvas& target, const QImage& picture, const QPoint& at, const QRect& clip,
                 const QPoint& offset) {
  const QRect part = QRect(at, LogicalSize(picture)).intersected(clip);
  if (part.isEmpty()) return;
  target.CopyImage(part.x() - offset.x(), part.y() - offset.y(), picture, part.translated(-at));
}

}  // namespace

void TiledBackground::SetTiled(int width, int height, const QImage& tile) {
  size_ = QSize(width, height);
  tile_ = tile.convertToFormat(QImage::Format_RGB32);
  stamps_.clear();
}

void TiledBackground::SetFilled(int width, int height, TColor color) {
  Canvas tile;
  tile.SetRatio(ratio_);
  tile.SetSizeUndrawn(kColorTile, kColorTile);
  tile.Image().fill(ToQColor(color));
  SetTiled(width, height, tile.Image());
}

void TiledBackground::Stamp(int x, int y, const QImage& picture) {
  const QRect covered(QPoint(x, y), LogicalSize(picture));
  std::erase_if(stamps_, [&covered](const Stamped& s) {
    return covered.contains(QRect(s.at, LogicalSize(s.picture)));
  });
  stamps_.push_back({QPoint(x, y), picture});
}

void TiledBackground::DrawOn(Canvas& target, const QRect& rect) const {
  DrawMoved(target, rect, QPoint(0, 0));
}

QImage TiledBackground::Copy(const QRect& rect) const {
  Canvas copy;
  copy.SetRatio(ratio_);
  copy.SetSizeUndrawn(rect.width(), rect.height());
  if (!Rect().contains(rect)) copy.Image().fill(0);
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
  const QSize tile = LogicalSize(tile_);
  const int tw = tile.width();
  const int th = tile.height();
  if (clip.isEmpty() || tw <= 0 || th <= 0) return;
  for (int x = clip.left() / tw * tw; x <= clip.right(); x += tw)
    for (int y = clip.top() / th * th; y <= clip.bottom(); y += th)
      CopyClipped(target, tile_, QPoint(x, y), clip, offset);
  for (const Stamped& s : stamps_) CopyClipped(target, s.picture, s.at, clip, offset);
}
