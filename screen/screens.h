#pragma once
// Every screen, drawn from the state alone: the start, painting and done screens, the chooser
// and its kind step, the designer and its repeat step. What a screen shows is what DrawScreen
// draws; an operation that changed the state draws the screen, or the part that changed, anew.
#include <QString>

#include "form/pictures.h"

class Canvas;
struct AppState;

// The line of the start screen that names the program's makers.
extern const char* const AuthorCredit;

// The screen of the state's mode, laid out by the state's geometry. Under a clip only the clip's
// part is drawn, the same there as when the whole is drawn.
void DrawScreen(Canvas& c, const AppState& s, const ScreenArt& art);

// Whether the template's cells stand on the screen; on the exercise screens a continue exercise
// shows its template inside the painting grid instead.
bool TemplateShown(const AppState& s);
// Whether the bottom row has the sound button: everywhere outside the designer, but for a kind
// step whose row of pictures leaves it no room.
bool SoundButtonShown(const AppState& s);
// "Entwerfen", on the start and done screens, for teachers only.
bool DesignButtonShown(const AppState& s);
// "Drucken" on the done screen of a finished sheet, unless the school lets no pupil print.
bool PrintButtonShown(const AppState& s);
