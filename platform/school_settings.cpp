/*
 * Reads the program's settings: two folder paths from the zimbalu settings, and the [Schule]
 * entries of every zimbalu/zimbalu.conf in the XDG configuration folders. ConfiguredSchoolRules
 * hands those entries to ReadSchoolRules and reports each problem, naming the file the entry came
 * from. BelongsToGroup checks the process's effective and supplementary groups.
 */
#include "platform/school_settings.h"

#include <grp.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <map>

namespace {

QString Configured(const QString& key) {
  // The native format: on Linux the INI-style zimbalu.conf files of the configuration folders.
  const QSettings settings(QStringLiteral("zimbalu"), QStringLiteral("zimbalu"));
  // Trimmed, and empty when the key is not set.
  return settings.value(key).toString().trimmed();
}

}  // namespace

QString ConfiguredClassFolder() {
  return Configured(QStringLiteral("Muster/Ordner"));
}

QString ConfiguredResultsFolder() {
  return Configured(QStringLiteral("Ergebnisse/Ordner"));
}

std::vector<SchoolEntry> ConfiguredSchoolEntries() {
  QStringList folders =
      qEnvironmentVariable("XDG_CONFIG_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
  // An unset or empty XDG_CONFIG_DIRS falls back to /etc/xdg.
  if (folders.isEmpty()) folders << QStringLiteral("/etc/xdg");
  std::map<std::string, SchoolEntry> entries;
  // The least important folder first: an earlier one overrides it.
  for (auto folder = folders.crbegin(); folder != folders.crend(); ++folder) {
    const QString file = QDir(*folder).filePath(QStringLiteral("zimbalu/zimbalu.conf"));
    if (!QFileInfo(file).isFile()) continue;
    QSettings settings(file, QSettings::NativeFormat);
    settings.beginGroup(QStringLiteral("Schule"));
    for (const QString& key : settings.childKeys()) {
      const QVariant value = settings.value(key);
      // A value with a comma reads as a list.
      const QString text = value.typeId() == QMetaType::QStringList
                               ? value.toStringList().join(QStringLiteral(", "))
                               : value.toString();
      // Assigning over a key's earlier entry is what lets a more important file win: with
      // XDG_CONFIG_DIRS=/a:/b, /b is read first, and a key also in /a takes /a's value and file.
      // The map also leaves the entries sorted by key.
      entries[key.toStdString()] = {key.toStdString(), text.toStdString(), file};
    }
  }
  std::vector<SchoolEntry> all;
  for (auto& [key, entry] : entries) all.push_back(std::move(entry));
  return all;
}

bool BelongsToGroup(const std::string& group) {
  const ::group* entry = ::getgrnam(group.c_str());
  if (!entry) return false;
  if (::getegid() == entry->gr_gid) return true;
  // A first call with size 0 only counts the supplementary groups; if the second call returns
  // another count, the answer is false.
  const int count = ::getgroups(0, nullptr);
  std::vector<gid_t> groups(static_cast<std::size_t>(std::max(count, 0)));
  if (count > 0 && ::getgroups(count, groups.data()) == count)
    for (const gid_t gid : groups)
      if (gid == entry->gr_gid) return true;
  return false;
}

TSchoolRules ConfiguredSchoolRules(std::FILE* err) {
  const std::vector<SchoolEntry> entries = ConfiguredSchoolEntries();
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const SchoolEntry& e : entries) pairs.emplace_back(e.key, e.value);
  const TSchoolRulesRead read = ReadSchoolRules(pairs);
  for (const TSchoolRuleProblem& problem : read.Problems) {
    // Keys are unique after the merge, so this finds the one entry, and the file that set it, for
    // the problem; a key not among them leaves the file name empty.
    const auto from =
        std::find_if(entries.begin(), entries.end(),
                     [&problem](const SchoolEntry& e) { return e.key == problem.Key; });
    // The section and its key are the file's own words, never translated.
    //: %1 the file, %2 the key, %3 its value, %4 why it is not taken
    const QString said =
        QCoreApplication::translate(
            "SchoolRules", "zimbalu: %1: [Schule] %2=%3 %4; es gilt, was ohne den Eintrag gilt.\n")
            .arg(from == entries.end() ? QString() : from->file,
                 QString::fromStdString(problem.Key), QString::fromStdString(problem.Value),
                 QCoreApplication::translate("SchoolRules", problem.Why.c_str()));
    std::fputs(said.toUtf8().constData(), err);
  }
  return read.Rules;
}
