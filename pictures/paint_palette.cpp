#include "pictures/paint_palette.h"

#include <QLineF>
#include <QPainterPath>
#include <QPointF>
#include <array>

#include "pictures/icon_style.h"

namespace pictures {

namespace {

// The palette is designed in a 60 × 44 frame and scaled into its box.
constexpr qreal kFrameWidth = 60;
constexpr qreal kFrameHeight = 44;

}  // namespace

void DrawPaintPalette(QPainter& p, const QRectF& box, qreal ink) {
  p.save();
  p.translate(box.topLeft());
  p.scale(box.width() / kFrameWidth, box.height() / kFrameHeight);
  const qreal frame_ink = ink * kFrameWidth / box.width();

  // A wooden oval with a thumb hole and the notch beside it.
  QPainterPath board;
  board.addEllipse(QRectF(0, 0, kFrameWidth, kFrameHeight));
  QPainterPath notch;
  notch.addEllipse(QPointF(1, 36), 8, 6.5);
  board = board.subtracted(notch);
  // Drawn very small, the hole would only be a speck of background: then it is left out.
  const qreal hole_radius = 5;
  if (p.transform().map(QLineF(0, 0, 2 * hole_radius, 0)).length() >= 4) {
    QPainterPath hole;
    hole.addEllipse(QPointF(17, 31), hole_radius, hole_radius);
    board = board.subtracted(hole);
  }
  FillOutlined(p, board, kWood, frame_ink);

  // The six colours of the rainbow, each a round blob with a glint.
  struct Blob {
    QPointF centre;
    QColor colour;
  };
  const std::array<Blob, 6> blobs = {{{{14, 14}, kRed},
                                      {{26, 8.5}, kOrange},
                                      {{39, 8.5}, kYellow},
                                      {{50.5, 15}, kGreen},
                                      {{52, 27.5}, kBlue},
                                      {{42, 36}, kPurple}}};
  for (const Blob& blob : blobs) {
    QPainterPath spot;
    spot.addEllipse(blob.centre, 5.2, 4.8);
    FillOutlined(p, spot, blob.colour, frame_ink * 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(kHighlight);
    p.drawEllipse(blob.centre + QPointF(-1.8, -1.6), 1.5, 1.2);
  }
  p.restore();
}

}  // namespace pictures
