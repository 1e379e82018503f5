#pragma once
// Little grids of coloured cells: the program's own patterns in miniature, used on the kind
// icons and on the sheets that several buttons show.
#include <QChar>
#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QStringList>

namespace pictures {

// A grid written as text, one string per row, one letter per cell: R red, O orange, Y yellow,
// G green, B blue, P purple, and '.' for an empty cell.
using CellRows = QStringList;

// The colour of one cell letter.
QColor CellColour(QChar letter);

// Draws `rows` with its top-left corner at `top_left`: cells of `pitch` − 1 pixels separated by
// 1-pixel light lines inside a 1-pixel ink border, all on whole pixels so it stays crisp. A
// `pale` grid shows its colours washed out inside a dashed border: cells still to be painted.
void DrawCellGrid(QPainter& p, QPoint top_left, int pitch, const CellRows& rows, bool pale = false);

// The grid transformed as each exercise kind transforms a pattern.
CellRows MirrorLeftRight(const CellRows& rows);
CellRows FlipTopBottom(const CellRows& rows);
CellRows TurnClockwise(const CellRows& rows);
CellRows TurnCounterClockwise(const CellRows& rows);

}  // namespace pictures
