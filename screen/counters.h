#pragma once
// The three counter boxes of the counter line: seconds, right paints and errors.
#include <QRect>

class Canvas;
struct AppState;
struct TGeometry;

// Writes the three labels and draws the three boxes.
void DrawCounters(Canvas& c, const AppState& s);
// One box with its number.
void DrawTimeCount(Canvas& c, const AppState& s);
void DrawRightCount(Canvas& c, const AppState& s);
void DrawErrorCount(Canvas& c, const AppState& s);

// The 130 x 25 strips that are copied to the window after a counter changed.
QRect TimeCountStrip(const TGeometry& g);
QRect RightCountStrip(const TGeometry& g);
QRect ErrorCountStrip(const TGeometry& g);
