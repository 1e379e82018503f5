#include "results/results_start.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/results.h"
#include "form/main_form.h"
#include "platform/background_writer.h"
#include "platform/off_thread.h"

namespace {

enum class FolderFault { None, NotAbsolute, Missing, NotAFolder, NotWritable };

// What the start learns of the folder: whether it can take results, and the class list in it.
struct FolderFound {
  FolderFault fault = FolderFault::None;
  QStringList names;
};

// The class list: one name a line, UTF-8, blanks around a name and empty lines left out, each
// name once.
QStringList ClassList(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList names;
  for (QString line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
    line = line.remove(QChar(0xFEFF)).trimmed();
    if (!line.isEmpty() && !names.contains(line)) names << line;
  }
  return names;
}

FolderFound LookAt(const QString& folder, const FolderLook& look, const WritableTest& writable) {
  FolderFound found;
  const FolderLooks looks = QFileInfo(folder).isAbsolute() ? look(folder) : FolderLooks{};
  if (!QFileInfo(folder).isAbsolute())
    found.fault = FolderFault::NotAbsolute;
  else if (!looks.exists)
    found.fault = FolderFault::Missing;
  else if (!looks.isFolder)
    found.fault = FolderFault::NotAFolder;
  // A pupil may make her file there without reading the folder: writing is enough.
  else if (!writable(folder))
    found.fault = FolderFault::NotWritable;
  if (found.fault == FolderFault::None)
    found.names = ClassList(QDir(folder).filePath(QStringLiteral("Namen.txt")));
  return found;
}

QString Why(std::optional<FolderFault> fault) {
  if (!fault) return QCoreApplication::translate("Folders", "antwortet nicht.");
  switch (*fault) {
    case FolderFault::NotAbsolute:
      return QCoreApplication::translate("Folders",
                                         "ist kein vollständiger Pfad (er muss mit / beginnen).");
    case FolderFault::Missing:
      return QCoreApplication::translate("Folders", "gibt es nicht.");
    case FolderFault::NotAFolder:
      return QCoreApplication::translate("Folders", "ist kein Ordner.");
    case FolderFault::NotWritable:
      return QCoreApplication::translate("Folders", "darf nicht beschrieben werden.");
    case FolderFault::None:
      break;
  }
  return {};
}

}  // namespace

void SetUpResults(TForm1& f) {
  AppState& s = f.s;
  const QString folder = s.ResultsFolder;
  const std::optional<FolderFound> found =
      RunOffThread<FolderFound>([folder, look = f.lookAtFolder,
                                 writable = f.writable] { return LookAt(folder, look, writable); },
                                f.patience);
  if (!found || found->fault != FolderFault::None) {
    f.dialogs.Message(
        MsgKind::Warning,
        QCoreApplication::translate("Folders",
                                    "Der Ordner für die Ergebnisse\r\r     %1\r\r%2\r\rDie "
                                    "Ergebnisse werden nicht aufgeschrieben.")
            .arg(folder, Why(found ? std::optional(found->fault) : std::nullopt)),
        {MsgButton::Ok, MsgButton::Help}, 900);
    return;
  }
  // A class that shares one account says who paints; the name holds until the program ends.
  if (!found->names.isEmpty())
    s.Child = found->names.value(
        f.dialogs.ChooseName(QCoreApplication::translate("Results", "Wer malt heute?"),
                             found->names),
        s.Child);
  const QString file =
      QString::fromStdString(ResultsFileName(s.Account.toStdString(), s.Computer.toStdString()));
  f.Results = std::make_unique<BackgroundWriter>(
      [append = f.appendResult, folder, file](const std::string& line) {
        return append(folder, file, line);
      });
}
