#pragma once
// The screen's background: a picture tiled from the top-left corner (or one colour where the
// picture is missing), with the pictures stamped on it since. It is not kept as a screen-sized
// bitmap: a part is drawn from the tile whenever it is asked for, which costs no more than copying
// it from such a bitmap would, and spares a screen's worth of memory and of start-up time.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <vector>

#include "core/color.h"
#include "platform/canvas.h"

class TiledBackground {
 public:
  // The device pixels to a logical pixel of the screen (1 unless set). Tiles and pictures are
  // then given at that ratio, and Copy and Picture make surfaces of it.
  void SetRatio(double ratio) { ratio_ = ratio; }
  double Ratio() const { return ratio_; }
  // A background of the size, the picture repeated over it; earlier stamps are gone.
  void SetTiled(int width, int height, const QImage& tile);
  // A background of the size in one colour; earlier stamps are gone.
  void SetFilled(int width, int height, TColor color);
  // From now on the picture lies on the background at (x, y); it covers earlier stamps.
  void Stamp(int x, int y, const QImage& picture);

  QRect Rect() const { return QRect(QPoint(0, 0), size_); }
  // Draws the rectangle of the background to the same place of the canvas.
  void DrawOn(Canvas& target, const QRect& rect) const;
  // The rectangle as a picture of its own; what lies outside the background is black.
  QImage Copy(const QRect& rect) const;
  // All of the background at once, as a canvas of its size.
  Canvas Picture() const;

 private:
  // Draws the rectangle of the background to the canvas, moved by -offset.
  void DrawMoved(Canvas& target, const QRect& rect, const QPoint& offset) const;

  struct Stamped {
    QPoint at;
    QImage picture;
  };
  QSize size_;
  double ratio_ = 1.0;
  QImage tile_;
  std::vector<Stamped> stamps_;
};
