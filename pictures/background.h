#pragma once
// The background tile that the program repeats edge to edge over the whole screen.
#include <QColor>
#include <QImage>

namespace pictures {

// A calm cream tile with a faint dot pattern that tiles seamlessly. Format_RGB888, no pure black.
// At a `ratio` other than 1 it holds that many device pixels to each of its 64 logical ones.
QImage DrawBackgroundTile(qreal ratio = 1);

// The mean colour of `image`: the colour the icons' antialiased edges are blended against.
QColor MeanColour(const QImage& image);

}  // namespace pictures
