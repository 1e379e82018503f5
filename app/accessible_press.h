#pragma once
// Assistive technology's press of an object of the form: what a click on it does, by the
// operations the mouse and the keys call.
#include "accessible/form_objects.h"

class TForm1;

// A press of a button, a kind picture or a paint box icon, or of the cell `at` of a grid.
void PressFormObject(TForm1& f, FormObject object, TCellCursor at);
