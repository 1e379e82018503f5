#pragma once
// Pattern files on disk: reading one record, naming the file of a kind, and writing a record so
// that a failed write never costs the file that was there before.
#include <QString>
#include <QtGlobal>
#include <optional>

#include "core/exercise_kind.h"
#include "core/pattern_record.h"

class QIODevice;
class QSaveFile;

// The longest pattern name kept from a chosen file name.
constexpr int MaxPatternNameLength = 200;

// Reads the first 3452 bytes of the file at `path` (a longer file loads from them) and decodes
// them. Fails (nullopt) at once when the path is not an ordinary file (a pipe, socket, device or
// folder, also behind a link), when the file cannot be opened or read, is shorter than 3452
// bytes, or holds a record that is not IsUsablePattern. It never waits for a writer. A stored Kind
// of 0 comes back as ekCopy, so a loaded record always holds a kind of 1..6; every other field is
// returned as stored.
std::optional<TPatternRecord> ReadPatternFile(const QString& path);

// The file that a pattern of `kind` chosen as `chosenPath` is written to.
// The file-name part of a path (after its last '/'), cut to the pattern name's length.
QString PatternNameOf(const QString& path);

struct PatternFileTarget {
  QString name;  // the pattern's name: the file name without its folder
  QString path;  // the folder part of the chosen path followed by `name`
};

// The file-name part of `chosenPath` (after its last '/') cut to its first 200 characters, with
// its extension (from the last dot of the name; none when the name has no dot) replaced by the
// kind's. A dot in a folder name is never taken for an extension.
PatternFileTarget PatternTargetFor(const QString& chosenPath, TExerciseKind kind);

// The two steps of a write that can fail, overridable so a test can make them fail.
class PatternWriteSeam {
 public:
  virtual ~PatternWriteSeam() = default;
  // Writes to the temporary file; returns the count written or -1, as QIODevice::write.
  virtual qint64 Write(QIODevice& file, const char* data, qint64 size);
  // Flushes the temporary file and moves it over the target, as QSaveFile::commit.
  virtual bool Commit(QSaveFile& file);
};

// Writes the record's 3452 bytes to `path`. The bytes go to a temporary file in the target's
// folder, which replaces the target only once all of them are written and flushed; on any
// failure the temporary file is removed and an existing target stays byte for byte as it was.
// Returns false on failure. `seam` replaces the two failing steps in tests.
bool SavePatternFile(const QString& path, const TPatternRecord& pattern,
                     PatternWriteSeam* seam = nullptr);
