/*
 * Runs the yearly clean-up without a display. AsksForResultsCleanUp looks for the option in the
 * raw argv before any application exists. RunResultsCleanUp then builds a core application, loads
 * the translations and calls CleanUpResults. CleanUpResults checks the day, the folder option and
 * the folder in that order, and any failed check returns 2 before a line is removed. After
 * RemoveResultsUpTo it reports what was removed to `out` and the files it could not change to
 * `err`.
 */
#include "overview/results_cleanup.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <cstring>
#include <optional>

#include "core/results.h"
#include "overview/overview_texts.h"
#include "platform/results_files.h"
#include "platform/school_settings.h"
#include "platform/translations.h"

namespace {

// One option both selects the clean-up mode and carries the last day. AsksForResultsCleanUp
// compares it byte for byte against argv, while CleanUpResults looks it up in Qt's argument list.
const char* const kOption = "--ergebnisse-loeschen-bis";

// Writes the text's UTF-8 bytes as they are and adds no newline, so each message ends with its own
// "\n".
void Say(std::FILE* to, const QString& text) {
  std::fputs(text.toUtf8().constData(), to);
}

// The argument after `option`: nullopt when the option is not given, an empty text when nothing
// follows it.
std::optional<QString> ValueOf(const QStringList& arguments, const QString& option) {
  // Only the first occurrence of the option counts. A following word that starts with "--" is
  // another option, not a value. So "--ergebnisse-loeschen-bis --ordner x" gives an empty day
  // rather than the day "--ordner".
  const qsizetype at = arguments.indexOf(option);
  if (at < 0) return std::nullopt;
  if (at + 1 >= arguments.size() || arguments[at + 1].startsWith(QStringLiteral("--")))
    return QString();
  return arguments[at + 1];
}

// Each name goes on a line of its own, indented by two spaces. An empty list gives an empty text,
// so nothing is appended after the heading.
QString Listed(const QStringList& names) {
  QString list;
  for (const QString& name : names) list += QStringLiteral("  ") + name + QLatin1Char('\n');
  return list;
}

}  // namespace

// Starts at 1 to skip the program's own name, and only an exact match counts, so a form such as
// "option=value" is not recognised here.
bool AsksForResultsCleanUp(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], kOption) == 0) return true;
  return false;
}

