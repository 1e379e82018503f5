#pragma once
// The results folder as the overview and the clean-up see it: besides what the platform reads,
// the results files that this user may not even read, so that they are named rather than
// passed over in silence.
#include <QString>
#include <QStringList>

#include "platform/results_files.h"

// The "*.csv" files of the folder that this user may not read, by name.
QStringList UnreadableResultsFiles(const QString& folder);

// ReadResultsFolder, with the files that may not be read among the unreadable.
ResultsFolderRead ReadResultsFolderNamingAll(const QString& folder);
