#include "app/startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "core/kinds.h"
#include "core/solution.h"
#include "designer/design_recovery.h"
#include "form/main_form.h"
#include "form/pictures.h"
#include "form/sound.h"
#include "pattern/pattern_folder.h"
#include "pattern/slow_folder.h"
#include "platform/off_thread.h"
#include "results/results_record.h"
#include "results/results_start.h"
#include "screen/layout.h"
#include "screen/show.h"

void FormCreate(TForm1& f) {
  AppState& s = f.s;
  s.AppMode = msStart;
  if (s.Geo.W < 800) {
    f.dialogs.Message(
        MsgKind::Plain,
        QCoreApplication::translate("Startup",
                                    "Zimbalu will eine Bildschirmauflösung\rvon 800 x 600 "
                                    "Punkten oder höher!\r\rProgramm wird abgebrochen!"),
        {MsgButton::Ok});
    f.RequestEnd();
  }
  // The user's own pattern folder; a class folder, which may lie on a network, is looked at once
  // the window shows (FormStart).
  s.PatternFolder = PatternFolderFor(s.ProgramFolder, s.UserDataFolder, f.writable);
  s.PicturesFolder = s.ProgramFolder + QStringLiteral("Bilder/");
  if (!SetUpLayout(f)) f.RequestEnd();
  ClearPattern(s.Pattern);
  // The dialogs' entries in the language shown.
  const ShownTextOf shown = [](const char* german) {
    return QCoreApplication::translate("Kinds", german).toStdString();
  };
  f.OpenDialog1.filter = QString::fromStdString(OpenFilter(shown));
  f.SaveDialog1.filter = QString::fromStdString(SaveFilter(shown));
  f.SaveDialog1.defaultExt = QStringLiteral("mcp");
  PlayMusic(f, QStringLiteral("start.mid"));
  if (!f.EndRequested() && !LoadPictures(f)) f.RequestEnd();
  // Every screen is drawn whole into it before it is shown.
  f.ScreenBuffer.SetRatio(f.Form.PixelRatio());
  f.ScreenBuffer.SetSizeUndrawn(s.Geo.W, s.Geo.H);
  if (!f.EndRequested()) ShowScreen(f);
}

namespace {

// The class folder the school names becomes the pattern folder of everyone who can read it, and
// the program's current folder. It is looked at off the window's thread: a network folder that
// hangs shows the wait, then is named as not answering, and the user's own folder serves.
void UseClassFolder(TForm1& f) {
  AppState& s = f.s;
  const QString folder = s.ClassFolder;
  const std::optional<ClassFolderFault> fault = RunOffThread<ClassFolderFault>(
      [folder, look = f.lookAtFolder] {
        const ClassFolderFault found = CheckClassFolder(folder, look(folder));
        if (found == ClassFolderFault::None) QDir::setCurrent(folder);
        return found;
      },
      f.patience);
  if (!fault) {
    SayFolderDoesNotAnswer(f, folder);
    return;
  }
  if (*fault != ClassFolderFault::None) {
    f.dialogs.Message(MsgKind::Warning, ClassFolderFaultMessage(folder, *fault, s.PatternFolder),
                      {MsgButton::Ok, MsgButton::Help}, 900);
    return;
  }
  s.PatternFolder = AsFolderPath(folder);
  s.PatternFolderFrom = PatternFolderOrigin::Class;
}

// No folder of the user's own can be made (a locked or missing home): she paints with the
// starter patterns where they were installed, which no one may change, after being told so.
bool UseShippedPatterns(TForm1& f, const QString& unmade, const QString& shipped) {
  f.dialogs.Message(MsgKind::Warning,
                    QCoreApplication::translate(
                        "Startup",
                        "Der Ordner für deine Muster\r\r     %1\r\rkann nicht angelegt werden. "
                        "Eventuell Rechte im Netz prüfen.\r\rDu kannst mit "
                        "den Mustern malen, die mit Zimbalu gekommen "
                        "sind;\rneue Muster können nicht gespeichert werden.")
                        .arg(unmade),
                    {MsgButton::Ok, MsgButton::Help}, 900);
  f.s.PatternFolder = shipped;
  f.s.PatternFolderFrom = PatternFolderOrigin::Shipped;
  QDir::setCurrent(shipped);
  return true;
}

}  // namespace

bool EnsurePatternFolder(TForm1& f, const QString& folder) {
  // An existing folder becomes the program's current folder, where the chooser's names lie.
  if (QFileInfo(folder).isDir() && QDir::setCurrent(folder)) return true;
  // A folder of the user's own away from the program's starters: where it cannot be made, the
  // starters stand in for it, without a question that could only fail.
  const QString shipped = f.s.ProgramFolder + QStringLiteral("Reihen/");
  const bool shippedAtHand = QDir(folder) != QDir(shipped) && QFileInfo(shipped).isDir();
  if (shippedAtHand && !FolderCanBeMade(folder, f.writable))
    return UseShippedPatterns(f, folder, shipped);
  const MsgButton answer =
      f.dialogs.Message(MsgKind::Information,
                        QCoreApplication::translate(
                            "Startup", "Verzeichnis %1\r\rnoch nicht vorhanden. Lege es neu an!")
                            .arg(folder),
                        {MsgButton::Ok, MsgButton::Abort, MsgButton::Help}, 909);
  if (answer != MsgButton::Ok) {
    f.RequestEnd();
    return false;
  }
  if (QDir().mkpath(folder)) {
    // A pattern folder of the user's own starts with the starter set that came with the program.
    const QString starters = f.s.ProgramFolder + QStringLiteral("Reihen/");
    if (QDir(folder) != QDir(starters)) CopyStarterPatterns(starters, folder);
    return true;
  }
  if (shippedAtHand) return UseShippedPatterns(f, folder, shipped);
  f.dialogs.Message(
      MsgKind::Warning,
      QCoreApplication::translate(
          "Startup", "Fehler beim Erzeugen von \r\r     %1\r\rEventuell Rechte im Netz prüfen.")
          .arg(folder),
      {MsgButton::Ok, MsgButton::Help}, 900);
  return false;
}

void FormStart(TForm1& f) {
  AppState& s = f.s;
  if (!s.ClassFolder.isEmpty()) UseClassFolder(f);
  if (s.PatternFolderFrom == PatternFolderOrigin::Own && !EnsurePatternFolder(f, s.PatternFolder))
    f.RequestEnd();
  if (!s.ResultsFolder.isEmpty() && !f.EndRequested()) SetUpResults(f);
  // The chooser reads the folder each time it opens; the dialogs start in it.
  f.FileListBox1.SetFolder(s.PatternFolder, {});
  f.SaveDialog1.initialDir = s.PatternFolder;
  f.OpenDialog1.initialDir = s.PatternFolder;
  if (f.EndRequested()) return;
  // A design the last run could not save is offered again, and kept safe from now on.
  OfferRecoveredDesign(f);
  f.RecoveryTimer.Start();
}

void FormDestroy(TForm1& f) {
  // An unsaved design is kept as it is.
  KeepRecoveryNow(f);
  // An exercise still running when the program ends leaves its line.
  RecordIfRunning(f);
}
