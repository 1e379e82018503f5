#pragma once
// The sound switch. The "on" picture is drawn 43 × 43 and the "off" picture 40 × 40 at the same
// place, and switching off rewrites only 40 × 40: so the "on" picture keeps its right-most three
// columns and bottom three rows transparent, and both keep to the same 40 × 40 square.
#include <QPainter>

namespace pictures {

void DrawSoundOnIcon(QPainter& p);   // a loudspeaker sending out sound waves
void DrawSoundOffIcon(QPainter& p);  // the same loudspeaker, silenced with a red cross

}  // namespace pictures
