#pragma once
// What the designer's buttons do: a new design, saving (for a continue design by way of its
// repeat step), opening, printing, cancelling and Done, each asking before unsaved changes are
// given up.
#include <QString>

class TForm1;

void NewDesign(TForm1& f);
void SaveDesign(TForm1& f);
void OpenDesign(TForm1& f);
// Opens the pattern file at `path` as the design, or says why it cannot. False on failure.
bool OpenDesignFile(TForm1& f, const QString& path);
void PrintDesign(TForm1& f);
// "Abbruch": from the repeat step back to drawing; from drawing back to the pattern from before.
void CancelDesign(TForm1& f);
// "Fertig": an unsaved design is written (under its remembered name without a dialog; a continue
// design by way of its repeat step, whose Fertig then saves without asking again), then the
// designer is left for the pattern from before, or for painting the design saved.
void DesignDone(TForm1& f);

// Before the program ends from the designer: unsaved changes of a design are offered for saving
// as Done offers them. True when the designer may be left (nothing unsaved, not saved by choice,
// or saved); false when the user stays with the design.
bool MayLeaveDesigner(TForm1& f);
