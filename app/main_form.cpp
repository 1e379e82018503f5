/*
 * Builds the main window's model: each clickable shape gets its hint, its place in the drawing
 * order and its mouse handler, and the scroll bars and list get their ranges and change handlers.
 * The constructor copies folders and screen size from the environment into the shared AppState,
 * creates the six kind frames, wires every event and only then runs the start-up sequence, so
 * start-up can already raise events. Drawing goes through the off-screen ScreenBuffer: parts are
 * erased from the tiled background, drawn, then copied to the window. Inside the paint handler,
 * partial copies and direct drawing are skipped.
 */
#include "app/main_form.h"

#include <QScrollBar>
#include <QTimer>

#include "app/main_buttons.h"
#include "app/startup.h"
#include "designer/blank_template.h"
#include "designer/designer_buttons.h"
#include "designer/repeat_screen.h"
#include "exercise/paint_box.h"
#include "exercise/painting.h"
#include "pattern/chooser.h"
#include "pattern/kind_step.h"
#include "screen/composition.h"

namespace {

// Indexed by kind number, so entry k is the hint of kind frame k; entry 0 has no frame.
const char* const kKindHints[7] = {"",
                                   "Muster nachmalen",
                                   "Muster spiegeln",
                                   "Muster weitermalen",
                                   "Muster stürzen",
                                   "Nach rechts kippen",
                                   "Nach links kippen"};

}  // namespace

TForm1::TForm1(const FormEnvironment& env)
    : FileListBox1(Form),
      sb_Cols(Form),
      sb_wdh(Form),
      dialogs(*env.dialogs),
      audio(*env.audio),
      makePrinter(env.makePrinter),
      writable(env.writable),
      takePictures(env.takePictures),
      quit_(env.quit) {
  s.ProgramFolder = env.programFolder;
  s.UserDataFolder = env.userDataFolder;
  s.Geo.W = env.screenWidth;
  s.Geo.H = env.screenHeight;
  // Frames are named sh_aa1 to sh_aa6, and their Tag is the kind they choose, which the mouse
  // handler reads back.
  for (int k = 1; k <= 6; ++k) {
    sh_aa[static_cast<std::size_t>(k)] =
        std::make_unique<Shape>(QStringLiteral("sh_aa%1").arg(k), k);
    Shape& frame = KindFrame(k);
    frame.SetBounds(0, 0, 92, 74);
    // All six share the same size and a clear-styled red pen of width 2.
    frame.SetPen(Pen{MakeColor(255, 0, 0), 2, PenStyle::Clear});
    frame.hint = QString::fromUtf8(kKindHints[k]);
  }
  // The column bar runs from 5 to 20 and starts at 10; the repeat bar runs from 1 to 40 and starts
  // at 1.
  sb_Cols.SetRange(5, 20);
  sb_Cols.SetPosition(10);
  sb_Cols.Widget().setFixedHeight(17);
  sb_wdh.SetRange(1, 40);
  sb_wdh.SetPosition(1);
  // Handlers must be attached before FormCreate, or events raised during start-up would find no
  // handler.
  WireEvents();
  FormCreate(*this);
}

