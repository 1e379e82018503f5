#pragma once
// Every picture the program loads, drawn from code: the build writes them as files at ratio 1,
// and the program draws them once more at the ratio of a scaled screen.
#include <QColor>
#include <QImage>
#include <QSize>

#include "core/picture_files.h"

namespace pictures {

// The picture, at the size the program shows it at, keyed over `backdrop` (the background
// tile's mean colour): pure black is transparent. Format_RGB888; at a `ratio` other than 1 it
// holds that many device pixels to a logical one and carries the ratio.
QImage DrawPicture(Picture picture, QColor backdrop, qreal ratio = 1);

// The size the program shows the picture at, in logical pixels.
QSize PictureSize(Picture picture);

}  // namespace pictures
