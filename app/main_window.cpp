/*
 * Creates the main form, ties each shape, timer, list, scroll bar and window event to its free
 * handler function, and then runs the start-up sequence. Wiring must come before FormCreate so
 * that start-up's events reach their handlers. Every handler holds a reference to the form, so the
 * form must outlive its own shapes and controls. A separate accessibility object routes presses of
 * form objects to PressFormObject, just as clicks do.
 */
#include "app/main_window.h"

#include "accessible/form_accessibility.h"
#include "app/accessible_press.h"
#include "app/main_buttons.h"
#include "app/shape_handlers.h"
#include "app/startup.h"
#include "designer/design_recovery.h"
#include "screen/counters.h"
#include "screen/show.h"

namespace {

// The one place where shapes and controls meet their handlers.
void WireEvents(TForm1& f) {
  // All eight main buttons share this lambda, and sh_EndeMouseUp tells them apart by the sender's
  // Tag.
  auto mainButton = [&f](Shape& sender, MouseButton, int, int) { sh_EndeMouseUp(f, sender); };
  for (Shape* shape : {&f.sh_Sound, &f.sh_Open, &f.sh_Delete, &f.sh_Printer, &f.sh_design,
                       &f.sh_Ende, &f.sh_AArt, &f.sh_help})
    shape->onMouseUp = mainButton;
  auto designerButton = [&f](Shape& sender, MouseButton, int, int) {
    sh_EFertigMouseUp(f, sender);
  };
  for (Shape* shape :
       {&f.sh_ENeu, &f.sh_ESave, &f.sh_EOpen, &f.sh_Eprinter, &f.sh_EEsc, &f.sh_EFertig})
    shape->onMouseUp = designerButton;
  for (int k = 1; k <= 6; ++k)
    f.KindFrame(k).onMouseUp = [&f](Shape& sender, MouseButton, int, int) {
      sh_aa1MouseUp(f, sender);
    };

  f.sh_SGemalt.onMouseDown = [&f](Shape&, MouseButton b, int x, int y) {
    sh_SGemaltMouseDown(f, b, x, y);
  };
  f.sh_SGemalt.onMouseMove = [&f](Shape&, MouseButton, int x, int y) {
    sh_SGemaltMouseMove(f, x, y);
  };
  f.sh_SGemalt.onMouseUp = [&f](Shape&, MouseButton, int, int) { sh_SGemaltMouseUp(f); };
  f.sh_Vorlage.onMouseDown = [&f](Shape&, MouseButton b, int x, int y) {
    sh_VorlageMouseDown(f, b, x, y);
  };
  f.sh_Vorlage.onMouseMove = [&f](Shape&, MouseButton, int x, int y) {
    sh_VorlageMouseMove(f, x, y);
  };
  f.sh_Vorlage.onMouseUp = [&f](Shape&, MouseButton, int, int) { sh_VorlageMouseUp(f); };
  f.sh_malkasten.onMouseUp = [&f](Shape&, MouseButton, int x, int y) {
    sh_malkastenMouseUp(f, x, y);
  };
  f.sh_LFarbe.onMouseUp = [&f](Shape&, MouseButton, int, int) { sh_LFarbeMouseUp(f); };
  f.sh_wFarben.onMouseUp = [&f](Shape&, MouseButton, int, int) { sh_wFarbenMouseUp(f); };
  f.sh_pipette.onMouseUp = [&f](Shape&, MouseButton, int, int) { sh_pipetteMouseUp(f); };

  f.Timer1.onTick = [&f] { Timer1Timer(f); };
  // Each tick of the recovery timer brings the recovery copy of the design up to date.
  f.RecoveryTimer.onTick = [&f] { KeepRecoveryUpToDate(f); };
  f.FileListBox1.onChange = [&f] { FileListBox1Change(f); };
  f.FileListBox1.onDoubleClick = [&f] { FileListBox1DblClick(f); };
  f.sb_Cols.onChange = [&f] { sb_ColsChange(f); };
  f.sb_wdh.onChange = [&f] { sb_wdhChange(f); };
  // The handler's boolean tells the window whether the key was used.
  f.Form.onKey = [&f](int key, Qt::KeyboardModifiers modifiers) {
    return FormKeyDown(f, key, modifiers);
  };
  f.Form.onPointerPress = [&f] { FormPointerPress(f); };
  f.Form.onFormPaint = [&f] { FormPaint(f); };
  // While a child paints, the counters' next numbers are made ready between her presses.
  f.Form.onPictureSent = [&f] {
    // The counters' next numbers are prepared only in painting mode. In every other mode the
    // signal is ignored.
    if (f.s.AppMode == msPainting) PrepareNextCounts(f.ScreenBuffer, f.s);
  };
  f.Form.onCloseRequest = [&f] { return FormCloseQuery(f); };
}

}  // namespace

std::unique_ptr<TForm1> CreateMainForm(const FormEnvironment& env) {
  // The order is construct, wire, then start up. The returned form may already have asked to end.
  auto form = std::make_unique<TForm1>(env);
  WireEvents(*form);
  FormCreate(*form);
  return form;
}

std::unique_ptr<FormAccessibility> MakeFormAccessible(TForm1& f) {
  // The lambda keeps a reference to f, which is why the accessibility object must be destroyed
  // first.
  return std::make_unique<FormAccessibility>(
      f, [&f](FormObject object, TCellCursor at) { PressFormObject(f, object, at); });
}
