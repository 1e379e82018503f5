#pragma once
// The grids as every screen draws them: the painting area's frame, the cells of a grid, and the
// template with its name line.
#include <QRect>

#include "core/colour_marks.h"
#include "core/geometry.h"
#include "core/grid.h"

class Canvas;
struct AppState;

// The frame around the painting grid: the sheet, its upper band with the counters' place and the
// bands' round ends.
void DrawPaintFrame(Canvas& c, const TGeometry& g);
// The cells of the grid's working area (g's counts and cell size) from (left, top) on.
void DrawGridCells(Canvas& c, int left, int top, const TGeometry& g, const TGrid& cells,
                   const TColourMarks& marks);
// Where cell (col, r) of a grid whose top-left corner is (left, top) lies.
QRect GridCellRect(int left, int top, const TGeometry& g, int col, int r);
// The painting grid's rectangle, and the template's.
QRect PaintGridRect(const TGeometry& g);
QRect TemplateRect(const TGeometry& g);

// The line above the template that names the pattern: "Muster: " or, for a continue pattern,
// "Vorlage: " and its name, shortened where it would reach what stands right of it.
void DrawNameLine(Canvas& c, const AppState& s);
// The template's cells, with their marks.
void DrawTemplateCells(Canvas& c, const AppState& s);
// The box beside "Malfarbe" that shows the colour the next press paints.
QRect PaintColorSwatchRect(const TGeometry& g);
// Where its label "Malfarbe" ends.
int PaintColorLabelEnd(const TGeometry& g);
