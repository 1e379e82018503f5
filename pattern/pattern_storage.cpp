#include "pattern/pattern_storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>

#include "core/kinds.h"

std::optional<TPatternRecord> ReadPatternFile(const QString& path) {
  // Opened without waiting, so that a pipe without a writer cannot block the program; what was
  // opened is then read only when it is an ordinary file.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return std::nullopt;
  }
  PatternBytes bytes{};
  const qint64 size = static_cast<qint64>(bytes.size());
  if (file.read(reinterpret_cast<char*>(bytes.data()), size) != size) return std::nullopt;
  TPatternRecord pattern = DecodePattern(bytes);
  if (!IsUsablePattern(pattern)) return std::nullopt;
  if (pattern.Kind == 0) pattern.Kind = ekCopy;
  return pattern;
}

QString PatternNameOf(const QString& path) {
  QString name = path.mid(path.lastIndexOf(u'/') + 1);
  if (name.size() > MaxPatternNameLength) {
    // Never keep half of a character that needs two UTF-16 units.
    const bool splitsPair = name.at(MaxPatternNameLength - 1).isHighSurrogate();
    name.truncate(splitsPair ? MaxPatternNameLength - 1 : MaxPatternNameLength);
  }
  return name;
}

PatternFileTarget PatternTargetFor(const QString& chosenPath, TExerciseKind kind) {
  const qsizetype nameStart = chosenPath.lastIndexOf(u'/') + 1;
  QString name = PatternNameOf(chosenPath);
  const qsizetype dot = name.lastIndexOf(u'.');
  if (dot >= 0) name.truncate(dot);
  name += QLatin1StringView(PatternExtension(kind));
  return {name, chosenPath.left(nameStart) + name};
}

qint64 PatternWriteSeam::Write(QIODevice& file, const char* data, qint64 size) {
  return file.write(data, size);
}

bool PatternWriteSeam::Commit(QSaveFile& file) {
  return file.commit();
}

bool SavePatternFile(const QString& path, const TPatternRecord& pattern, PatternWriteSeam* seam) {
  PatternWriteSeam plain;
  PatternWriteSeam& steps = seam != nullptr ? *seam : plain;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const PatternBytes bytes = EncodePattern(pattern);
  const qint64 size = static_cast<qint64>(bytes.size());
  // Leaving without a commit discards the temporary file and leaves the target alone.
  if (steps.Write(file, reinterpret_cast<const char*>(bytes.data()), size) != size) return false;
  return steps.Commit(file);
}
