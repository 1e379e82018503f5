#pragma once
// The road through every screen a child and a teacher see: the start, the chooser and its
// preview, the kind step, painting with an error, the solution, the continue and tilt kinds, a
// finished painting, the designer with its paint box, kinds, repeat step and size bar, and sound
// off. The real form is walked headless; at each screen the caller is handed the harness and
// the screen's name ("01-start", ...). The clock stands still, so the pictures are the same on
// every run.
#include <QImage>
#include <QString>
#include <functional>
#include <map>
#include <utility>

#include "harness.h"

void WalkEveryScreen(int width, int height, bool colourMarks,
                     const std::function<void(ProgramHarness&, const QString&)>& atScreen);

// The screen sizes every walk is taken at.
inline constexpr std::pair<int, int> kWalkSizes[] = {
    {800, 600}, {1024, 768}, {1366, 768}, {1920, 1080}};

// A picture's fingerprint: the SHA-256 of its pixels' colours, row by row, in hexadecimal.
QString PictureHash(const QImage& picture);

// The fingerprints recorded for every screen of the walk ("800x600/01-start" to its hash), as
// tests/program/screens.sha256 holds them; empty when the file cannot be read.
std::map<QString, QString> RecordedScreens();
