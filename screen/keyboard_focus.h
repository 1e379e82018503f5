#pragma once
// The keyboard's focus on the screen shown: the places Tab visits, where the focus stands when a
// screen is reached, the frame around the place that has it and the cursor inside it, and the
// real control that then takes the keys.
#include <vector>

#include "core/focus_order.h"

class TForm1;
class Shape;

// The places of the screen shown, in the order Tab visits them.
std::vector<FocusPlace> FocusOrderOf(TForm1& f);
// The button shape standing for a focus place, or none for the other places.
Shape* FocusButton(TForm1& f, FocusPlace place);

// Whether the place that has the focus is on the screen shown.
bool FocusOnScreen(TForm1& f);

// Puts the focus where the screen of the state has it: on a screen reached anew, on its main thing
// (MainFocusPlace), its cursor on the kind chosen or the first swatch; where the place it had is
// gone, there too. Then shows it as ShowFocus does. Every screen shown calls it.
void PlaceFocus(TForm1& f);
// Tab (backwards: Shift+Tab): the focus goes to the next place of the screen and its frame is
// shown; the first Tab on a screen whose frame has not moved yet shows the frame where it stands.
// Entering the kind pictures, their cursor stands on the kind chosen.
void MoveFocus(TForm1& f, bool backwards);
// The focus taken to a place of the screen shown by a key that stands for it, its frame shown.
void FocusOn(TForm1& f, FocusPlace place);
// Shows the frame as the focus stands now, after a key did its work; the list or a bar that has
// it holds the keyboard.
void ShowFocus(TForm1& f);
// A mouse press: the frame goes, the focus stays where it was for the next Tab.
void HideFocusFrame(TForm1& f);
// Whether Enter and Space act on the place that has the focus: on the done screen not until the
// frame has moved.
bool FocusTakesPresses(const TForm1& f);

// The grids' counts that the cell cursors are kept inside.
int CursorColumns(const TForm1& f);
int CursorRows(const TForm1& f);
