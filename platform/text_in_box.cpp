#include "platform/text_in_box.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "platform/canvas.h"

void PaintTextInBox(QPainter& painter, const QRectF& box, const QString& text, TColor ink) {
  if (text.isEmpty() || box.isEmpty()) return;
  // The outline is made at a large size and scaled down, so the letters' height, not the font's
  // line height with its room for accents and descenders, fills the box.
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(200);
  font.setBold(true);
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF letters = path.boundingRect();
  if (letters.isEmpty()) return;
  const double scale = std::min(box.height() / letters.height(), box.width() / letters.width());
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ToQColor(ink));
  painter.translate(box.center());
  painter.scale(scale, scale);
  painter.translate(-letters.center());
  painter.drawPath(path);
  painter.restore();
}
