#pragma once
// A printed sheet described in screen pixels: lines of text above grids of cells. Drawing it on a
// page scales it as a whole to the page, keeps its text at least 10 points high and moves the
// grids down as far as larger text needs.
#include <QString>
#include <vector>

#include "core/colour_marks.h"
#include "core/grid.h"

class Printer;

struct SheetText {
  int x = 0;
  int y = 0;  // the text's top
  QString text;
  // Where the line's own spacing is measured from: when the text grows, its distance from here
  // grows with it (a line's later parts move right, as its earlier parts get wider).
  int lineLeft = 0;
};

struct SheetGrid {
  int left = 0;
  int columns = 0;
  int rows = 0;
  TGrid cells{};  // EmptyColor cells print white
};

struct Sheet {
  int screenWidth = 0;
  int cellW = 0;
  int cellH = 0;
  int gridsTop = 0;  // below every text
  std::vector<SheetText> texts;
  std::vector<SheetGrid> grids;
  TColourMarks marks;  // drawn in the cells of their colours; none while marks are off
  // A worksheet to paint on fills its page, turned on its side where the sheet is wider than
  // tall; a done screen's sheet keeps the screen's scale where that fits.
  bool fillPage = false;
};

// Whether the sheet's grids, with the lines above them, are wider than tall: such a sheet fills
// a page turned on its side more than an upright one, whatever the page's own proportions.
bool WiderThanTall(const Sheet& sheet);

// The places every sheet shares, in screen pixels: the left grid's and the lines' left edge, the
// title line's and the name line's tops.
constexpr int SheetLeft = 130;
constexpr int TitleTop = 125;
constexpr int NameTop = 175;

// The sheet's text size: 14 points measured as on the screen (19 pixels), scaled with the rest.
constexpr int SheetTextPoints = 14;
// No text on paper is smaller than this.
constexpr int SheetMinimumPoints = 10;

// Draws the sheet on a job that has begun.
void DrawSheet(Printer& printer, const Sheet& sheet);

// Today's date as the sheets show it, German whatever the system's language: "15.12.2026".
QString SheetDate();
// The title line of every sheet: the program's name and today's date.
QString SheetTitle();
