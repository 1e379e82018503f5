#pragma once
// The results files on disk: a line appended to an account's file, the whole folder read for the
// teacher's overview, and the lines of past days removed for the yearly clean-up. A results folder
// is the school's, usually on its file server: every call may take long, and the program makes
// them off the window's thread.
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "core/results.h"

// Appends one whole line to the file `fileName` in `folder`, in a single write to its end. A file
// made anew gets mode 0640 (its owner writes it, the folder's group, the teachers, read it, no
// other pupil) and begins with the byte-order mark and the header. False when the line could not
// be written whole.
bool AppendResultLine(const QString& folder, const QString& fileName, const std::string& line);

// Every "*.csv" of the folder read: the results of all of them in the order of their files' names
// and lines, the lines skipped (cut short or foreign), the files that could not be read.
struct ResultsFolderRead {
  std::vector<TResult> results;
  int skipped = 0;
  int files = 0;  // read
  QStringList unreadable;
};
ResultsFolderRead ReadResultsFolder(const QString& folder);

// Every "*.csv" of the folder that the caller may write, without the results dated up to
// `lastDate` inclusive; each file keeps its owner, group and mode. What was removed, and the
// files that could not be changed.
struct ResultsCleanUp {
  int removed = 0;
  QStringList changed;
  QStringList notChanged;
};
ResultsCleanUp RemoveResultsUpTo(const QString& folder, const std::string& lastDate);
