#include "pictures/button_icons.h"

#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <cmath>
#include <numbers>

#include "pictures/cell_grid.h"
#include "pictures/icon_style.h"

namespace pictures {

namespace {

constexpr qreal kInkWidth = 1.6;

QPainterPath RoundedRect(const QRectF& rect, qreal radius) {
  QPainterPath path;
  path.addRoundedRect(rect, radius, radius);
  return path;
}

QPainterPath Polygon(const QPolygonF& corners) {
  QPainterPath path;
  path.addPolygon(corners);
  path.closeSubpath();
  return path;
}

// A red round button with a white cross: cancelling, on every screen that cancels something.
void DrawCrossButton(QPainter& p, QPointF centre, qreal radius) {
  QPainterPath disc;
  disc.addEllipse(centre, radius, radius);
  FillOutlined(p, disc, kRed, kInkWidth + 0.4);
  // A soft glint at the top left makes it read as a button.
  p.setPen(QPen(kHighlight, radius * 0.14, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  const qreal glint = radius * 0.72;
  p.drawArc(QRectF(centre.x() - glint, centre.y() - glint, 2 * glint, 2 * glint), 100 * 16,
            60 * 16);
  const qreal arm = radius * 0.42;
  QPainterPath cross;
  cross.moveTo(centre + QPointF(-arm, -arm));
  cross.lineTo(centre + QPointF(arm, arm));
  cross.moveTo(centre + QPointF(arm, -arm));
  cross.lineTo(centre + QPointF(-arm, arm));
  StrokeOutlined(p, cross, kPaper, radius * 0.26, radius * 0.05 + 0.4);
}

}  // namespace

void DrawOpenIcon(QPainter& p) {
  // The folder's back with its tab.
  const QPainterPath back =
      RoundedRect({3.5, 12.5, 38, 33}, 3).united(RoundedRect({3.5, 7.5, 17, 10}, 3));
  FillOutlined(p, back, QColor(232, 146, 44), kInkWidth);

  // A patterned sheet peeking out of it.
  p.save();
  p.translate(24, 19);
  p.rotate(-7);
  FillOutlined(p, RoundedRect({-12.5, -13.5, 25, 26}, 2), kPaper, kInkWidth * 0.8);
  DrawCellGrid(p, QPoint(-9, -10), 6, {"RRY", "BY.", "BGG"});
  p.restore();

  // The front flap, swung open.
  FillOutlined(p, Polygon({{3.5, 45.5}, {38.5, 45.5}, {43.5, 23.5}, {9.5, 23.5}}), kYellow,
               kInkWidth);
  p.setPen(QPen(QColor(255, 236, 150), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(11.5, 26), QPointF(40.5, 26));
}

void DrawDeleteIcon(QPainter& p) {
  FillOutlined(p, RoundedRect({4.5, 3.5, 31, 40}, 3), kPaper, kInkWidth);
  DrawCellGrid(p, QPoint(9, 8), 7, {"BBR", "BY.", "B..", "GG."});
  DrawCrossButton(p, QPointF(38, 33.5), 12.5);
}

void DrawDesignIcon(QPainter& p) {
  FillOutlined(p, RoundedRect({3.5, 5.5, 40, 40}, 3), kPaper, kInkWidth);
  DrawCellGrid(p, QPoint(7, 9), 8, {"RR..", "R.B.", "..BB", "Y..."});

  // The pencil lies across the sheet, its point on a cell.
  p.save();
  p.translate(26, 37);
  p.rotate(-45);
  const qreal half = 4.6;
  FillOutlined(p, Polygon({{9, -half}, {31, -half}, {31, half}, {9, half}}), kYellow, 1.4);
  p.setPen(QPen(kOrange, 2.2));
  p.drawLine(QPointF(10, 0), QPointF(30, 0));
  FillOutlined(p, Polygon({{31, -half}, {34.5, -half}, {34.5, half}, {31, half}}), kMetal, 1.4);
  QPainterPath eraser;
  eraser.moveTo(34.5, -half);
  eraser.lineTo(38, -half);
  eraser.quadTo(41, -half, 41, 0);
  eraser.quadTo(41, half, 38, half);
  eraser.lineTo(34.5, half);
  eraser.closeSubpath();
  FillOutlined(p, eraser, QColor(244, 146, 160), 1.4);
  FillOutlined(p, Polygon({{0, 0}, {9, -half}, {9, half}}), QColor(246, 208, 160), 1.4);
  FillOutlined(p, Polygon({{0, 0}, {3.6, -1.8}, {3.6, 1.8}}), QColor(80, 66, 66), 1.0);
  p.restore();
}

void DrawEndIcon(QPainter& p) {
  // The door frame with warm light falling through the open door.
  FillOutlined(p, RoundedRect({4.5, 3.5, 28, 43}, 2.5), QColor(150, 92, 52), kInkWidth);
  QPainterPath light;
  light.addRect(QRectF(9, 8, 19, 38.5));
  FillOutlined(p, light, QColor(255, 236, 150), 1.2);
  // The door itself, swung towards us on its left hinges.
  FillOutlined(p, Polygon({{9, 8}, {21, 3.5}, {21, 48}, {9, 46.5}}), QColor(206, 128, 64),
               kInkWidth);
  QPainterPath knob;
  knob.addEllipse(QPointF(18, 27), 1.8, 1.8);
  FillOutlined(p, knob, kYellow, 1.0);
  // The way out.
  QPainterPath shaft;
  shaft.moveTo(26, 27);
  shaft.lineTo(40, 27);
  DrawArrow(p, shaft, kGreen, 6, 10);
}

void DrawNewIcon(QPainter& p) {
  // A blank sheet with a turned-down corner ...
  FillOutlined(p, Polygon({{5.5, 10.5}, {25.5, 10.5}, {33.5, 18.5}, {33.5, 46.5}, {5.5, 46.5}}),
               kPaper, kInkWidth);
  FillOutlined(p, Polygon({{25.5, 10.5}, {25.5, 18.5}, {33.5, 18.5}}), kPaperShade, kInkWidth);
  // ... and a bright star and sparkles: something new begins.
  FillOutlined(p, StarPath(QPointF(35, 13.5), 11.5, 5, 0.45), kYellow, kInkWidth);
  FillOutlined(p, StarPath(QPointF(40.5, 33), 5, 4, 0.32), kOrange, 1.1);
  FillOutlined(p, StarPath(QPointF(13.5, 5.5), 4.2, 4, 0.32), kOrange, 1.0);
}

void DrawSaveIcon(QPainter& p) {
  const QColor disk(58, 108, 196);
  FillOutlined(p, Polygon({{8.5, 4.5}, {40.5, 4.5}, {46.5, 10.5}, {46.5, 45.5}, {8.5, 45.5}}), disk,
               kInkWidth);
  // The metal shutter with its window.
  FillOutlined(p, RoundedRect({16.5, 4.5, 20, 13}, 1.5), kMetal, 1.2);
  p.setPen(Qt::NoPen);
  p.setBrush(disk.darker(120));
  p.drawRoundedRect(QRectF(29, 7.5, 4.5, 7.5), 1, 1);
  // The label, painted with a little pattern.
  FillOutlined(p, RoundedRect({13.5, 23.5, 28, 22}, 2), kPaper, 1.2);
  const QColor stripes[] = {kRed, kYellow, kGreen};
  for (int i = 0; i < 3; ++i) {
    p.setPen(QPen(stripes[i], 3, Qt::SolidLine, Qt::RoundCap));
    const qreal y = 29 + 5.5 * i;
    p.drawLine(QPointF(18, y), QPointF(37, y));
  }
}

void DrawEscIcon(QPainter& p) {
  DrawCrossButton(p, QPointF(24, 25), 20);
}

void DrawOkIcon(QPainter& p) {
  QPainterPath tick;
  tick.moveTo(11.5, 26);
  tick.lineTo(25, 39.5);
  tick.lineTo(52.5, 10.5);
  StrokeOutlined(p, tick, kGreen, 9, 2);
  // A lighter streak along the tick gives it a friendly shine.
  QPainterPath shine;
  shine.moveTo(13.5, 25.5);
  shine.lineTo(24.5, 36.5);
  p.setPen(QPen(QColor(150, 220, 130), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(shine);
}

void DrawPrinterIcon(QPainter& p) {
  // The paper waiting at the back.
  FillOutlined(p, RoundedRect({14.5, 2.5, 23, 15}, 1.5), kPaper, 1.3);
  // The printer with its output slot and its green light.
  const QColor body(112, 152, 214);
  FillOutlined(p, RoundedRect({4.5, 13.5, 43, 21}, 5), body, kInkWidth);
  p.setPen(QPen(body.lighter(125), 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(9, 17), QPointF(43, 17));
  FillOutlined(p, RoundedRect({10.5, 25.5, 31, 4}, 2), QColor(60, 70, 96), 1.0);
  QPainterPath light;
  light.addEllipse(QPointF(41, 21), 2, 2);
  FillOutlined(p, light, kGreen, 1.0);
  // The printed pattern coming out.
  FillOutlined(p, RoundedRect({14.5, 27.5, 23, 20}, 1), kPaper, 1.3);
  DrawCellGrid(p, QPoint(18, 30), 5, {"BBR", "BY.", "G.."});
}

void DrawHelpIcon(QPainter& p) {
  const QPointF centre(34.5, 21);
  // Rays: the bulb shines, here is the answer.
  p.setPen(QPen(kOrange, 3, Qt::SolidLine, Qt::RoundCap));
  for (const int degrees : {0, 40, 75, 105, 140, 180}) {
    const qreal a = degrees * std::numbers::pi / 180;
    const QPointF dir(std::cos(a), -std::sin(a));
    p.drawLine(centre + dir * 15.5, centre + dir * 18.5);
  }
  // The glass: a round bulb narrowing into its neck.
  QPainterPath glass;
  glass.addEllipse(centre, 12, 12);
  glass = glass.united(Polygon({{26.5, 27}, {42.5, 27}, {39.5, 36}, {29.5, 36}}));
  FillOutlined(p, glass, QColor(255, 230, 92), kInkWidth);
  p.setPen(QPen(QColor(255, 250, 210), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(centre.x() - 8, centre.y() - 8, 16, 16), 110 * 16, 60 * 16);
  // The glowing filament.
  QPainterPath filament;
  filament.moveTo(30.5, 33);
  filament.lineTo(31, 24);
  filament.lineTo(33, 27);
  filament.lineTo(34.5, 23.5);
  filament.lineTo(36, 27);
  filament.lineTo(38, 24);
  filament.lineTo(38.5, 33);
  p.setPen(QPen(kOrange, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(filament);
  // The screw base.
  FillOutlined(p, RoundedRect({29, 35.5, 11, 7.5}, 1.5), kMetal, 1.3);
  p.setPen(QPen(QColor(130, 138, 152), 1.2));
  p.drawLine(QPointF(30, 38.5), QPointF(39, 38.5));
  p.drawLine(QPointF(30, 41), QPointF(39, 41));
  FillOutlined(p, RoundedRect({31.5, 43, 6, 3.5}, 1.5), QColor(120, 128, 142), 1.2);
}

}  // namespace pictures
