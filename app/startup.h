#pragma once
// Bringing the program up: the start-up sequence of the main form and the pattern folder check.
#include <QString>

class TForm1;

// The form made: its state, its pictures and its start screen. Nothing of a folder that may lie
// on a network is touched yet.
void FormCreate(TForm1& f);
// The window shows the start screen: the folders are looked at, off the window's thread where
// they may lie on a network (the class folder, the results folder), and the user's own pattern
// folder is made where it is missing, after asking.
void FormStart(TForm1& f);
// The program ends: what an exercise still running leaves behind is kept.
void FormDestroy(TForm1& f);

// True when the folder exists or has just been created, or when the user's own folder cannot be
// made and the starter patterns beside the program stand in for it (then the pattern folder is
// theirs, and the user has been told); false when the user refused to create it or the creation
// failed (then the user has been told).
bool EnsurePatternFolder(TForm1& f, const QString& folder);
