#pragma once
// The designer's empty template grid and the size scroll bar that sets its count.
class TForm1;

// Lays out the grid for its counts and draws it empty into the ScreenBuffer, with sh_Vorlage
// placed over it. The caller copies it to the window. The designer's column stays where it
// was drawn.
void ShowBlankTemplate(TForm1& f);

// The size scroll bar moved to `count`, by the user or by the program: the grid becomes square
// at the new count and is drawn empty, the design's cells over it in the designer.
void ResizeDesign(TForm1& f, int count);
