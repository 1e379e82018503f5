/*
 * Each setter stores a shape's rectangle, visibility or pen, then passes the changed callback the
 * area to repaint: the old and new rectangles united.
 */
#include "platform/shape.h"

void Shape::Changed(const QRect& before) {
  if (changed) changed(before.united(rect_));
}

void Shape::SetBounds(int left, int top, int width, int height) {
  const QRect before = rect_;
  rect_ = QRect(left, top, width, height);
  if (visible_ && before != rect_) Changed(before);
}

void Shape::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  // A shape that is being hidden reports here too, so the area it leaves is repainted.
  Changed(rect_);
}

void Shape::SetPen(const Pen& pen) {
  const bool same = pen_.style == pen.style && pen_.color == pen.color && pen_.width == pen.width;
  pen_ = pen;
  if (visible_ && !same) Changed(rect_);
}

void Shape::SetPenStyle(PenStyle style) {
  Pen p = pen_;
  p.style = style;
  SetPen(p);
}
