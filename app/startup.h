#pragma once
// Bringing the program up: the start-up sequence of the main form and the pattern folder check.
#include <QString>

class TForm1;

void FormCreate(TForm1& f);
// The program ends: what an exercise still running leaves behind is kept.
void FormDestroy(TForm1& f);

// True when the folder exists or has just been created, or when the user's own folder cannot be
// made and the starter patterns beside the program stand in for it (then the pattern folder is
// theirs, and the user has been told); false when the user refused to create it or the creation
// failed (then the user has been told).
bool EnsurePatternFolder(TForm1& f, const QString& folder);
