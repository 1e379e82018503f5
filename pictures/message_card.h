#pragma once
// A plain card for messages: the program loads it with the other pictures.
#include <QPainter>

namespace pictures {

void DrawMessageCard(QPainter& p);  // 200 × 100: a cream card with a rounded ink border

}  // namespace pictures
