#pragma once
// The pattern chooser: the file list of the pattern folder, a preview of every selected file,
// and its done and cancel buttons.
class TForm1;

// The open button's action: remembers the current pattern and shows the chooser.
void OpenChooser(TForm1& f);
// The file list's selection changed: loads and shows the selected file.
void PreviewSelectedPattern(TForm1& f);
// Done: on to choosing how the pattern is painted.
void ChooserDone(TForm1& f);
// Cancel: back to the pattern from before the chooser. With none to go back to, the program
// asks whether the child wants to stop; No stays in the chooser.
void ChooserCancel(TForm1& f);
