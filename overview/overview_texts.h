#pragma once
// The overview's words and numbers as a teacher reads them in the program's language; in German
// dates as "17.12.2026", decimals with a comma, counts with their noun in the right number.
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <string>

#include "overview/results_filter.h"
#include "platform/results_files.h"

// The locale of the overview's numbers, names and dates: the program's language's (German,
// unless a translation says otherwise).
QLocale ShownLocale();
// The form of a date the overview shows: "dd.MM.yyyy" in German.
QString DateForm();

// "2026-12-17" as "17.12.2026" (in the language's form); a text that is no such date as it
// stands.
QString ShownDate(const std::string& isoDate);

// A number with a decimal comma and at most `decimals` places, "1,5"; "2" rather than "2,0"
// where `dropZeros` is set.
QString DecimalText(double value, int decimals, bool dropZeros = false);

// "1 Zeile", "1.234 Zeilen".
QString CountText(qsizetype count, const QString& one, const QString& many);

// What a read of the results folder found: its lines, the files read, the lines skipped, the
// files that could not be read.
struct ReadTally {
  qsizetype lines = 0;
  int files = 0;
  int skipped = 0;
  QStringList unreadable;
};
ReadTally TallyOf(const ResultsFolderRead& read);

// The status bar after a read: how many lines from how many files, how many of them are shown,
// the lines skipped, the files that could not be read, each by name.
QString ReadStatusText(const ReadTally& read, qsizetype shown);

// The filter in words, for the printed summary: "Kind: Lena · Muster: alle · Art: alle · vom
// 01.12.2026 bis 14.12.2026".
QString FilterDescription(const ResultsFilter& filter);

// A kind's word of the results file ("Nachmalen") as the overview shows it.
QString ShownKindWord(TExerciseKind kind);

// The name a saved table or summary is offered under: "Ergebnisse-2026-12-17.csv".
QString DefaultSaveName(const QDate& day, const QString& extension);
