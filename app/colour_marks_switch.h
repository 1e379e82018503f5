#pragma once
// Switching the colours' marks on and off while the program runs.
class TForm1;

// Shows or hides the mark of every colour on the screen shown, at once: the template, the
// painting grid, the paint colour's box and, in the designer, the paint box. Nothing else on the
// screen changes; a shown solution stays shown.
void ToggleColourMarks(TForm1& f);
