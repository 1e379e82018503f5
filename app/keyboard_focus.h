#pragma once
// The keyboard's focus on the screen shown: the places Tab visits, the frame around the one
// that has the focus and the cursor inside it, and the real control that then takes the keys.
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

// Tab (backwards: Shift+Tab): the focus goes to the next place of the screen and its frame is
// shown. Entering the kind pictures, their cursor stands on the kind chosen.
void MoveFocus(TForm1& f, bool backwards);
// Shows the frame as the focus stands now, after a key did its work: a place the screen no
// longer shows loses the focus; the list or a bar that has it holds the keyboard.
void ShowFocus(TForm1& f);
// A mouse press: the frame goes, the focus stays where it was for the next Tab.
void HideFocusFrame(TForm1& f);

// The grids' counts that the cell cursors are kept inside.
int CursorColumns(const TForm1& f);
int CursorRows(const TForm1& f);
