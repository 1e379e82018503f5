/*
 * Builds the bytes of a results file (byte-order mark, header, then one line per result in the
 * given order) and writes them through QSaveFile. A write therefore either replaces the target
 * whole or leaves it untouched. LiesInFolder lets callers refuse targets inside the results
 * folder.
 */
#include "overview/results_export.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

std::string ResultsFileBytes(const std::vector<TResult>& results) {
  std::string bytes(kResultsByteOrderMark);
  bytes += ResultsHeaderLine();
  for (const TResult& r : results) bytes += ResultLine(r);
  return bytes;
}

bool WriteResultsFile(const QString& path, const std::vector<TResult>& results) {
  const std::string bytes = ResultsFileBytes(results);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  // On a short write the save is cancelled, so a file already at `path` keeps its old contents;
  // only commit puts the new bytes in place.
  if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
      static_cast<qint64>(bytes.size())) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

bool LiesInFolder(const QString& path, const QString& folder) {
  if (folder.isEmpty()) return false;
  const QString parent = QFileInfo(path).absolutePath();
  QString inside = QFileInfo(parent).canonicalFilePath();
  QString outside = QFileInfo(folder).canonicalFilePath();
  // canonicalFilePath is empty for a path that does not exist yet. In that case both sides fall
  // back to cleaned absolute paths, which compare by spelling without resolving links.
  if (inside.isEmpty() || outside.isEmpty()) {
    inside = QDir::cleanPath(parent);
    outside = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  }
  // The added "/" keeps a sibling such as "/a/bc" from counting as inside "/a/b".
  return inside == outside || inside.startsWith(outside + QLatin1Char('/'));
}
