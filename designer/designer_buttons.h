#pragma once
// The handler shared by the designer's buttons and the chooser's cancel and done buttons; it
// acts on the released shape's Tag and on the mode.
class TForm1;
class Shape;

void sh_EFertigMouseUp(TForm1& f, Shape& sender);