void TForm1::WireEvents() {
  const std::pair<Shape*, const char*> hints[] = {
      {&sh_Sound, "Sound ein/aus"},
      {&sh_Open, "Muster laden"},
      {&sh_Delete, "Von vorn beginnen"},
      {&sh_Printer, "Drucken"},
      {&sh_design, "Neues Muster entwerfen"},
      {&sh_Ende, "Programm beenden"},
      {&sh_AArt, "Wie zu malen ist"},
      {&sh_help, "Lösung zeigen"},
      {&sh_ENeu, "Neues Muster"},
      {&sh_ESave, "Muster speichern"},
      {&sh_EOpen, "Muster öffnen"},
      {&sh_Eprinter, "Entwurf drucken"},
      {&sh_EEsc, "Entwurf abbrechen"},
      {&sh_EFertig, "Entwurf fertig"},
      {&sh_malkasten, "Malfarbe wählen"},
      {&sh_LFarbe, "Malfarbe löschen"},
      {&sh_wFarben, "Weiter Malfarben"},
      {&sh_pipette, "Farbe aus Vorlage wählen"},
      {&sh_Vorlage, "Muster malen"},
      {&sh_SGemalt, "Muster nachmalen"},
  };
  // Read as UTF-8 because several hints contain umlauts.
  for (const auto& [shape, hint] : hints) shape->hint = QString::fromUtf8(hint);
  sh_Vorlage.showHint = false;

  // Order of adding is the order on screen: the last added lies on top.
  for (Shape* shape :
       {&sh_Vorlage, &sh_SGemalt, &sh_malkasten, &sh_LFarbe,   &sh_wFarben, &sh_pipette, &sh_Sound,
        &sh_Open,    &sh_Delete,  &sh_Printer,   &sh_design,   &sh_Ende,    &sh_AArt,    &sh_help,
        &sh_ENeu,    &sh_ESave,   &sh_EOpen,     &sh_Eprinter, &sh_EEsc,    &sh_EFertig})
    Form.AddShape(*shape);
  // Added last, so the kind frames lie above every other shape.
  for (int k = 1; k <= 6; ++k) Form.AddShape(KindFrame(k));

  // One handler serves all eight main buttons: the sender's Tag (1 to 8) tells sh_EndeMouseUp
  // which button was pressed.
  auto mainButton = [this](Shape& sender, MouseButton, int, int) { sh_EndeMouseUp(*this, sender); };
  for (Shape* shape :
       {&sh_Sound, &sh_Open, &sh_Delete, &sh_Printer, &sh_design, &sh_Ende, &sh_AArt, &sh_help})
    shape->onMouseUp = mainButton;
  // The designer's six buttons share one handler in the same way, with Tags 1 to 6.
  auto designerButton = [this](Shape& sender, MouseButton, int, int) {
    sh_EFertigMouseUp(*this, sender);
  };
  for (Shape* shape : {&sh_ENeu, &sh_ESave, &sh_EOpen, &sh_Eprinter, &sh_EEsc, &sh_EFertig})
    shape->onMouseUp = designerButton;
  for (int k = 1; k <= 6; ++k)
    KindFrame(k).onMouseUp = [this](Shape& sender, MouseButton, int, int) {
      sh_aa1MouseUp(*this, sender);
    };

  sh_SGemalt.onMouseDown = [this](Shape&, MouseButton b, int x, int y) {
    sh_SGemaltMouseDown(*this, b, x, y);
  };
  sh_SGemalt.onMouseMove = [this](Shape&, MouseButton, int x, int y) {
    sh_SGemaltMouseMove(*this, x, y);
  };
  sh_SGemalt.onMouseUp = [this](Shape&, MouseButton, int, int) { sh_SGemaltMouseUp(*this); };
  sh_Vorlage.onMouseDown = [this](Shape&, MouseButton b, int x, int y) {
    sh_VorlageMouseDown(*this, b, x, y);
  };
  sh_Vorlage.onMouseMove = [this](Shape&, MouseButton, int x, int y) {
    sh_VorlageMouseMove(*this, x, y);
  };
  sh_Vorlage.onMouseUp = [this](Shape&, MouseButton, int, int) { sh_VorlageMouseUp(*this); };
  sh_malkasten.onMouseUp = [this](Shape&, MouseButton, int x, int y) {
    sh_malkastenMouseUp(*this, x, y);
  };
  sh_LFarbe.onMouseUp = [this](Shape&, MouseButton, int, int) { sh_LFarbeMouseUp(*this); };
  sh_wFarben.onMouseUp = [this](Shape&, MouseButton, int, int) { sh_wFarbenMouseUp(*this); };
  sh_pipette.onMouseUp = [this](Shape&, MouseButton, int, int) { sh_pipetteMouseUp(*this); };

  Timer1.onTick = [this] { Timer1Timer(*this); };
  FileListBox1.onChange = [this] { PreviewSelectedPattern(*this); };
  // A double click acts as a press on sh_EFertig, whose handler decides by the current mode what
  // Done means.
  FileListBox1.onDoubleClick = [this] { sh_EFertigMouseUp(*this, sh_EFertig); };
  sb_Cols.onChange = [this] { sb_ColsChange(*this); };
  sb_wdh.onChange = [this] { sb_wdhChange(*this); };
  Form.onFormPaint = [this] { FormPaint(*this); };
  // The answer is passed back to the window: true lets it close.
  Form.onCloseRequest = [this] { return FormCloseQuery(*this); };
}

void TForm1::RequestEnd() {
  // Repeated requests are ignored, so the quit call is posted at most once.
  if (s.EndRequested) return;
  s.EndRequested = true;
  // A zero-delay single shot runs quit only after the current handler returns to the loop. Without
  // a quit function, only the flag is set.
  if (quit_) QTimer::singleShot(0, quit_);
}

void TForm1::EraseFromBackground(const QRect& rect) {
  BackgroundBitmap.DrawOn(ScreenBuffer, rect);
}

// Within the paint handler the window gets the whole buffer at the handler's end: a part copied
// or drawn onto it before would be overwritten.
void TForm1::CopyToWindow(const QRect& rect) {
  // Example: on a 1024×768 screen, QRect(0,0,1024,768) is still copied while painting, but
  // QRect(10,10,50,50) is skipped.
  if (Form.InPaintHandler() && !rect.contains(QRect(0, 0, s.Geo.W, s.Geo.H))) return;
  Form.CopyToWindow(ScreenBuffer, rect);
}

void TForm1::DrawOnWindow(const std::function<QRect(Canvas& window)>& draw) {
  // Nothing is drawn from inside the paint handler. Outside it, the rectangle returned by draw is
  // reported so that part of the window is repainted.
  if (Form.InPaintHandler()) return;
  Form.WindowChanged(draw(Form.Window()));
}

void TForm1::CopyAllToWindow() {
  CopyToWindow(QRect(0, 0, s.Geo.W, s.Geo.H));
}
