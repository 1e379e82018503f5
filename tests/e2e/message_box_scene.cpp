// Shows one of the boxes that saving a pattern asks, on the real main form full-screen, for the
// screenshots of docs/screenshots: the form, the Qt dialogs and the writing handler are the
// program's own; only the way there (the designer's save button) is taken as a short cut.
//
//   message_box_scene <program folder> write-error|overwrite|unsaved
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "app/main_window.h"
#include "pattern/pattern_files.h"
#include "pattern/pattern_storage.h"
#include "platform/fake_audio.h"
#include "platform/qt_dialogs.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 3) {
    std::fputs("usage: message_box_scene <program folder> write-error|overwrite|unsaved\n", stderr);
    return 2;
  }
  const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + QLatin1Char('/');
  const char* scene = argv[2];
  const QRect screen = QGuiApplication::primaryScreen()->geometry();

  FakeAudio audio;
  QtDialogs dialogs;
  dialogs.SetMascot(QImage(folder + QStringLiteral("Bilder/zimbalu2.bmp")));
  FormEnvironment env;
  env.programFolder = folder;
  env.screenWidth = screen.width();
  env.screenHeight = screen.height();
  env.audio = &audio;
  env.dialogs = &dialogs;
  env.makePrinter = [] { return std::unique_ptr<Printer>(); };
  env.quit = [] { QCoreApplication::quit(); };
  const std::unique_ptr<TForm1> made = CreateMainForm(env);
  TForm1& form = *made;
  dialogs.SetParent(&form.Form);
  form.Form.setGeometry(screen);
  form.Form.showFullScreen();

  QTemporaryDir saved;
  QTimer::singleShot(500, [&] {
    if (std::strcmp(scene, "write-error") == 0) {
      WritePatternFile(form, saved.path() + QStringLiteral("/Reihen/Blume.mcp"), false);
    } else if (std::strcmp(scene, "overwrite") == 0) {
      const QString path = saved.path() + QStringLiteral("/Blume.mcp");
      SavePatternFile(path, form.s.Pattern);
      WritePatternFile(form, path, true);
    } else {
      // The designer's question before a new pattern, with its text and buttons.
      form.dialogs.Message(MsgKind::Warning,
                           QString::fromUtf8("Muster noch nicht gespeichert!\r\rMuster speichern?"),
                           {MsgButton::Yes, MsgButton::No, MsgButton::Abort});
    }
    QCoreApplication::quit();
  });
  return app.exec();
}
