#pragma once
// The six exercise kinds, 92 × 50 each. Every icon shows a small lopsided pattern on the left
// and, on the right, what the exercise makes of it, so that the kind can be named from the
// picture alone. A transparent margin of three pixels leaves room for the red frame that marks
// the chosen kind.
#include <QPainter>

namespace pictures {

void DrawCopyIcon(QPainter& p);        // the pattern, an arrow, the same pattern
void DrawMirrorIcon(QPainter& p);      // the pattern and its mirror image about a dashed line
void DrawContinueIcon(QPainter& p);    // the motif, its repetition and a fading third copy
void DrawUpsideDownIcon(QPainter& p);  // the pattern, an up-down arrow, the pattern upside down
void DrawTurnRightIcon(QPainter& p);   // the pattern turned a quarter clockwise
void DrawTurnLeftIcon(QPainter& p);    // the pattern turned a quarter counter-clockwise

}  // namespace pictures
