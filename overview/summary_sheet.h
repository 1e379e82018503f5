#pragma once
// The summary printed: on a page of its own for the teacher's folder, with what was shown (the
// filter), the day and the table of the children, continued on further pages where it is long.
// No text on it is smaller than 10 points.
#include <QDate>
#include <QString>
#include <vector>

#include "core/results.h"

class QPrinter;

struct SummarySheet {
  QString filter;  // the filter in words
  QString folder;  // the results folder read
  QDate day;       // the day it is printed
  std::vector<TChildSummary> summaries;
};

// The smallest type on the sheet, in points.
inline constexpr double kSheetSmallestPoints = 10;

// Draws the sheet on the printer's pages; false when the printer could not begin (none set
// up) or did not take the pages.
bool PrintSummary(QPrinter& printer, const SummarySheet& sheet);
