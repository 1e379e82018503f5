#pragma once
// Letters that fill a box: the one way of writing both the screen's canvas and the printer use
// for a short text that has to be read at a glance on a small place, such as a colour's mark.
#include <QRectF>
#include <QString>

#include "core/color.h"

class QPainter;

// Writes the text in bold Arial, one colour, antialiased, its letters' outline scaled to the
// box's height (less where the box's width asks for it) and centred in the box.
void PaintTextInBox(QPainter& painter, const QRectF& box, const QString& text, TColor ink);
