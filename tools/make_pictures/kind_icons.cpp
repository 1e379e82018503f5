#include "kind_icons.h"

#include <QPainterPath>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QRectF>

#include "cell_grid.h"
#include "icon_style.h"

namespace pictures {

namespace {

// The example pattern: a blue hook with a red end and a yellow centre. It has no symmetry at
// all, so each of the six transformations gives a different picture.
const CellRows kMotif = {"BBR", "BY.", "B.."};

constexpr int kPitch = 10;                 // cell plus grid line
constexpr int kGridSize = 3 * kPitch + 1;  // 31 pixels
constexpr QPoint kLeftGrid(3, 9);
constexpr QPoint kRightGrid(92 - 3 - kGridSize, 9);
constexpr QPointF kMiddle(46, 24.5);

const QColor kArrow = kOrange;
constexpr qreal kShaft = 3.6;

void DrawPair(QPainter& p, const CellRows& right) {
  DrawCellGrid(p, kLeftGrid, kPitch, kMotif);
  DrawCellGrid(p, kRightGrid, kPitch, right);
}

// A round arrow around the middle: clockwise when `sweep` is negative (angles as Qt counts them,
// counter-clockwise from three o'clock).
void DrawTurnArrow(QPainter& p, qreal start, qreal sweep) {
  const qreal radius = 7.5;
  const QRectF circle(kMiddle.x() - radius, kMiddle.y() - radius, 2 * radius, 2 * radius);
  QPainterPath arc;
  arc.arcMoveTo(circle, start);
  arc.arcTo(circle, start, sweep);
  DrawArrow(p, arc, kArrow, kShaft - 0.4, 6.5);
}

}  // namespace

void DrawCopyIcon(QPainter& p) {
  DrawPair(p, kMotif);
  QPainterPath shaft;
  shaft.moveTo(39, kMiddle.y());
  shaft.lineTo(47, kMiddle.y());
  DrawArrow(p, shaft, kArrow, kShaft, 7.5);
}

void DrawMirrorIcon(QPainter& p) {
  DrawPair(p, MirrorLeftRight(kMotif));
  // The mirror line, and a double arrow: each side becomes the other.
  QPen mirror(kInk, 1.6, Qt::CustomDashLine, Qt::FlatCap);
  mirror.setDashPattern({2.0, 1.5});
  p.setPen(mirror);
  p.drawLine(QPointF(kMiddle.x(), 3), QPointF(kMiddle.x(), 47));
  QPainterPath shaft;
  shaft.moveTo(42, kMiddle.y());
  shaft.lineTo(50, kMiddle.y());
  DrawArrow(p, shaft, kArrow, 2.8, 5, true);
}

void DrawContinueIcon(QPainter& p) {
  // The pattern as drawn, then its repetition still to be painted, running on to the right.
  CellRows continued;
  for (const QString& row : kMotif) continued << row + row.left(1);
  DrawCellGrid(p, kLeftGrid + QPoint(3 * kPitch, 0), kPitch, continued, true);
  DrawCellGrid(p, kLeftGrid, kPitch, kMotif);
  QPainterPath shaft;
  shaft.moveTo(77, kMiddle.y());
  shaft.lineTo(81, kMiddle.y());
  DrawArrow(p, shaft, kArrow, kShaft, 6.5);
}

void DrawUpsideDownIcon(QPainter& p) {
  DrawPair(p, FlipTopBottom(kMotif));
  QPainterPath shaft;
  shaft.moveTo(kMiddle.x(), 17);
  shaft.lineTo(kMiddle.x(), 33);
  DrawArrow(p, shaft, kArrow, kShaft, 7, true);
}

void DrawTurnRightIcon(QPainter& p) {
  DrawPair(p, TurnClockwise(kMotif));
  DrawTurnArrow(p, 205, -245);
}

void DrawTurnLeftIcon(QPainter& p) {
  DrawPair(p, TurnCounterClockwise(kMotif));
  DrawTurnArrow(p, -25, 245);
}

}  // namespace pictures
