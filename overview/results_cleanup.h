#pragma once
// The yearly clean-up of the results folder, for the school's administrator, on a terminal or
// in a scheduled job, with no display:
//
//     zimbalu --ergebnisse-loeschen-bis 2026-07-31 [--ordner ORDNER]
//
// removes from every results file the lines dated up to that day inclusive and tells in the
// program's language (German unless --sprache or the system chooses another)
// what it removed and which files it could not change.
#include <QString>
#include <QStringList>
#include <cstdio>

// Whether the program was started for the clean-up; asked before there is an application.
bool AsksForResultsCleanUp(int argc, char** argv);

// The clean-up with the program's arguments; the folder is the one after "--ordner", else
// `configuredFolder`. What was done goes to `out`, what went wrong to `err`. The exit code: 0
// when every file that held such lines was changed, 1 when some could not be, 2 when nothing
// was tried (the day missing or not a day, no folder named or the folder not there).
int CleanUpResults(const QStringList& arguments, const QString& configuredFolder, std::FILE* out,
                   std::FILE* err);

// The clean-up as the program's main runs it: with an application of its own and the school's
// configured folder.
int RunResultsCleanUp(int argc, char** argv);
