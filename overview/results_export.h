#pragma once
// The overview's table saved as a results file of its own, which a spreadsheet opens and the
// overview reads like any other.
#include <QString>
#include <string>
#include <vector>

#include "core/results.h"

// The byte-order mark, the header and one line for each result, in the order given.
std::string ResultsFileBytes(const std::vector<TResult>& results);

// Writes them to `path` whole or not at all: a file that was there stays as it was when the
// writing fails.
bool WriteResultsFile(const QString& path, const std::vector<TResult>& results);

// Whether `path` names a file in `folder` or in a folder inside it, the folder named by any of
// its names: the overview writes nothing into the results folder, where a table saved there
// would be read again as results of its own.
bool LiesInFolder(const QString& path, const QString& folder);
