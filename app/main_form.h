#pragma once
// The main form: it owns the program's state, the off-screen bitmaps, the loaded pictures,
// the clickable shapes and the controls, and routes their events to the handlers.
#include <QImage>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "app/app_state.h"
#include "app/pattern_folder.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/form_widget.h"
#include "platform/printer.h"
#include "platform/shape.h"
#include "platform/timer.h"
#include "screen/icons.h"
#include "screen/tiled_background.h"

// What the form is created with: where the program lies, the screen, and the services that
// tests replace.
struct FormEnvironment {
  QString programFolder;   // the folder of the executable, ending with a separator
  QString userDataFolder;  // this user's data folder of the program, ending with a separator
  WritableTest writable = IsWritableFolder;
  int screenWidth = 0;
  int screenHeight = 0;
  Dialogs* dialogs = nullptr;
  Audio* audio = nullptr;
  std::function<std::unique_ptr<Printer>()> makePrinter;
  std::function<void()> quit;  // asks the message loop to end
  // The pictures, read beforehand; empty: the form reads them from the pictures folder.
  std::function<PictureSet()> takePictures;
};

class TForm1 {
 public:
  explicit TForm1(const FormEnvironment& env);
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  AppState s;

  FormWidget Form;
  TiledBackground BackgroundBitmap;  // drawn from its tile whenever a part is needed
  Canvas ScreenBuffer;
  PictureSet Pictures;

  // The main buttons of the bottom row; their Tag tells them apart.
  Shape sh_Sound{"sh_Sound", 1};
  Shape sh_Open{"sh_Open", 2};
  Shape sh_Delete{"sh_Delete", 3};
  Shape sh_Printer{"sh_Printer", 4};
  Shape sh_design{"sh_design", 5};
  Shape sh_Ende{"sh_Ende", 6};
  Shape sh_AArt{"sh_AArt", 7};
  Shape sh_help{"sh_help", 8};
  // The designer's and the chooser's buttons.
  Shape sh_ENeu{"sh_ENeu", 1};
  Shape sh_ESave{"sh_ESave", 2};
  Shape sh_EOpen{"sh_EOpen", 3};
  Shape sh_Eprinter{"sh_Eprinter", 4};
  Shape sh_EEsc{"sh_EEsc", 5};
  Shape sh_EFertig{"sh_EFertig", 6};
  // The paint box.
  Shape sh_malkasten{"sh_malkasten", 0};
  Shape sh_LFarbe{"sh_LFarbe", 0};
  Shape sh_wFarben{"sh_wFarben", 0};
  Shape sh_pipette{"sh_pipette", 0};
  // The two grids.
  Shape sh_Vorlage{"sh_Vorlage", 0};
  Shape sh_SGemalt{"sh_SGemalt", 0};
  // The six kind frames, Tag = the kind they choose.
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
  std::function<PictureSet()> takePictures;

  // Asks the application to end; takes effect when control returns to the message loop.
  void RequestEnd();
  bool EndRequested() const { return s.EndRequested; }

  // Erases a rectangle of the ScreenBuffer by drawing the background over it.
  void EraseFromBackground(const QRect& rect);
  void EraseAllFromBackground() { EraseFromBackground(BackgroundBitmap.Rect()); }

  // Copies a rectangle of the ScreenBuffer to the same place of the window.
  void CopyToWindow(const QRect& rect);
  void CopyAllToWindow();
  // Draws straight onto the window and repaints the rectangle that the drawing returns.
  void DrawOnWindow(const std::function<QRect(Canvas& window)>& draw);

  Shape& KindFrame(int kind) { return *sh_aa.at(static_cast<std::size_t>(kind)); }

 private:
  void WireEvents();
  std::function<void()> quit_;
};
