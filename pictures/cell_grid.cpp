#include "pictures/cell_grid.h"

#include <QPen>
#include <QRect>
#include <algorithm>

#include "pictures/icon_style.h"

namespace pictures {

namespace {

// A colour washed halfway towards the paper.
QColor Pale(QColor colour) {
  return QColor((colour.red() + kPaper.red()) / 2, (colour.green() + kPaper.green()) / 2,
                (colour.blue() + kPaper.blue()) / 2);
}

}  // namespace

QColor CellColour(QChar letter) {
  switch (letter.toLatin1()) {
    case 'R':
      return kRed;
    case 'O':
      return kOrange;
    case 'Y':
      return kYellow;
    case 'G':
      return kGreen;
    case 'B':
      return kBlue;
    case 'P':
      return kPurple;
    default:
      return kPaper;
  }
}

void DrawCellGrid(QPainter& p, QPoint top_left, int pitch, const CellRows& rows, bool pale) {
  const int columns = static_cast<int>(rows.front().size());
  const int count = static_cast<int>(rows.size());
  const QRect outer(top_left, QSize(columns * pitch + 1, count * pitch + 1));
  // An upright grid on a scaled picture has its edges between device pixels, where smoothing
  // would blur them; unsmoothed, its cells keep hard edges and neighbours share them. At ratio 1
  // every edge lies on a pixel's edge anyway, and a tilted grid stays smooth.
  p.save();
  if (p.device()->devicePixelRatio() != 1 && !p.worldTransform().isRotating())
    p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(Qt::NoPen);
  p.setBrush(pale ? Pale(kGridLine) : kGridLine);
  p.drawRect(outer);
  for (int r = 0; r < count; ++r) {
    for (int c = 0; c < columns; ++c) {
      const QColor colour = CellColour(rows[r][c]);
      p.setBrush(pale ? Pale(colour) : colour);
      p.drawRect(top_left.x() + c * pitch + 1, top_left.y() + r * pitch + 1, pitch - 1, pitch - 1);
    }
  }
  // The border runs through the middle of the outermost pixels, so a 1-pixel pen covers them.
  QPen border = pale ? QPen(QColor(150, 136, 120), 1, Qt::DashLine) : QPen(kInk, 1);
  border.setJoinStyle(Qt::MiterJoin);
  p.setPen(border);
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(outer).adjusted(0.5, 0.5, -0.5, -0.5));
  p.restore();
}

CellRows MirrorLeftRight(const CellRows& rows) {
  CellRows result;
  for (const QString& row : rows) {
    QString mirrored = row;
    std::reverse(mirrored.begin(), mirrored.end());
    result << mirrored;
  }
  return result;
}

CellRows FlipTopBottom(const CellRows& rows) {
  CellRows result;
  for (auto it = rows.crbegin(); it != rows.crend(); ++it) result << *it;
  return result;
}

CellRows TurnClockwise(const CellRows& rows) {
  // The new row r is the old column r read from the bottom row up.
  const auto count = rows.size();
  CellRows result;
  for (qsizetype r = 0; r < rows.front().size(); ++r) {
    QString row;
    for (qsizetype c = 0; c < count; ++c) row += rows[count - 1 - c][r];
    result << row;
  }
  return result;
}

CellRows TurnCounterClockwise(const CellRows& rows) {
  return TurnClockwise(TurnClockwise(TurnClockwise(rows)));
}

}  // namespace pictures
