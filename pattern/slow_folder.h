#pragma once
// Listing the pattern folder and reading its files without freezing the window: a folder on a
// network can hang. The work runs on a thread of its own; after a second the mouse pointer
// shows that the program waits, and after ten the program gives up, says that the folder does
// not answer, and goes on.
#include <QString>
#include <QStringList>
#include <optional>

#include "core/pattern_record.h"

class TForm1;

// Tells the user that `folder` does not answer, and to try again later.
void SayFolderDoesNotAnswer(TForm1& f, const QString& folder);

// The files of the pattern folder, as the form's listing finds them; nullopt when the folder did
// not answer in time (the user has been told).
std::optional<QStringList> ListPatternFolder(TForm1& f);

// The pattern file at `path`, read as ReadPatternFile reads it (nullopt inside: it cannot be
// read); nullopt outside when its folder did not answer in time (the user has been told).
std::optional<std::optional<TPatternRecord>> ReadPatternPatiently(TForm1& f, const QString& path);
