#pragma once
// The two pictures beside the paint box: choosing any colour, and taking one from the template.
#include <QPainter>

namespace pictures {

void DrawColourIcon(QPainter& p);   // 62 × 50: a painter's palette with the rainbow's colours
void DrawPipetteIcon(QPainter& p);  // 60 × 50: an eyedropper letting a drop fall

}  // namespace pictures
