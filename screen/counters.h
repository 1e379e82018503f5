#pragma once
// The three counter boxes of the counter line: seconds, right paints and errors.
#include <QRect>

class TForm1;

// Writes the three labels and draws the three boxes into the ScreenBuffer.
void DrawCounters(TForm1& f);
// One box with its number, into the ScreenBuffer.
void DrawTimeCount(TForm1& f);
void DrawRightCount(TForm1& f);
void DrawErrorCount(TForm1& f);

// The 130 x 25 strips that are copied to the window after a counter changed.
QRect TimeCountStrip(const TForm1& f);
QRect RightCountStrip(const TForm1& f);
QRect ErrorCountStrip(const TForm1& f);
