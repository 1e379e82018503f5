#include "app/startup.h"

#include <QDir>

#include "app/main_form.h"
#include "app/sound.h"
#include "exercise/solution.h"
#include "screen/icons.h"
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
  if (!SetUpLayout(f)) f.RequestEnd();
  f.FileListBox1.SetFolder(s.PatternFolder);
  ClearPattern(s.Pattern);
  ClearGrid(s.PaintGrid);
  f.SaveDialog1.initialDir = s.PatternFolder;
  f.OpenDialog1.initialDir = s.PatternFolder;
  PlayMusic(f, QStringLiteral("start.mid"));
  PlaceStartupShapes(f);
  if (!f.EndRequested() && !LoadPictures(f)) f.RequestEnd();
  if (!EnsurePatternFolder(f, s.PatternFolder)) f.RequestEnd();
  // Every composition begins by copying the whole background into it.
  f.ScreenBuffer.SetSizeUndrawn(s.Geo.W, s.Geo.H);
}

bool EnsurePatternFolder(TForm1& f, const QString& folder) {
  if (QDir::setCurrent(folder)) return true;
  const MsgButton answer =
      f.dialogs.Message(MsgKind::Information,
                        QStringLiteral("Verzeichnis ") + folder + QStringLiteral("\r\r") +
                            QStringLiteral("noch nicht vorhanden. Lege es neu an!"),
                        {MsgButton::Ok, MsgButton::Abort, MsgButton::Help}, 909);
  if (answer != MsgButton::Ok) {
    f.RequestEnd();
    return false;
  }
  if (QDir().mkpath(folder)) return true;
  f.dialogs.Message(MsgKind::Warning,
                    QStringLiteral("Fehler beim Erzeugen von \r\r     ") + folder +
                        QStringLiteral("\r\r") +
                        QString::fromUtf8("Eventuell Rechte im Netz prüfen."),
                    {MsgButton::Ok, MsgButton::Help}, 900);
  return false;
}
