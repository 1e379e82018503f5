#include "pictures/mascot.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "pictures/icon_style.h"
#include "pictures/paint_palette.h"

namespace pictures {

namespace {

// The character is designed in the large picture's 342 × 337 frame; this is the part of the
// frame it covers, for fitting it into smaller pictures.
const QRectF kFigure(2, 46, 338, 288);

const QColor kFur{255, 180, 66};
const QColor kFurDark{236, 128, 46};
const QColor kBelly{255, 224, 160};
const QColor kBeret{222, 52, 72};
const QColor kPupil{62, 40, 40};
const QColor kCheek{255, 138, 128};
const QColor kInnerEar{255, 164, 146};
const QColor kMouth{170, 44, 60};
const QColor kTongue{255, 120, 132};

QPainterPath Ellipse(QPointF centre, qreal rx, qreal ry) {
  QPainterPath path;
  path.addEllipse(centre, rx, ry);
  return path;
}

// A limb: a thick rounded stroke in fur colour with an ink rim.
void DrawLimb(QPainter& p, QPointF from, QPointF to, qreal width, qreal ink) {
  QPainterPath limb;
  limb.moveTo(from);
  limb.lineTo(to);
  StrokeOutlined(p, limb, kFur, width, ink);
}

// The brush from the end of its handle at `end` to the tip of its bristles at `tip`.
void DrawBrush(QPainter& p, QPointF end, QPointF tip, qreal ink) {
  const QPointF along = tip - end;
  const qreal length = std::hypot(along.x(), along.y());
  p.save();
  p.translate(end);
  p.rotate(std::atan2(along.y(), along.x()) * 180 / std::numbers::pi);
  const qreal scale = length / 186;  // designed 186 units long
  p.scale(scale, scale);
  const qreal brush_ink = ink / scale;
  QPainterPath handle;
  handle.moveTo(0, -4.5);
  handle.lineTo(122, -6);
  handle.lineTo(122, 6);
  handle.lineTo(0, 4.5);
  handle.arcTo(QRectF(-4.5, -4.5, 9, 9), 270, -180);
  handle.closeSubpath();
  FillOutlined(p, handle, QColor(196, 118, 58), brush_ink);
  QPainterPath ferrule;
  ferrule.addRoundedRect(QRectF(120, -7.5, 22, 15), 2, 2);
  FillOutlined(p, ferrule, kMetal, brush_ink);
  QPainterPath bristles;
  bristles.moveTo(142, -7.5);
  bristles.cubicTo(160, -10, 176, -5, 186, 0);
  bristles.cubicTo(176, 5, 160, 10, 142, 7.5);
  bristles.closeSubpath();
  FillOutlined(p, bristles, kBlue, brush_ink);
  p.setPen(QPen(kHighlight, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(148, -3.5), QPointF(168, -3));
  p.restore();
}

// The round body alone, with ears and beret: the part of the frame it covers.
const QRectF kHead(46, 48, 248, 270);

// Draws the whole character in the 342 × 337 frame with ink outlines `ink` frame units wide.
// `detail` adds the small touches that only the large picture has room for; without `body` only
// the head is drawn (ears, beret, face), without feet, paws, brush and palette.
void DrawCharacter(QPainter& p, qreal ink, bool detail, bool body = true) {
  // Feet and ears lie behind the round body.
  if (body) {
    FillOutlined(p, Ellipse({128, 312}, 34, 18), kFurDark, ink);
    FillOutlined(p, Ellipse({212, 312}, 34, 18), kFurDark, ink);
  }
  for (const qreal x : {92.0, 248.0}) {
    FillOutlined(p, Ellipse({x, 116}, 29, 29), kFur, ink);
    p.setPen(Qt::NoPen);
    p.setBrush(kInnerEar);
    p.drawEllipse(QPointF(x, 116), 15, 15);
  }

  // Head and body are one round ball of fur, with a lighter belly.
  FillOutlined(p, Ellipse({170, 200}, 118, 112), kFur, ink);
  p.setPen(Qt::NoPen);
  p.setBrush(kBelly);
  p.drawEllipse(QPointF(170, 268), 64, 38);

  // The beret, tilted a little, with its stalk.
  p.save();
  p.translate(166, 94);
  p.rotate(-8);
  FillOutlined(p, Ellipse({10, -31}, 7, 9), kBeret, ink);
  FillOutlined(p, Ellipse({0, 0}, 86, 31), kBeret, ink);
  if (detail) {
    p.setPen(QPen(kHighlight, 6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(-62, -20, 124, 36), 105 * 16, 55 * 16);
  }
  p.restore();

  // Big eyes with glints, looking at the child.
  for (const qreal x : {132.0, 208.0}) {
    FillOutlined(p, Ellipse({x, 166}, 25, 31), kPaper, ink);
    p.setPen(Qt::NoPen);
    p.setBrush(kPupil);
    p.drawEllipse(QPointF(x + 5, 173), 15, 16);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(x + 10, 165), 6, 6);
    if (detail) p.drawEllipse(QPointF(x + 1, 181), 2.8, 2.8);
  }

  // Rosy cheeks, a little nose and a wide open smile.
  p.setPen(Qt::NoPen);
  p.setBrush(kCheek);
  p.drawEllipse(QPointF(100, 212), 17, 11);
  p.drawEllipse(QPointF(240, 212), 17, 11);
  QPainterPath mouth;
  mouth.moveTo(136, 214);
  mouth.quadTo(170, 224, 204, 214);
  mouth.quadTo(170, 266, 136, 214);
  mouth.closeSubpath();
  FillOutlined(p, mouth, kMouth, ink);
  p.save();
  p.setClipPath(mouth);
  p.setPen(Qt::NoPen);
  p.setBrush(kTongue);
  p.drawEllipse(QPointF(170, 240), 17, 9);
  p.restore();
  FillOutlined(p, Ellipse({170, 199}, 9, 6.5), QColor(206, 96, 64), ink * 0.8);
  if (!body) return;

  // The left paw holds the palette up from behind.
  DrawLimb(p, QPointF(120, 258), QPointF(78, 252), 28, ink);
  DrawPaintPalette(p, QRectF(6, 214, 92, 66), ink);

  // The right paw raises the brush, ready to paint.
  DrawLimb(p, QPointF(262, 222), QPointF(298, 182), 28, ink);
  DrawBrush(p, QPointF(288, 236), QPointF(325, 54), ink);
  FillOutlined(p, Ellipse({300, 178}, 17, 16), kFur, ink);
  if (detail) {
    p.setBrush(Qt::NoBrush);
    p.setPen(InkPen(ink * 0.7));
    p.drawArc(QRectF(289, 170, 16, 12), 200 * 16, 120 * 16);
    p.drawArc(QRectF(289, 178, 16, 12), 200 * 16, 120 * 16);
  }
}

}  // namespace

void DrawLargeMascot(QPainter& p) {
  DrawCharacter(p, 3.5, true);
}

void DrawSmallMascot(QPainter& p) {
  // The whole figure, scaled to fit with a one-pixel margin and set at the bottom centre.
  const qreal width = 93;
  const qreal height = 71;
  const qreal scale = std::min((width - 2) / kFigure.width(), (height - 2) / kFigure.height());
  p.translate((width - kFigure.width() * scale) / 2, height - 1 - kFigure.height() * scale);
  p.scale(scale, scale);
  p.translate(-kFigure.topLeft());
  DrawCharacter(p, 1.2 / scale, false);
}

void DrawMascotIcon(QPainter& p, int size) {
  const bool whole = size >= 48;
  const QRectF part = whole ? kFigure : kHead;
  const qreal margin = size / 32.0;
  const qreal scale = (size - 2 * margin) / std::max(part.width(), part.height());
  p.translate((size - part.width() * scale) / 2, (size - part.height() * scale) / 2);
  p.scale(scale, scale);
  p.translate(-part.topLeft());
  // The outlines never get thinner than about a pixel, nor bolder than the large picture's.
  DrawCharacter(p, std::min(3.5, std::max(1.1, size / 64.0) / scale), size >= 128, whole);
}

}  // namespace pictures
