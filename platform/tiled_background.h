#pragma once
// The screen's background: a picture tiled from the top-left corner (or one colour where the
// picture is missing). It is not kept as a screen-sized
// bitmap: a part is drawn from the tile whenever it is asked for, which costs no more than copying
// it from such a bitmap would, and spares a screen's worth of memory and of start-up time.
#include <QImage>
#include <QPoint>
#include <QRect>

#include "core/color.h"
#include "platform/canvas.h"

class TiledBackground {
 public:
  // The device pixels to a logical pixel of the screen (1 unless set). Tiles and pictures are
  // then given at that ratio, and Copy and Picture make surfaces of it.
  void SetRatio(double ratio) { ratio_ = ratio; }
  double Ratio() const { return ratio_; }
  // A background of the size, the picture repeated over it.
  void SetTiled(int width, int height, const QImage& tile);
  // A background of the size in one colour.
  void SetFilled(int width, int height, TColor color);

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

  QSize size_;
  double ratio_ = 1.0;
  QImage tile_;
};
