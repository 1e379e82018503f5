#pragma once
// The composed screens: start, painting and done; the framed painting grid; the template
// with its name line; and the two arrangements of the six kind icons.
#include <QRect>
#include <QString>

#include "core/geometry.h"

class TForm1;

// The line of the start screen that names the program's makers.
extern const char* const AuthorCredit;

void ComposeScreen(TForm1& f);
// Hides the four shapes of the paint box: it is drawn only in the designer.
void HidePaintBox(TForm1& f);
// Only the template's shape over the grids, with the hand cursor: the paint box, the painting
// grid's and the kind's shapes and the repeat bar hidden, the pipette disarmed.
void ShowTemplateShapeAlone(TForm1& f);
void DrawPaintArea(TForm1& f);
// The frame and the empty painting grid at the current places, into the ScreenBuffer.
void DrawPaintFrame(TForm1& f);
void DrawPatternTemplate(TForm1& f);
// The strip above the template that holds the name line, across the left half of the screen.
QRect NameLineRect(const TGeometry& g);
void DrawKindPanel(TForm1& f);
void DrawKindBar(TForm1& f);
// Shows the red outline on the frame of the current kind only.
void HighlightKindFrame(TForm1& f);
void HideKindFrames(TForm1& f);

// The status line of the painting screen for the current kind.
QString InstructionFor(int kind);
