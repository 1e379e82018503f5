#pragma once
// The composed screens: start, painting and done; the framed painting grid; the template
// with its name line; and the two arrangements of the six kind icons.
#include <QRect>
#include <QString>

#include "core/geometry.h"
#include "platform/canvas.h"

class TForm1;
struct AppState;

// The line of the start screen that names the program's makers.
extern const char* const AuthorCredit;

// The window's paint handler: the exercise screens are composed anew (the chooser and the
// designer keep what the buffer holds), and the whole buffer goes to the window.
void FormPaint(TForm1& f);
// The start, painting or done screen for the mode: laid out, its shapes placed, drawn into the
// ScreenBuffer.
void ComposeScreen(TForm1& f);
// Hides the four shapes of the paint box: it is drawn only in the designer.
void HidePaintBox(TForm1& f);
// Only the template's shape over the grids, with the hand cursor: the paint box, the painting
// grid's and the kind's shapes and the repeat bar hidden, the pipette disarmed.
void ShowTemplateShapeAlone(TForm1& f);
// The painting area for the pattern: its grid laid out for the pattern's counts and the kind,
// its shape placed, and the frame with the empty grid drawn into the ScreenBuffer.
void ShowPaintArea(TForm1& f);
// The child's painting comes back in place of the solution, into the ScreenBuffer.
void HideSolution(TForm1& f);
// The painting grid's shape over its place; on the repeat step the template's shape goes.
void PlacePaintArea(TForm1& f);
// The frame and the empty painting grid at the laid-out places.
void DrawPaintFrame(Canvas& c, const TGeometry& g);

// The name line and the template's cells.
void DrawPatternTemplate(TForm1& f);
// The template's cells alone, with their marks, into the canvas.
void DrawTemplateCells(Canvas& c, const AppState& s);
// The strip above the template that holds the name line, across the left half of the screen.
QRect NameLineRect(const TGeometry& g);
// The band above the name line: in the designer it holds the heading where the column has no
// room for it (DesignHeadingPlace), and nothing else.
QRect HeadingBandRect(const TGeometry& g);
// Writes the designer's heading at its place, into the buffer and onto the window.
void WriteDesignHeading(TForm1& f);
// The six kind pictures with their captions and frames, at the places laid out for the
// designer's kind panel (LayOutKindPanel) or the kind step's row (LayOutButtonRow).
void DrawKindPanel(TForm1& f);
void DrawKindBar(TForm1& f);
// Shows the red outline on the frame of the current kind only.
void HighlightKindFrame(TForm1& f);
void HideKindFrames(TForm1& f);

// The status line of the painting screen for the current kind.
QString InstructionFor(int kind);
