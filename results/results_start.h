#pragma once
// Setting up the results at start, where the school's configuration names a results folder: the
// folder checked off the window's thread, a message where it cannot serve, the class list's
// question "Wer malt heute?" where the folder holds one, and the writer that takes the lines.
class TForm1;

void SetUpResults(TForm1& f);
