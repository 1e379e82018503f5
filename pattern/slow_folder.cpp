/*
 * Runs the folder listing and pattern-file reads through RunOffThread with the form's patience.
 * When no result comes back, it shows the user a "folder does not answer" warning for that folder
 * and passes the empty result on.
 */
#include "pattern/slow_folder.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "form/main_form.h"
#include "pattern/pattern_storage.h"
#include "platform/off_thread.h"

void SayFolderDoesNotAnswer(TForm1& f, const QString& folder) {
  f.dialogs.Message(
      MsgKind::Warning,
      QCoreApplication::translate("Folders",
                                  "Der Muster-Ordner\r\r     %1\r\rantwortet nicht.\r\rVersuche es "
                                  "später noch einmal.")
          .arg(folder),
      {MsgButton::Ok, MsgButton::Help}, 900);
}

std::optional<QStringList> ListPatternFolder(TForm1& f) {
  const QString folder = f.s.PatternFolder;
  // The init-capture copies the listing function and folder into the lambda, so the worker thread
  // never reaches through the form.
  std::optional<QStringList> names = RunOffThread<QStringList>(
      [listing = f.listFolder, folder] { return listing(folder); }, f.patience);
  if (!names) SayFolderDoesNotAnswer(f, folder);
  return names;
}

std::optional<std::optional<TPatternRecord>> ReadPatternPatiently(TForm1& f, const QString& path) {
  // An empty outer value means no result came back and triggers the warning. An empty inner value
  // is ReadPatternFile's own failure and shows nothing here.
  std::optional<std::optional<TPatternRecord>> read = RunOffThread<std::optional<TPatternRecord>>(
      [path] { return ReadPatternFile(path); }, f.patience);
  // QFileInfo::path names the folder, e.g. "/net/muster/a.pat" gives "/net/muster".
  if (!read) SayFolderDoesNotAnswer(f, QFileInfo(path).path());
  return read;
}
