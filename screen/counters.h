#pragma once
// The three counters of the counter line: the seconds, the right presses and the errors, each a
// label and a coloured box with its number.
#include <QRect>

class Canvas;
struct AppState;
struct TGeometry;

// The three labels and boxes.
void DrawCounters(Canvas& c, const AppState& s);

// Makes ready, without drawing, the boxes the counters show next: each count one higher. A box
// drawn from what was made ready is copied, not written anew: a press then costs a copy.
void PrepareNextCounts(Canvas& c, const AppState& s);

// What a counter's change redraws: its box as wide as its number may make it.
QRect TimeCountStrip(const TGeometry& g);
QRect RightCountStrip(const TGeometry& g);
QRect ErrorCountStrip(const TGeometry& g);
