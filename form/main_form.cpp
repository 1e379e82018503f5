/*
 * Builds the main form from its environment: the services become references and functions the form
 * keeps, and the account, folders, screen size and school rules are copied into the state. The six
 * kind frames and the two scroll bars get their bounds and ranges, then SetHints gives every shape
 * its tooltip and adds the shapes to the window in stacking order. RequestEnd sets the end flag
 * once and leaves the quit to the message loop. CopyToWindow copies the screen buffer to the
 * window, except partial copies inside a paint handler.
 */
#include "form/main_form.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTimer>

#include "core/kinds.h"

TForm1::TForm1(const FormEnvironment& env)
    : FileListBox1(Form),
      sb_Cols(Form),
      sb_wdh(Form),
      dialogs(*env.dialogs),
      audio(*env.audio),
      makePrinter(env.makePrinter),
      writable(env.writable),
      listFolder(env.listFolder),
      lookAtFolder(env.lookAtFolder),
      writePattern(env.writePattern),
      patience(env.patience),
      takePictures(env.takePictures),
      takeScaledPictures(env.takeScaledPictures),
      appendResult(env.appendResult),
      quit_(env.quit) {
  s.ProgramFolder = env.programFolder;
  s.UserDataFolder = env.userDataFolder;
  s.ClassFolder = env.classFolder;
  s.ResultsFolder = env.resultsFolder;
  s.Account = env.account.login;
  // The painter's name starts as the account's full name.
  s.Child = env.account.fullName;
  s.Computer = env.account.computer;
  s.Geo.W = env.screenWidth;
  s.Geo.H = env.screenHeight;
  s.School = env.school;
  s.Teacher = env.teacher;
  // The marks start shown when either the caller or the school asks for them, so the school cannot
  // hide marks the caller asked for.
  s.ColourMarks = env.colourMarks || env.school.MarksAtStart;
  // Index 0 of sh_aa stays empty: kinds run from 1 to 6, so KindFrame(k) indexes by kind directly,
  // and each frame's Tag is its kind.
  for (int k = 1; k <= 6; ++k) {
    sh_aa[static_cast<std::size_t>(k)] =
        std::make_unique<Shape>(QStringLiteral("sh_aa%1").arg(k), k);
    Shape& frame = KindFrame(k);
    frame.SetBounds(0, 0, 92, 74);
    frame.SetPen(Pen{MakeColor(255, 0, 0), 2, PenStyle::Clear});
    frame.hint = QCoreApplication::translate("Kinds", TextsOf(TExerciseKind(k)).hint);
  }
  sb_Cols.SetRange(5, 20);
  sb_Cols.SetPosition(10);
  sb_Cols.Widget().setFixedHeight(17);
  sb_wdh.SetRange(1, 40);
  sb_wdh.SetPosition(1);
  SetHints();
}

void TForm1::SetHints() {
  // The tooltips, in German for the translation tools (QT_TRANSLATE_NOOP), translated when set.
  const std::pair<Shape*, const char*> hints[] = {
      {&sh_Sound, QT_TRANSLATE_NOOP("Hints", "Sound ein/aus")},
      {&sh_Open, QT_TRANSLATE_NOOP("Hints", "Muster laden")},
      {&sh_Delete, QT_TRANSLATE_NOOP("Hints", "Von vorn beginnen")},
      {&sh_Printer, QT_TRANSLATE_NOOP("Hints", "Drucken")},
      {&sh_design, QT_TRANSLATE_NOOP("Hints", "Neues Muster entwerfen")},
      {&sh_Ende, QT_TRANSLATE_NOOP("Hints", "Programm beenden")},
      {&sh_AArt, QT_TRANSLATE_NOOP("Hints", "Wie zu malen ist")},
      {&sh_help, QT_TRANSLATE_NOOP("Hints", "Lösung zeigen")},
      {&sh_ENeu, QT_TRANSLATE_NOOP("Hints", "Neues Muster")},
      {&sh_ESave, QT_TRANSLATE_NOOP("Hints", "Muster speichern")},
      {&sh_EOpen, QT_TRANSLATE_NOOP("Hints", "Muster öffnen")},
      {&sh_Eprinter, QT_TRANSLATE_NOOP("Hints", "Entwurf drucken")},
      {&sh_EEsc, QT_TRANSLATE_NOOP("Hints", "Entwurf abbrechen")},
      {&sh_EFertig, QT_TRANSLATE_NOOP("Hints", "Entwurf fertig")},
      {&sh_malkasten, QT_TRANSLATE_NOOP("Hints", "Malfarbe wählen")},
      {&sh_LFarbe, QT_TRANSLATE_NOOP("Hints", "Malfarbe löschen")},
      {&sh_wFarben, QT_TRANSLATE_NOOP("Hints", "Weiter Malfarben")},
      {&sh_pipette, QT_TRANSLATE_NOOP("Hints", "Farbe aus Vorlage wählen")},
      {&sh_Vorlage, QT_TRANSLATE_NOOP("Hints", "Muster malen")},
      {&sh_SGemalt, QT_TRANSLATE_NOOP("Hints", "Muster nachmalen")},
  };
  // The strings are only marked in the array; the lookup here must use the same "Hints" context as
  // the marking, or the translations are not found.
  for (const auto& [shape, hint] : hints) shape->hint = QCoreApplication::translate("Hints", hint);
  sh_Vorlage.showHint = false;

  // Order of adding is the order on screen: the last added lies on top.
  for (Shape* shape :
       {&sh_Vorlage, &sh_SGemalt, &sh_malkasten, &sh_LFarbe,   &sh_wFarben, &sh_pipette, &sh_Sound,
        &sh_Open,    &sh_Delete,  &sh_Printer,   &sh_design,   &sh_Ende,    &sh_AArt,    &sh_help,
        &sh_ENeu,    &sh_ESave,   &sh_EOpen,     &sh_Eprinter, &sh_EEsc,    &sh_EFertig})
    Form.AddShape(*shape);
  // The kind frames are added after every other shape, so they lie above all of them.
  for (int k = 1; k <= 6; ++k) Form.AddShape(KindFrame(k));
}

void TForm1::RequestEnd() {
  // A second request does nothing, so the quit is queued at most once.
  if (s.EndRequested) return;
  s.EndRequested = true;
  // A zero-delay single shot runs the quit only when control returns to the message loop, so the
  // current handler finishes first; without a quit function only the flag is set.
  if (quit_) QTimer::singleShot(0, quit_);
}

// Within the paint handler the window gets the whole buffer at the handler's end: a part copied
// or drawn onto it before would be overwritten.
void TForm1::CopyToWindow(const QRect& rect) {
  // With a 1024 by 768 screen, a rectangle of 0,0,1024,768 is copied here, while one of
  // 0,0,100,100 is skipped and reaches the window with the handler's final copy.
  if (Form.InPaintHandler() && !rect.contains(QRect(0, 0, s.Geo.W, s.Geo.H))) return;
  Form.CopyToWindow(ScreenBuffer, rect);
}

void TForm1::CopyAllToWindow() {
  CopyToWindow(QRect(0, 0, s.Geo.W, s.Geo.H));
}
