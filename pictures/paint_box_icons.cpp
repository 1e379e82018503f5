/*
 * Draws the two pictures beside the paint box. The colour icon hands a box to the shared palette
 * drawing. The pipette icon draws the drop first, then the dropper in a rotated frame whose x axis
 * runs from the glass tip to the end of the rubber bulb.
 */
#include "pictures/paint_box_icons.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include "pictures/icon_style.h"
#include "pictures/paint_palette.h"

namespace pictures {

void DrawColourIcon(QPainter& p) {
  DrawPaintPalette(p, QRectF(2.5, 4.5, 57, 41), 1.6);
}

void DrawPipetteIcon(QPainter& p) {
  const QColor glass(226, 240, 250);
  const QColor paint = kBlue;
  // The drop, just fallen from the tip.
  QPainterPath drop;
  drop.moveTo(7, 41);
  drop.cubicTo(8.3, 43, 9.6, 44, 9.6, 45.3);
  drop.cubicTo(9.6, 47.6, 4.4, 47.6, 4.4, 45.3);
  drop.cubicTo(4.4, 44, 5.7, 43, 7, 41);
  FillOutlined(p, drop, paint, 1.2);

  // The dropper, drawn lying along its own axis from the tip to the rubber bulb.
  p.save();
  // The tip sits at (10, 38), just above the drop at (7, 41). Turning by −34 degrees tips the
  // dropper up to the right, so x runs along its axis from the tip at 0 to the bulb's end at 53.
  p.translate(10, 38);
  p.rotate(-34);
  QPainterPath tube;
  tube.moveTo(0, -1.6);
  tube.lineTo(10, -3.6);
  tube.lineTo(31, -3.6);
  tube.lineTo(31, 3.6);
  tube.lineTo(10, 3.6);
  tube.lineTo(0, 1.6);
  tube.closeSubpath();
  FillOutlined(p, tube, glass, 1.3);
  // The paint it has drawn up.
  QPainterPath fill;
  // The paint reaches only to 22 of the tube's 31, so the upper part of the glass stays clear.
  fill.moveTo(2, -1.2);
  fill.lineTo(10, -2.4);
  fill.lineTo(22, -2.4);
  fill.lineTo(22, 2.4);
  fill.lineTo(10, 2.4);
  fill.lineTo(2, 1.2);
  fill.closeSubpath();
  // No outline: the tube's rim, drawn before, stays the only edge around the paint.
  p.setPen(Qt::NoPen);
  p.setBrush(paint);
  p.drawPath(fill);
  p.setPen(QPen(QColor(255, 255, 255, 200), 1.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(12, -1.8), QPointF(28, -1.8));
  // Collar and rubber bulb.
  QPainterPath collar;
  collar.addRoundedRect(QRectF(30, -5.5, 4, 11), 1, 1);
  FillOutlined(p, collar, kMetal, 1.3);
  QPainterPath bulb;
  bulb.moveTo(34, -4.5);
  bulb.lineTo(41, -5.5);
  bulb.cubicTo(50, -7, 53, -3, 53, 0);
  bulb.cubicTo(53, 3, 50, 7, 41, 5.5);
  bulb.lineTo(34, 4.5);
  bulb.closeSubpath();
  FillOutlined(p, bulb, kRed, 1.5);
  p.setPen(QPen(kHighlight, 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(40, -3), QPointF(48, -3.5));
  // Undoes the rotation, leaving the painter as the caller gave it.
  p.restore();
}

}  // namespace pictures
