#include "platform/results_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>

namespace {

// Writes all of `bytes` at the file's end; a write cut short by a signal goes on.
bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Every results file of the folder, also one this user may not read: it is named, not passed
// over.
QStringList ResultsFiles(const QString& folder) {
  return QDir(folder).entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
}

}  // namespace

bool AppendResultLine(const QString& folder, const QString& fileName, const std::string& line) {
  const QByteArray path = QFile::encodeName(QDir(folder).filePath(fileName));
  // A file made here first gets its mark, its header and its mode; the file of this account and
  // computer has one writer, so no one else makes it in between.
  int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0640);
  if (fd >= 0) {
    // The umask may have taken the group's reading away.
    if (::fchmod(fd, 0640) != 0 ||
        !WriteAll(fd, std::string(kResultsByteOrderMark) + ResultsHeaderLine())) {
      ::close(fd);
      return false;
    }
  } else if (errno == EEXIST) {
    fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return false;
  } else {
    return false;
  }
  const bool written = WriteAll(fd, line);
  return ::close(fd) == 0 && written;
}

ResultsFolderRead ReadResultsFolder(const QString& folder) {
  ResultsFolderRead read;
  const QDir dir(folder);
  for (const QString& name : ResultsFiles(folder)) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
      read.unreadable << name;
      continue;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
      read.unreadable << name;
      continue;
    }
    TResultsRead parsed = ParseResultsFile(std::string_view(bytes.constData(), bytes.size()));
    ++read.files;
    read.skipped += parsed.Skipped;
    read.results.insert(read.results.end(), std::make_move_iterator(parsed.Results.begin()),
                        std::make_move_iterator(parsed.Results.end()));
  }
  return read;
}

ResultsCleanUp RemoveResultsUpTo(const QString& folder, const std::string& lastDate) {
  ResultsCleanUp cleanUp;
  const QDir dir(folder);
  for (const QString& name : ResultsFiles(folder)) {
    // Changed in place, so that it keeps its owner, group and mode.
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::ReadWrite)) {
      cleanUp.notChanged << name;
      continue;
    }
    const QByteArray bytes = file.readAll();
    int removed = 0;
    const std::string kept =
        WithoutResultsUpTo(std::string_view(bytes.constData(), bytes.size()), lastDate, removed);
    if (removed == 0) continue;
    const bool rewritten = file.seek(0) &&
                           file.write(kept.data(), static_cast<qint64>(kept.size())) ==
                               static_cast<qint64>(kept.size()) &&
                           file.resize(static_cast<qint64>(kept.size())) && file.flush();
    if (!rewritten) {
      cleanUp.notChanged << name;
      continue;
    }
    cleanUp.removed += removed;
    cleanUp.changed << name;
  }
  return cleanUp;
}
