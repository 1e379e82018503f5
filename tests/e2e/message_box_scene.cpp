// Shows one of the boxes that saving a pattern asks, on the real main form full-screen, for the
// screenshots of docs/screenshots: the form, the Qt dialogs and the writing handler are the
// program's own; only the way there (the designer's save button) is taken as a short cut. The
// boxes of a school's pattern folders come the same way: a class folder that is missing and a
// home where no folder can be made (at start), a save refused in a class folder that may only be
// read, and a pattern folder that does not answer (the chooser's listing hangs).
//
//   message_box_scene <program folder> write-error|overwrite|unsaved|class-folder-missing|
//                                      locked-home|refused|no-answer
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "app/main_window.h"
#include "pattern/chooser.h"
#include "pattern/pattern_files.h"
#include "pattern/pattern_storage.h"
#include "platform/fake_audio.h"
#include "platform/qt_dialogs.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 3) {
    std::fputs(
        "usage: message_box_scene <program folder> write-error|overwrite|unsaved|"
        "class-folder-missing|locked-home|refused|no-answer\n",
        stderr);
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
  if (std::strcmp(scene, "class-folder-missing") == 0)
    env.classFolder = QStringLiteral("/srv/zimbalu/klasse3");
  if (std::strcmp(scene, "locked-home") == 0) {
    env.userDataFolder = QStringLiteral("/home/kind/.local/share/zimbalu/");
    env.writable = [](const QString&) { return false; };
  }
  if (std::strcmp(scene, "no-answer") == 0) {
    // A listing that never ends, given up on after the usual ten seconds.
    env.listFolder = [](const QString&) {
      for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
      return QStringList();
    };
  }
  const std::unique_ptr<TForm1> made = CreateMainForm(env);
  TForm1& form = *made;
  dialogs.SetParent(&form.Form);
  form.Form.setGeometry(screen);
  form.Form.showFullScreen();

  QTemporaryDir saved;
  QTimer::singleShot(500, [&] {
    if (std::strcmp(scene, "write-error") == 0) {
      WritePatternFile(form, saved.path() + QStringLiteral("/Reihen/Blume.mcp"), false);
    } else if (std::strcmp(scene, "refused") == 0) {
      form.s.PatternFolder = QStringLiteral("/srv/zimbalu/klasse3/");
      form.s.PatternFolderFrom = PatternFolderOrigin::Class;
      form.writable = [](const QString&) { return false; };
      WritePatternFile(form, form.s.PatternFolder + QStringLiteral("Blume.mcp"), true);
    } else if (std::strcmp(scene, "no-answer") == 0) {
      OpenChooser(form);
    } else if (std::strcmp(scene, "overwrite") == 0) {
      const QString path = saved.path() + QStringLiteral("/Blume.mcp");
      SavePatternFile(path, form.s.Pattern);
      WritePatternFile(form, path, true);
    } else if (std::strcmp(scene, "unsaved") == 0) {
      // The designer's question before a new pattern, with its text and buttons.
      form.dialogs.Message(MsgKind::Warning,
                           QString::fromUtf8("Muster noch nicht gespeichert!\r\rMuster speichern?"),
                           {MsgButton::Yes, MsgButton::No, MsgButton::Abort});
    }
    QCoreApplication::quit();
  });
  return app.exec();
}
