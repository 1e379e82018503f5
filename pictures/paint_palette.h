#pragma once
// The painter's palette with its six blobs of colour: the colour button shows it, and the mascot
// holds it.
#include <QPainter>
#include <QRectF>

namespace pictures {

// Draws the palette filling `box`, with ink outlines `ink` pixels wide.
void DrawPaintPalette(QPainter& p, const QRectF& box, qreal ink);

}  // namespace pictures
