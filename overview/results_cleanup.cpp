#include "overview/results_cleanup.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstring>
#include <optional>

#include "core/results.h"
#include "overview/overview_texts.h"
#include "platform/results_files.h"
#include "platform/school_settings.h"

namespace {

const char* const kOption = "--ergebnisse-loeschen-bis";

void Say(std::FILE* to, const QString& text) {
  std::fputs(text.toUtf8().constData(), to);
}

// The argument after `option`: nullopt when the option is not given, an empty text when nothing
// follows it.
std::optional<QString> ValueOf(const QStringList& arguments, const QString& option) {
  const qsizetype at = arguments.indexOf(option);
  if (at < 0) return std::nullopt;
  if (at + 1 >= arguments.size() || arguments[at + 1].startsWith(QStringLiteral("--")))
    return QString();
  return arguments[at + 1];
}

QString Listed(const QStringList& names) {
  QString list;
  for (const QString& name : names) list += QStringLiteral("  ") + name + QLatin1Char('\n');
  return list;
}

}  // namespace

bool AsksForResultsCleanUp(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], kOption) == 0) return true;
  return false;
}

int CleanUpResults(const QStringList& arguments, const QString& configuredFolder, std::FILE* out,
                   std::FILE* err) {
  const QString day = ValueOf(arguments, QString::fromLatin1(kOption)).value_or(QString());
  if (day.isEmpty()) {
    Say(err, QStringLiteral("Bitte den letzten Tag angeben, dessen Ergebnisse gelöscht werden "
                            "sollen, zum Beispiel:\n  zimbalu --ergebnisse-loeschen-bis "
                            "2026-07-31\n"));
    return 2;
  }
  const std::string lastDate = day.toStdString();
  if (!IsResultDate(lastDate)) {
    Say(err, QStringLiteral("„") + day +
                 QStringLiteral("“ ist kein gültiges Datum. Bitte als Jahr-Monat-Tag angeben, "
                                "zum Beispiel 2026-07-31.\n"));
    return 2;
  }
  const std::optional<QString> named = ValueOf(arguments, QStringLiteral("--ordner"));
  if (named && named->isEmpty()) {
    Say(err, QStringLiteral("Nach --ordner fehlt der Ordner, zum Beispiel: --ordner "
                            "/srv/zimbalu/ergebnisse\n"));
    return 2;
  }
  const QString folder = named ? *named : configuredFolder;
  if (folder.isEmpty()) {
    Say(err, QStringLiteral("Es ist kein Ergebnisordner eingestellt. Er steht in zimbalu.conf "
                            "unter [Ergebnisse] als Ordner=…, oder er wird mit --ordner ORDNER "
                            "angegeben.\n"));
    return 2;
  }
  if (!QFileInfo(folder).isDir()) {
    Say(err, QStringLiteral("Den Ergebnisordner „") + folder +
                 QStringLiteral("“ gibt es nicht, oder er kann nicht gelesen werden.\n"));
    return 2;
  }

  const ResultsCleanUp done = RemoveResultsUpTo(folder, lastDate);

  const QString until = QStringLiteral("bis einschließlich ") + GermanDate(lastDate);
  if (done.removed == 0) {
    Say(out, QStringLiteral("Im Ordner „") + folder + QStringLiteral("“ gab es ") + until +
                 QStringLiteral(" keine Ergebnisse zu löschen.\n"));
  } else {
    Say(out,
        QStringLiteral("Gelöscht: ") +
            CountText(done.removed, QStringLiteral("Zeile"), QStringLiteral("Zeilen")) +
            QLatin1Char(' ') + until + QStringLiteral(" aus ") +
            CountText(done.changed.size(), QStringLiteral("Datei"), QStringLiteral("Dateien")) +
            QStringLiteral(" im Ordner „") + folder + QStringLiteral("“:\n") +
            Listed(done.changed));
  }
  if (done.notChanged.isEmpty()) return 0;
  Say(err,
      (done.notChanged.size() == 1 ? QStringLiteral("Nicht geändert werden konnte ")
                                   : QStringLiteral("Nicht geändert werden konnten ")) +
          CountText(done.notChanged.size(), QStringLiteral("Datei"), QStringLiteral("Dateien")) +
          QStringLiteral(" (fehlt die Berechtigung, sie zu lesen und zu schreiben?):\n") +
          Listed(done.notChanged));
  return 1;
}

int RunResultsCleanUp(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  return CleanUpResults(QCoreApplication::arguments(), ConfiguredResultsFolder(), stdout, stderr);
}
