#include "app/startup.h"

#include <QDir>

#include "app/main_form.h"
#include "app/pattern_folder.h"
#include "app/sound.h"
#include "exercise/solution.h"
#include "screen/icons.h"
#include "screen/layout.h"

namespace {

// The designer's file types. Each entry's description names exactly the extension it filters.
const char* const kOpenFilter =
    "Alle Zimbalu-Dateien (*.mcp, msp, mwt, m18, m09, m27)|*.mcp; *.msp; *.mwt; *.m18;*.m09;*.m27;"
    "|Muster kopieren (*.mcp)|*.mcp|Muster spiegeln (*.msp)|*.msp|Muster weitermalen (*.mwt)|*.mwt"
    "|Muster auf den Kopf stellen (*.m18)|*.m18|Muster rechts drehen (*.m09)|*.m09"
    "|Muster links drehen (*.m27)|*.m27|Alle Dateien (*.*)|*.*";
const char* const kSaveFilter =
    "Alle Dateien (*.*)|*.*|Muster kopieren (*.mcp)|*.mcp|Muster spiegeln (*.msp)|*.msp"
    "|Muster weiter malen (*.mwt)|*.mwt|Muster auf den Kopf stellen (*.m18)|*.m18"
    "|Muster rechts drehen (*.m09)|*.m09|Muster links drehen (*.m27)|*.m27";

}  // namespace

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
  f.OpenDialog1.filter = QString::fromUtf8(kOpenFilter);
  f.SaveDialog1.filter = QString::fromUtf8(kSaveFilter);
  f.SaveDialog1.defaultExt = QStringLiteral("mcp");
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
