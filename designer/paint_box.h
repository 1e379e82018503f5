#pragma once
// The designer's paint box: its four choices of the paint colour. Each but the pipette disarms
// the pipette: a colour chosen is the colour to draw with.
class TForm1;

// A swatch gives its colour: the palette entry under it (PaletteIndexAt).
void TakePaletteColour(TForm1& f, int entry);
// The crossed box: cells are painted empty.
void TakeEmptyColour(TForm1& f);
// The colour dialog gives any colour; cancelled, the paint colour stays.
void ChooseColourInDialog(TForm1& f);
// The pipette: the next template cell pressed gives its colour.
void ArmPipette(TForm1& f);
// Shows the paint colour in its box and the template's cursor as the pipette stands.
void ShowPaintColour(TForm1& f);
