#pragma once
// The main form: it owns the program's state, the off-screen bitmaps, the loaded pictures,
// the clickable shapes and the controls. Which handler each shape's events reach is wired in
// one place above every subsystem (app/main_window.cpp).
#include <QImage>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "form/app_state.h"
#include "form/pictures.h"
#include "platform/account.h"
#include "platform/audio.h"
#include "platform/background_writer.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/folder_access.h"
#include "platform/form_widget.h"
#include "platform/printer.h"
#include "platform/results_files.h"
#include "platform/shape.h"
#include "platform/tiled_background.h"
#include "platform/timer.h"
#include "platform/wait.h"

// The Tags of the main buttons and of the designer's buttons.
enum class MainButton { Sound = 1, Open, Delete, Printer, Design, End, Kind, Help };
enum class DesignerButton { New = 1, Save, Open, Print, Cancel, Done };

constexpr int Tag(MainButton b) {
  return static_cast<int>(b);
}
constexpr int Tag(DesignerButton b) {
  return static_cast<int>(b);
}

// What the form is created with: where the program lies, the screen, and the services that
// tests replace.
struct FormEnvironment {
  QString programFolder;   // the folder of the executable, ending with a separator
  QString userDataFolder;  // this user's data folder of the program, ending with a separator
  WritableTest writable = IsWritableFolder;
  // The class pattern folder that the school's configuration names; empty: none.
  QString classFolder;
  FolderListing listFolder = ListOrdinaryFiles;
  FolderLook lookAtFolder = LookAtFolder;
  // Writes a pattern file as the pattern files are written; tests put a slow one in its place.
  // Empty: the usual writing.
  std::function<bool(const QString& path, const TPatternRecord& pattern)> writePattern;
  Patience patience;  // how long a slow pattern folder is waited for
  int screenWidth = 0;
  int screenHeight = 0;
  Dialogs* dialogs = nullptr;
  Audio* audio = nullptr;
  std::function<std::unique_ptr<Printer>()> makePrinter;
  std::function<void()> quit;  // asks the message loop to end
  // The pictures, read beforehand; empty: the form reads them from the pictures folder.
  std::function<PictureSet()> takePictures;
  // On a scaled screen, the pictures drawn beforehand at its ratio; empty, or drawn at another
  // ratio: the form draws them.
  std::function<PictureSet()> takeScaledPictures;
  bool colourMarks = false;  // start with the colours' marks shown
  // What the school decides, and whether the user is one of its teachers.
  TSchoolRules school;
  bool teacher = true;
  // The results folder that the school's configuration names; empty: nothing is recorded.
  QString resultsFolder;
  AccountIdentity account;
  // Appends a line to a results file; tests put a slow or a failing one in its place.
  std::function<bool(const QString& folder, const QString& file, const std::string& line)>
      appendResult = AppendResultLine;
};

class TForm1 {
 public:
  // Makes the form with its shapes and controls, unwired and not yet started.
  explicit TForm1(const FormEnvironment& env);
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  AppState s;

  FormWidget Form;
  TiledBackground BackgroundBitmap;  // drawn from its tile whenever a part is needed
  Canvas ScreenBuffer;
  PictureSet Pictures;

  // The main buttons of the bottom row; their Tag is their MainButton.
  Shape sh_Sound{"sh_Sound", Tag(MainButton::Sound)};        // sound on and off
  Shape sh_Open{"sh_Open", Tag(MainButton::Open)};           // "Öffnen": into the chooser
  Shape sh_Delete{"sh_Delete", Tag(MainButton::Delete)};     // "Abbrechen" / "Noch einmal"
  Shape sh_Printer{"sh_Printer", Tag(MainButton::Printer)};  // prints the finished sheet
  Shape sh_design{"sh_design", Tag(MainButton::Design)};     // "Entwerfen": into the designer
  Shape sh_Ende{"sh_Ende", Tag(MainButton::End)};            // "Ende": asks, then ends
  Shape sh_AArt{"sh_AArt", Tag(MainButton::Kind)};  // the current kind's picture: next kind
  Shape sh_help{"sh_help", Tag(MainButton::Help)};  // shows and hides the solution
  // The designer's buttons; the chooser and the kind step use its last two as well. Their Tag
  // is their DesignerButton.
  Shape sh_ENeu{"sh_ENeu", Tag(DesignerButton::New)};            // a new, empty design
  Shape sh_ESave{"sh_ESave", Tag(DesignerButton::Save)};         // saves the design
  Shape sh_EOpen{"sh_EOpen", Tag(DesignerButton::Open)};         // opens a pattern file
  Shape sh_Eprinter{"sh_Eprinter", Tag(DesignerButton::Print)};  // prints the design
  Shape sh_EEsc{"sh_EEsc", Tag(DesignerButton::Cancel)};         // "Abbruch"
  Shape sh_EFertig{"sh_EFertig", Tag(DesignerButton::Done)};     // "Fertig"
  // The designer's paint box.
  Shape sh_malkasten{"sh_malkasten", 0};  // the 36 swatches: a click takes one as paint colour
  Shape sh_LFarbe{"sh_LFarbe", 0};        // the crossed box: paints cells empty
  Shape sh_wFarben{"sh_wFarben", 0};      // the colour dialog's icon: more colours
  Shape sh_pipette{"sh_pipette", 0};      // arms the pipette: the next template cell's colour
  // The two grids.
  Shape sh_Vorlage{"sh_Vorlage", 0};  // the template: colours are taken there, or drawn
  Shape sh_SGemalt{"sh_SGemalt", 0};  // the painting grid, where the child paints
  // The six kind frames of the kind step and the designer's kind panel, Tag = their kind.
  std::array<std::unique_ptr<Shape>, 7> sh_aa;  // index 1..6

  FileList FileListBox1;
  ScrollBar sb_Cols;
  ScrollBar sb_wdh;
  Timer Timer1;
  FileDialogState OpenDialog1;
  FileDialogState SaveDialog1;

  Dialogs& dialogs;
  Audio& audio;
  std::function<std::unique_ptr<Printer>()> makePrinter;
  WritableTest writable;
  FolderListing listFolder;
  FolderLook lookAtFolder;
  std::function<bool(const QString& path, const TPatternRecord& pattern)> writePattern;
  Patience patience;
  std::function<PictureSet()> takePictures;
  std::function<PictureSet()> takeScaledPictures;
  std::function<bool(const QString& folder, const QString& file, const std::string& line)>
      appendResult;
  // Takes the results' lines off the window's thread; none where nothing is recorded.
  std::unique_ptr<BackgroundWriter> Results;
  // Keeps an unsaved design in the recovery file, off the window's thread; looked at every second.
  std::unique_ptr<BackgroundWriter> Recovery;
  Timer RecoveryTimer;

  // Asks the application to end; takes effect when control returns to the message loop.
  void RequestEnd();
  bool EndRequested() const { return s.EndRequested; }

  // What the screens are drawn from besides the state.
  ScreenArt Art() const { return {BackgroundBitmap, Pictures}; }

  // Copies a rectangle of the ScreenBuffer to the same place of the window.
  void CopyToWindow(const QRect& rect);
  void CopyAllToWindow();

  Shape& KindFrame(int kind) { return *sh_aa.at(static_cast<std::size_t>(kind)); }

 private:
  // The shapes' tooltips, and the shapes added to the window in their order on screen.
  void SetHints();
  std::function<void()> quit_;
};
