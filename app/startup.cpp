#include "app/startup.h"

#include <QDir>
#include <QFileInfo>

#include "core/kinds.h"
#include "core/solution.h"
#include "form/main_form.h"
#include "form/pictures.h"
#include "form/sound.h"
#include "pattern/pattern_folder.h"
#include "screen/layout.h"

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
  s.PicturesFolder = s.ProgramFolder + QStringLiteral("Bilder/");
  if (!SetUpLayout(f)) f.RequestEnd();
  f.FileListBox1.SetFolder(s.PatternFolder);
  ClearPattern(s.Pattern);
  ClearGrid(s.PaintGrid);
  f.SaveDialog1.initialDir = s.PatternFolder;
  f.OpenDialog1.initialDir = s.PatternFolder;
  f.OpenDialog1.filter = QString::fromStdString(OpenFilter());
  f.SaveDialog1.filter = QString::fromStdString(SaveFilter());
  f.SaveDialog1.defaultExt = QStringLiteral("mcp");
  PlayMusic(f, QStringLiteral("start.mid"));
  PlaceStartupShapes(f);
  if (!f.EndRequested() && !LoadPictures(f)) f.RequestEnd();
  if (!EnsurePatternFolder(f, s.PatternFolder)) f.RequestEnd();
  // Every composition begins by copying the whole background into it.
  f.ScreenBuffer.SetRatio(f.Form.PixelRatio());
  f.ScreenBuffer.SetSizeUndrawn(s.Geo.W, s.Geo.H);
}

bool EnsurePatternFolder(TForm1& f, const QString& folder) {
  // An existing folder becomes the program's current folder, where the chooser's names lie.
  if (QFileInfo(folder).isDir() && QDir::setCurrent(folder)) return true;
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
  f.dialogs.Message(MsgKind::Warning,
                    QStringLiteral("Fehler beim Erzeugen von \r\r     ") + folder +
                        QStringLiteral("\r\r") +
                        QString::fromUtf8("Eventuell Rechte im Netz prüfen."),
                    {MsgButton::Ok, MsgButton::Help}, 900);
  return false;
}
