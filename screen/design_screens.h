#pragma once
// The designer's screens, drawn from the state: the design screen with the template being drawn
// on the left and, on the right, the size bar's heading, the paint box and the kind panel; and
// the texts of the repeat step.
#include <QRect>
#include <QString>

#include "form/pictures.h"

class Canvas;
struct AppState;
struct TGeometry;

void DrawDesignScreen(Canvas& c, const AppState& s, const ScreenArt& art);

// The paint box's boxes: the one showing the paint colour, and the crossed one that paints cells
// empty (a click on it).
QRect CurrentColorBoxRect(const TGeometry& g);
QRect DeleteColorBoxRect(const TGeometry& g);
// The paint box's swatches, 36 of them.
QRect SwatchesRect(const TGeometry& g);
// The right-hand column of the design screen, where the size bar, the paint box and the kind
// panel stand.
QRect DesignColumnRect(const TGeometry& g);

// The repeat step's line: from which column the motif begins again.
QString RepeatLine(const AppState& s);
// Where the repeat bar stands: right of the line, which on a wide screen begins further right.
int RepeatBarLeft(Canvas& c, const AppState& s);
