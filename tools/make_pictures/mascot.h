#pragma once
// Zimbalu, the program's mascot: a round, cheerful little painter in a red beret, with a brush
// in one paw and a palette in the other.
#include <QPainter>

namespace pictures {

void DrawLargeMascot(QPainter& p);  // 342 × 337: the start screen's picture
void DrawSmallMascot(QPainter& p);  // 93 × 71: the same character beside the buttons

}  // namespace pictures
