#include "pictures/kind_icons.h"

#include <QPainterPath>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QRectF>

#include "pictures/cell_grid.h"
#include "pictures/icon_style.h"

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

// The two quarter turns are told apart by their arrow alone, so it is as big as the picture
// allows: the grids are a little smaller, and between them a half circle arches over the top and
// comes down on the side the pattern turns to, under a heavy head, as the hands of a clock go
// (right) or come back (left). Angles as Qt counts them, counter-clockwise from three o'clock.
constexpr int kTurnPitch = 9;
constexpr int kTurnGridSize = 3 * kTurnPitch + 1;  // 28 pixels
constexpr QPoint kTurnLeftGrid(2, 12);
constexpr QPoint kTurnRightGrid(92 - 2 - kTurnGridSize, 12);

void DrawTurnPair(QPainter& p, const CellRows& right, bool clockwise) {
  DrawCellGrid(p, kTurnLeftGrid, kTurnPitch, kMotif);
  DrawCellGrid(p, kTurnRightGrid, kTurnPitch, right);
  const qreal radius = 9.5;
  const QPointF centre(kMiddle.x() + (clockwise ? -1.5 : 1.5), 29);
  const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
  const qreal start = clockwise ? 180 : 0;
  const qreal sweep = clockwise ? -180 : 180;
  QPainterPath arc;
  arc.arcMoveTo(circle, start);
  arc.arcTo(circle, start, sweep);
  DrawArrow(p, arc, kArrow, 4.4, 11);
}

// The continue picture's cells are a little smaller, so that three copies of the motif fit.
constexpr int kContinuePitch = 9;

// Washes a colour towards the paper: 0 keeps it, 1 is the paper itself.
QColor Faded(QColor colour, qreal amount) {
  auto mix = [amount](int from, int to) { return qRound(from + (to - from) * amount); };
  return QColor(mix(colour.red(), kPaper.red()), mix(colour.green(), kPaper.green()),
                mix(colour.blue(), kPaper.blue()));
}

// The third copy of the motif, fading out column by column: the pattern runs on and on.
void DrawFadingCopy(QPainter& p, QPoint top_left, const CellRows& rows) {
  const int pitch = kContinuePitch;
  const auto count = static_cast<int>(rows.size());
  const auto columns = static_cast<int>(rows.front().size());
  p.setPen(Qt::NoPen);
  for (int c = 0; c < columns; ++c) {
    const qreal fade = 0.45 + 0.2 * c;
    const int x = top_left.x() + c * pitch;
    // The grid lines and the border of this column, then its cells.
    p.setBrush(Faded(kGridLine, fade));
    p.drawRect(x, top_left.y(), pitch + 1, count * pitch + 1);
    p.setBrush(Faded(kInk, fade));
    p.drawRect(x, top_left.y(), pitch + 1, 1);
    p.drawRect(x, top_left.y() + count * pitch, pitch + 1, 1);
    for (int r = 0; r < count; ++r) {
      p.setBrush(Faded(CellColour(rows[r][c]), fade));
      p.drawRect(x + 1, top_left.y() + r * pitch + 1, pitch - 1, pitch - 1);
    }
  }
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
  // The motif, then behind a dashed seam the same motif again in full colour, then a third copy
  // that fades out: the pattern runs on. An orange outline, open at the seam, marks what the
  // child paints.
  const int width = 3 * kContinuePitch;
  const int height = 3 * kContinuePitch + 1;
  const QPoint motif(4, 11);
  const QPoint repeat = motif + QPoint(width, 0);
  DrawFadingCopy(p, repeat + QPoint(width, 0), kMotif);
  DrawCellGrid(p, repeat, kContinuePitch, kMotif);
  DrawCellGrid(p, motif, kContinuePitch, kMotif);

  const qreal seam_x = repeat.x() + 0.5;
  QPainterPath outline;
  outline.moveTo(seam_x, motif.y() - 3.5);
  outline.lineTo(87.5, motif.y() - 3.5);
  outline.lineTo(87.5, motif.y() + height + 2.5);
  outline.lineTo(seam_x, motif.y() + height + 2.5);
  p.setPen(QPen(kOrange, 2.2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(outline);

  QPen seam(kInk, 2, Qt::CustomDashLine, Qt::FlatCap);
  seam.setDashPattern({1.5, 1.0});
  p.setPen(seam);
  p.drawLine(QPointF(seam_x, 3), QPointF(seam_x, 47));
}

void DrawUpsideDownIcon(QPainter& p) {
  DrawPair(p, FlipTopBottom(kMotif));
  QPainterPath shaft;
  shaft.moveTo(kMiddle.x(), 17);
  shaft.lineTo(kMiddle.x(), 33);
  DrawArrow(p, shaft, kArrow, kShaft, 7, true);
}

void DrawTurnRightIcon(QPainter& p) {
  DrawTurnPair(p, TurnClockwise(kMotif), true);
}

void DrawTurnLeftIcon(QPainter& p) {
  DrawTurnPair(p, TurnCounterClockwise(kMotif), false);
}

}  // namespace pictures
