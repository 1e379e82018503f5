/*
 * Draws the 200 × 100 message card: a cream rounded rectangle with a 2-wide ink rim, and an orange
 * rule across its top.
 */
#include "pictures/message_card.h"

#include <QPainterPath>
#include <QRectF>

#include "pictures/icon_style.h"

namespace pictures {

void DrawMessageCard(QPainter& p) {
  QPainterPath card;
  card.addRoundedRect(QRectF(3.5, 3.5, 193, 93), 14, 14);
  FillOutlined(p, card, QColor(255, 251, 228), 2);
  p.setPen(QPen(kOrange, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(18, 20), QPointF(182, 20));
}

}  // namespace pictures
