// Program entry: the single-instance guard, the main form, the message loop.
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSessionManager>
#include <cstdio>

#include "accessible/form_accessibility.h"
#include "app/main_buttons.h"
#include "app/main_window.h"
#include "app/start_preparation.h"
#include "app/startup.h"
#include "designer/design_recovery.h"
#include "form/pictures.h"
#include "overview/overview_start.h"
#include "overview/results_cleanup.h"
#include "pattern/pattern_folder.h"
#include "platform/qt_dialogs.h"
#include "platform/quit_signals.h"
#include "platform/school_settings.h"
#include "platform/sdl_audio.h"
#include "platform/single_instance.h"
#include "platform/translations.h"

namespace {

bool HasDisplay() {
  return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
         qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char* argv[]) {
  // The results folder's clean-up runs from a terminal or a scheduled job, with no display.
  if (AsksForResultsCleanUp(argc, argv)) return RunResultsCleanUp(argc, argv);
  if (!HasDisplay()) {
    std::fputs("Malen mit Zimbalu needs a graphical display (DISPLAY is not set).\n", stderr);
    return 1;
  }
  QApplication app(argc, argv);
  FormEnvironment env;
  // "--zeichen" starts with every colour's mark shown; "--sprache CODE" chooses the language;
  // other arguments are ignored.
  env.colourMarks = QCoreApplication::arguments().contains(QStringLiteral("--zeichen"));
  env.programFolder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
  // The pictures are shown at the device pixels of the screen the window goes on.
  const double ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
  StartPreparation preparation(env.programFolder + QStringLiteral("Bilder/"), ratio);
  env.takePictures = [&preparation] { return preparation.TakePictures(); };
  env.takeScaledPictures = [&preparation] { return preparation.TakeScaledPictures(); };
  // The system's language, or the one "--sprache" names, where the program has a translation
  // for it; German otherwise. Qt's own dialogs speak it, too.
  const QString languages = env.programFolder + QStringLiteral("Sprachen");
  const ProgramTranslations translations(
      ChosenLanguage(QCoreApplication::arguments(), QLocale::system().uiLanguages(),
                     TranslatedLanguages(languages)),
      languages);
  // The school's rules come from the system's files alone; a teachers' group makes everyone
  // outside it a pupil.
  env.school = ConfiguredSchoolRules(stderr);
  env.teacher = !env.school.TeacherGroup || BelongsToGroup(*env.school.TeacherGroup);
  // The teacher's overview of the results runs beside the program, in a window of its own; a
  // pupil is told that it is the teachers'.
  if (AsksForOverview(QCoreApplication::arguments())) {
    if (env.teacher) return RunOverview(QCoreApplication::arguments());
    QtDialogs().Message(
        MsgKind::Plain,
        QCoreApplication::translate("Program", "Die Ergebnisse können nur Lehrkräfte ansehen."),
        {MsgButton::Ok});
    return 1;
  }

  SingleInstance guard;
  if (!guard.Acquire()) {
    QtDialogs().Message(
        MsgKind::Plain,
        QCoreApplication::translate("Program",
                                    "Nicht mehrfach auf das Programmsymbol klicken!"
                                    "\r\n\r\nDu hast das Programm schon gestartet!!!!"),
        {MsgButton::Ok});
    return 0;
  }

  // Without a window manager a full-screen request alone does not size the window, so the
  // form is given the primary screen's geometry first.
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  env.userDataFolder = UserDataFolder();
  env.classFolder = ConfiguredClassFolder();
  env.resultsFolder = ConfiguredResultsFolder();
  env.account = ThisAccount();
  // Our tunes play on the small sound font that the build cuts for them, beside the pictures;
  // the folder is named absolutely, since the program changes its current folder at start.
  // The audio thread starts once the start screen is shown; the start music waits for it.
  SdlAudio audio(QString::fromUtf8(SdlAudio::kDefaultSoundFont),
                 env.programFolder + QStringLiteral("Bilder/tunes.sf2"), SdlAudio::Begin::OnStart);
  env.screenWidth = screen.width();
  env.screenHeight = screen.height();
  env.audio = &audio;
  env.makePrinter = [] { return std::make_unique<SystemPrinter>(); };
  env.quit = [] { QCoreApplication::quit(); };

  // Message boxes are centred on the window once the form has made it; questions show the
  // small mascot.
  QtDialogs dialogs;
  // On a scaled screen it is drawn at the screen's pixels, as the form's pictures are.
  dialogs.SetMascot([&preparation] { return preparation.SmallMascot(); });
  env.dialogs = &dialogs;

  const std::unique_ptr<TForm1> made = CreateMainForm(env);
  TForm1& form = *made;
  if (form.EndRequested()) return 0;
  // Every button, grid and line the form draws, on the desktop's accessibility bus; it goes before
  // the form does.
  const std::unique_ptr<FormAccessibility> accessibility = MakeFormAccessible(form);
  dialogs.SetParent(&form.Form);
  form.Form.onFirstPicture = [&audio] { audio.Start(); };
  form.Form.setGeometry(screen);
  form.Form.showFullScreen();
  // The desktop session's end and a closed terminal end the program cleanly, an unsaved design
  // kept first.
  const QuitSignals quitSignals([&form] {
    KeepRecoveryNow(form);
    // An end the program asked for itself: the windows close without a question.
    form.RequestEnd();
  });
  QObject::connect(&app, &QGuiApplication::commitDataRequest,
                   [&form](QSessionManager& manager) { SessionEnds(form, manager); });
  // The start screen shows while the folders are looked at.
  FormStart(form);
  if (form.EndRequested()) return 0;
  const int exitCode = app.exec();
  FormDestroy(form);
  return exitCode;
}
