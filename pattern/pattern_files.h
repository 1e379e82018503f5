#pragma once
// Writing the current pattern to a pattern file and loading one into it, with the questions,
// messages and redraws that go with them.
#include <QString>

#include "core/pattern_record.h"

class TForm1;
struct AppState;

enum class LoadSource { Chooser, Designer };

// Writes the current pattern under the chosen path, the extension replaced by the kind's. In a
// pattern folder that this user may not write nothing is written and nothing changes: she is
// told why.
void WritePatternFile(TForm1& f, const QString& chosenPath, bool askBeforeOverwrite);

// Loads a pattern file into the current pattern; in the designer its counts become the design's.
// The caller shows it. shownName is what a failure message names: the list entry for the
// chooser, the chosen path for the designer. False when the file could not be read: the pattern
// is then empty, the message has been shown and the chooser's selection removed.
bool LoadPatternFile(TForm1& f, const QString& path, const QString& shownName, LoadSource from);

// A pattern read becomes the current one, named `name`; in the designer its counts become the
// design's, a continue pattern's its motif's.
void TakePattern(AppState& s, const TPatternRecord& read, const QString& name, LoadSource from);