int CleanUpResults(const QStringList& arguments, const QString& configuredFolder, std::FILE* out,
                   std::FILE* err) {
  // value_or folds "option absent" and "nothing after it" into one empty text, so both cases get
  // the same usage message and exit code 2.
  const QString day = ValueOf(arguments, QString::fromLatin1(kOption)).value_or(QString());
  if (day.isEmpty()) {
    Say(err,
        QCoreApplication::translate("CleanUp",
                                    "Bitte den letzten Tag angeben, dessen Ergebnisse gelöscht "
                                    "werden sollen, zum Beispiel:\n  zimbalu "
                                    "--ergebnisse-loeschen-bis 2026-07-31\n"));
    return 2;
  }
  // The day stays in its written form; it must pass IsResultDate before it is used as the last day
  // to remove.
  const std::string lastDate = day.toStdString();
  if (!IsResultDate(lastDate)) {
    Say(err, QCoreApplication::translate("CleanUp",
                                         "„%1“ ist kein gültiges Datum. Bitte als Jahr-Monat-Tag "
                                         "angeben, zum Beispiel 2026-07-31.\n")
                 .arg(day));
    return 2;
  }
  // Kept as an optional, unlike the day. An absent "--ordner" (nullopt) falls back to the
  // configured folder, while "--ordner" with nothing after it (empty) is an error and is not
  // silently replaced.
  const std::optional<QString> named = ValueOf(arguments, QStringLiteral("--ordner"));
  if (named && named->isEmpty()) {
    Say(err, QCoreApplication::translate("CleanUp",
                                         "Nach --ordner fehlt der Ordner, zum Beispiel: --ordner "
                                         "/srv/zimbalu/ergebnisse\n"));
    return 2;
  }
  const QString folder = named ? *named : configuredFolder;
  if (folder.isEmpty()) {
    Say(err, QCoreApplication::translate("CleanUp",
                                         "Es ist kein Ergebnisordner eingestellt. Er steht in "
                                         "zimbalu.conf unter [Ergebnisse] als Ordner=…, oder er "
                                         "wird mit --ordner ORDNER angegeben.\n"));
    return 2;
  }
  // A path that is missing, is not a directory or cannot be resolved ends the run with 2 here, so
  // RemoveResultsUpTo is only called on an existing directory.
  if (!QFileInfo(folder).isDir()) {
    Say(err,
        QCoreApplication::translate("CleanUp",
                                    "Den Ergebnisordner „%1“ gibt es nicht, oder er kann nicht "
                                    "gelesen werden.\n")
            .arg(folder));
    return 2;
  }

  // Three results are used below: `removed` counts the removed lines, `changed` lists the files
  // that were rewritten, and `notChanged` lists the files that held such lines but could not be
  // changed.
  const ResultsCleanUp done = RemoveResultsUpTo(folder, lastDate);

  const QString until = ShownDate(lastDate);
  // When nothing was removed only the short message is printed. `notChanged` can still hold files,
  // so the check after this branch runs in both cases.
  if (done.removed == 0) {
    Say(out,
        QCoreApplication::translate("CleanUp",
                                    "Im Ordner „%1“ gab es bis einschließlich %2 keine Ergebnisse "
                                    "zu löschen.\n")
            .arg(folder, until));
  } else {
    //: %1 the lines, %2 the last day, %3 the files, %4 the folder; the files' names follow
    Say(out, QCoreApplication::translate(
                 "CleanUp", "Gelöscht: %1 bis einschließlich %2 aus %3 im Ordner „%4“:\n")
                     .arg(CountText(done.removed, QCoreApplication::translate("Overview", "Zeile"),
                                    QCoreApplication::translate("Overview", "Zeilen")),
                          until,
                          CountText(done.changed.size(),
                                    QCoreApplication::translate("Overview", "Datei"),
                                    QCoreApplication::translate("Overview", "Dateien")),
                          folder) +
                 Listed(done.changed));
  }
  // Returns 0 only when no file failed. Otherwise the singular or plural sentence is chosen by the
  // count, and 1 is returned even when other files were cleaned.
  if (done.notChanged.isEmpty()) return 0;
  Say(err, (done.notChanged.size() == 1
                ? QCoreApplication::translate(
                      "CleanUp",
                      "Nicht geändert werden konnte %1 (fehlt die Berechtigung, sie zu "
                      "lesen und zu schreiben?):\n")
                : QCoreApplication::translate(
                      "CleanUp",
                      "Nicht geändert werden konnten %1 (fehlt die Berechtigung, sie zu "
                      "lesen und zu schreiben?):\n"))
                   .arg(CountText(done.notChanged.size(),
                                  QCoreApplication::translate("Overview", "Datei"),
                                  QCoreApplication::translate("Overview", "Dateien"))) +
               Listed(done.notChanged));
  return 1;
}

int RunResultsCleanUp(int argc, char** argv) {
  // The application must exist before applicationDirPath and arguments are asked for, and it lives
  // until CleanUpResults has returned.
  QCoreApplication application(argc, argv);
  // In the language the program speaks (--sprache, else the system's).
  const QString languages = QCoreApplication::applicationDirPath() + QStringLiteral("/Sprachen");
  // Kept as a local until the clean-up returns, so its messages come out in the chosen language.
  const ProgramTranslations translations(
      ChosenLanguage(QCoreApplication::arguments(), QLocale::system().uiLanguages(),
                     TranslatedLanguages(languages)),
      languages);
  return CleanUpResults(QCoreApplication::arguments(), ConfiguredResultsFolder(), stdout, stderr);
}
