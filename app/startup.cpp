#include "app/startup.h"

#include <QDir>
#include <QFileInfo>

#include "core/kinds.h"
#include "core/solution.h"
#include "form/main_form.h"
#include "form/pictures.h"
#include "form/sound.h"
#include "pattern/pattern_folder.h"
#include "results/results_record.h"
#include "results/results_start.h"
#include "screen/layout.h"
#include "screen/show.h"

void FormCreate(TForm1& f) {
  AppState& s = f.s;
  s.AppMode = msStart;
  if (s.Geo.W < 800) {
    f.dialogs.Message(MsgKind::Plain,
                      QString::fromUtf8("Zimbalu will eine Bildschirmauflösung\rvon 800 x 600 "
                                        "Punkten oder höher!\r\rProgramm wird abgebrochen!"),
                      {MsgButton::Ok});
    f.RequestEnd();
  }
  s.PatternFolder = PatternFolderFor(s.ProgramFolder, s.UserDataFolder, f.writable);
  // A class folder that the school names is the pattern folder of everyone who can read it.
  const ClassFolderFault classFault =
      s.ClassFolder.isEmpty() ? ClassFolderFault::None : CheckClassFolder(s.ClassFolder);
  if (!s.ClassFolder.isEmpty() && classFault == ClassFolderFault::None) {
    s.PatternFolder = AsFolderPath(s.ClassFolder);
    s.PatternFolderFrom = PatternFolderOrigin::Class;
  }
  s.PicturesFolder = s.ProgramFolder + QStringLiteral("Bilder/");
  if (!SetUpLayout(f)) f.RequestEnd();
  ClearPattern(s.Pattern);
  f.OpenDialog1.filter = QString::fromStdString(OpenFilter());
  f.SaveDialog1.filter = QString::fromStdString(SaveFilter());
  f.SaveDialog1.defaultExt = QStringLiteral("mcp");
  PlayMusic(f, QStringLiteral("start.mid"));
  if (!f.EndRequested() && !LoadPictures(f)) f.RequestEnd();
  if (classFault != ClassFolderFault::None && !f.EndRequested())
    f.dialogs.Message(MsgKind::Warning,
                      ClassFolderFaultMessage(s.ClassFolder, classFault, s.PatternFolder),
                      {MsgButton::Ok, MsgButton::Help}, 900);
  if (!EnsurePatternFolder(f, s.PatternFolder)) f.RequestEnd();
  if (!s.ResultsFolder.isEmpty() && !f.EndRequested()) SetUpResults(f);
  // The chooser reads the folder each time it opens; the dialogs start in it.
  f.FileListBox1.SetFolder(s.PatternFolder, {});
  f.SaveDialog1.initialDir = s.PatternFolder;
  f.OpenDialog1.initialDir = s.PatternFolder;
  // Every screen is drawn whole into it before it is shown.
  f.ScreenBuffer.SetRatio(f.Form.PixelRatio());
  f.ScreenBuffer.SetSizeUndrawn(s.Geo.W, s.Geo.H);
  if (!f.EndRequested()) ShowScreen(f);
}

namespace {

// No folder of the user's own can be made (a locked or missing home): she paints with the
// starter patterns where they were installed, which no one may change, after being told so.
bool UseShippedPatterns(TForm1& f, const QString& unmade, const QString& shipped) {
  f.dialogs.Message(MsgKind::Warning,
                    QStringLiteral("Der Ordner für deine Muster\r\r     ") + unmade +
                        QString::fromUtf8("\r\rkann nicht angelegt werden. Eventuell Rechte im "
                                          "Netz prüfen.\r\rDu kannst mit den Mustern malen, die "
                                          "mit Zimbalu gekommen sind;\rneue Muster können nicht "
                                          "gespeichert werden."),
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
                        QStringLiteral("Verzeichnis ") + folder + QStringLiteral("\r\r") +
                            QStringLiteral("noch nicht vorhanden. Lege es neu an!"),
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
  f.dialogs.Message(MsgKind::Warning,
                    QStringLiteral("Fehler beim Erzeugen von \r\r     ") + folder +
                        QStringLiteral("\r\r") +
                        QString::fromUtf8("Eventuell Rechte im Netz prüfen."),
                    {MsgButton::Ok, MsgButton::Help}, 900);
  return false;
}

void FormDestroy(TForm1& f) {
  // An exercise still running when the program ends leaves its line.
  RecordIfRunning(f);
}
