#pragma once
// The handler shared by the designer's buttons and the chooser's cancel and done buttons; it
// acts on the released shape's Tag and on the mode.
class TForm1;
class Shape;

void sh_EFertigMouseUp(TForm1& f, Shape& sender);

// Before the program ends from the designer: unsaved changes of a design are offered for saving
// as Done offers them. True when the designer may be left (nothing unsaved, not saved by choice,
// or saved); false when the user stays with the design.
bool MayLeaveDesigner(TForm1& f);
