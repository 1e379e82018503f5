#pragma once
// Zimbalu, the program's mascot: a round, cheerful little painter in a red beret, with a brush
// in one paw and a palette in the other.
#include <QPainter>

namespace pictures {

void DrawLargeMascot(QPainter& p);  // 342 × 337: the start screen's picture
void DrawSmallMascot(QPainter& p);  // 93 × 71: the same character beside the buttons

// The program's icon for the desktop's menus, `size` × `size` on a transparent ground. From 48
// pixels up the whole figure with brush and palette; below that only the head, which stays
// readable where the figure would turn into a blur.
void DrawMascotIcon(QPainter& p, int size);

}  // namespace pictures
