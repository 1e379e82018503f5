#pragma once
// How large the sheet comes out on the page. The sheet is laid out in screen pixels and printed
// with every coordinate multiplied by one scale.

// The sheet's extent in screen pixels, from the page's top-left corner to its right-most and
// lowest marks (cell lines and text included).
struct SheetExtent {
  int right = 0;
  int bottom = 0;
};

// The free band right of and below the sheet, in screen pixels: as wide as the gap between the
// two grids.
constexpr int SheetMargin = 60;

// Printer pixels per screen pixel: the page's width div the screen's width, the whole number
// that maps the screen onto the page (the exact ratio on a page narrower than the screen),
// unless the sheet with its margin would then run off the printable page; the scale is then
// just small enough for the sheet to fit, in width and in height, and may be a fraction.
// 0 only when the page or the screen has no size.
double PrintScale(int pageWidth, int pageHeight, int screenWidth, SheetExtent sheet);

// The largest scale at which the sheet with its margin fits the printable page, in width and in
// height, whatever the screen: a worksheet fills its page. 0 when the page has no size.
double PageFillingScale(int pageWidth, int pageHeight, SheetExtent sheet);
