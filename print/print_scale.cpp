#include "print/print_scale.h"

#include <algorithm>

double PrintScale(int pageWidth, int pageHeight, int screenWidth, SheetExtent sheet) {
  if (pageWidth <= 0 || pageHeight <= 0 || screenWidth <= 0) return 0;
  // The whole number keeps every cell the same number of printer pixels; a page narrower than
  // the screen takes the exact ratio instead of 0.
  const double screenOnPage = pageWidth >= screenWidth
                                  ? static_cast<double>(pageWidth / screenWidth)
                                  : static_cast<double>(pageWidth) / screenWidth;
  const double fitsWidth = static_cast<double>(pageWidth) / std::max(sheet.right + SheetMargin, 1);
  const double fitsHeight =
      static_cast<double>(pageHeight) / std::max(sheet.bottom + SheetMargin, 1);
  return std::min({screenOnPage, fitsWidth, fitsHeight});
}

double PageFillingScale(int pageWidth, int pageHeight, SheetExtent sheet) {
  if (pageWidth <= 0 || pageHeight <= 0) return 0;
  return std::min(static_cast<double>(pageWidth) / std::max(sheet.right + SheetMargin, 1),
                  static_cast<double>(pageHeight) / std::max(sheet.bottom + SheetMargin, 1));
}
