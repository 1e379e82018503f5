/*
 * Draws the sound switch's two pictures around one shared loudspeaker: the "on" picture adds three
 * orange arcs centred on the cone's mouth, and the "off" picture adds a red cross beside it.
 */
#include "pictures/sound_icons.h"

#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include "pictures/icon_style.h"

namespace pictures {

namespace {

constexpr QPointF kMouth(19.5, 20);  // where the sound leaves the loudspeaker

void DrawLoudspeaker(QPainter& p) {
  QPainterPath cone;
  cone.addPolygon(QPolygonF({{9.5, 13.5}, {19.5, 5.5}, {19.5, 34.5}, {9.5, 26.5}}));
  cone.closeSubpath();
  FillOutlined(p, cone, QColor(120, 176, 240), 1.6);
  QPainterPath box;
  box.addRoundedRect(QRectF(2.5, 13, 8, 14), 2, 2);
  FillOutlined(p, box, kBlue, 1.6);
}

}  // namespace

void DrawSoundOnIcon(QPainter& p) {
  DrawLoudspeaker(p);
  for (const qreal radius : {6.5, 11.5, 16.5}) {
    QPainterPath wave;
    // Each arc runs from 40 degrees down to −40, an 80-degree slice facing right. At the widest
    // radius, 16.5, the arc's centre line reaches x = 19.5 + 16.5 = 36.
    wave.arcMoveTo(QRectF(kMouth.x() - radius, kMouth.y() - radius, 2 * radius, 2 * radius), 40);
    wave.arcTo(QRectF(kMouth.x() - radius, kMouth.y() - radius, 2 * radius, 2 * radius), 40, -80);
    StrokeOutlined(p, wave, kOrange, 2.6, 1.0);
  }
}

void DrawSoundOffIcon(QPainter& p) {
  DrawLoudspeaker(p);
  const QPointF centre(31, 20);
  const qreal arm = 5;
  QPainterPath cross;
  // Two separate strokes, the diagonals of a 10 × 10 square centred on (31, 20).
  cross.moveTo(centre + QPointF(-arm, -arm));
  cross.lineTo(centre + QPointF(arm, arm));
  cross.moveTo(centre + QPointF(arm, -arm));
  cross.lineTo(centre + QPointF(-arm, arm));
  StrokeOutlined(p, cross, kRed, 3.2, 1.0);
}

}  // namespace pictures
