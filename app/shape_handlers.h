#pragma once
// The entry points of the form's shapes and controls. Each turns one event into the named
// operation that the shape stands for on the screen shown; none does more. Keys and touch call
// the same operations.
#include <Qt>

#include "form/main_form.h"
#include "platform/shape.h"

class TForm1;

// What a button stands for on the screen shown, whether clicked or pressed by key: the eight main
// buttons, and the designer's buttons with the chooser's and the kind step's cancel and done.
void PressMainButton(TForm1& f, MainButton button);
void PressDesignerButton(TForm1& f, DesignerButton button);
// The button standing at a focus place of the screen shown, pressed as a click presses it; false
// where no button of that place is shown.
bool PressButtonAt(TForm1& f, FocusPlace place);
// A kind picture chosen, in the kind step or in the designer's panel, by click or by key.
void ChooseKind(TForm1& f, TExerciseKind kind);

// Enter or Space on a cell of the painting grid or of the template: what a press on the cell and
// its release do there.
void PressPaintCell(TForm1& f, TCellCursor at);
void PressTemplateCell(TForm1& f, TCellCursor at);

// The eight main buttons, told apart by their MainButton Tag.
void sh_EndeMouseUp(TForm1& f, Shape& sender);
// The designer's buttons, and the chooser's and the kind step's cancel and done: by their
// DesignerButton Tag and the mode.
void sh_EFertigMouseUp(TForm1& f, Shape& sender);
// A kind frame, Tag = its kind: in the kind step or in the designer's kind panel.
void sh_aa1MouseUp(TForm1& f, Shape& sender);

// The painting grid: presses paint or take a colour, a drag paints on, the release checks.
void sh_SGemaltMouseDown(TForm1& f, MouseButton button, int X, int Y);
void sh_SGemaltMouseMove(TForm1& f, int X, int Y);
void sh_SGemaltMouseUp(TForm1& f);
// The template: a colour is taken, or in the designer drawn; in the chooser a release chooses.
void sh_VorlageMouseDown(TForm1& f, MouseButton button, int X, int Y);
void sh_VorlageMouseMove(TForm1& f, int X, int Y);
void sh_VorlageMouseUp(TForm1& f);

// The paint box's swatches, crossed box, colour dialog and pipette.
void sh_malkastenMouseUp(TForm1& f, int X, int Y);
void sh_LFarbeMouseUp(TForm1& f);
void sh_wFarbenMouseUp(TForm1& f);
void sh_pipetteMouseUp(TForm1& f);

// A key on the screen shown: true when it was used. Tab and Shift+Tab move the keyboard's
// focus; the other keys act on the place that has it, as the mouse does there.
bool FormKeyDown(TForm1& f, int key, Qt::KeyboardModifiers modifiers);
// A mouse button went down on the form or a control over it: the focus frame goes.
void FormPointerPress(TForm1& f);

// The clock's tick, the size and repeat bars, the chooser's list.
void Timer1Timer(TForm1& f);
void sb_ColsChange(TForm1& f);
void sb_wdhChange(TForm1& f);
void FileListBox1Change(TForm1& f);
void FileListBox1DblClick(TForm1& f);
