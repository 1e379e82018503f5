#pragma once
// The form on the desktop's accessibility bus (AT-SPI on Linux, which Qt serves): every object of
// the screen shown (form_objects.h) with its name, role, state and place, pressed as a click
// presses it; the keyboard's frame as the accessible focus; and what changed on the screen, told
// when the window shows it.
#include <QObject>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "accessible/form_objects.h"

class QAccessibleInterface;
class TForm1;

class FormAccessibility : public QObject {
  Q_OBJECT

 public:
  // What a press of an object does: the operation a click on it calls; on a grid, on the cell.
  using PressHandler = std::function<void(FormObject object, TCellCursor cell)>;

  // The form's window, its objects and its bars answer Qt's accessibility framework through the
  // interfaces of this layer from now on; any Qt made for them before are let go. It must go
  // before the form does.
  FormAccessibility(TForm1& f, PressHandler press);
  ~FormAccessibility() override;

  TForm1& Form() const { return f_; }

  // The interface of an object, made once and kept while this lives; for the list and the bars,
  // the control's own (only while it is shown, for the list).
  QAccessibleInterface* InterfaceOf(FormObject object);
  // The interface of an object shown, or of the cell of a grid shown: none for one not shown.
  QAccessibleInterface* InterfaceShown(FormObject object, std::optional<TCellCursor> cell = {});

  // Presses an object, or a cell of a grid, as a click presses it: from the event loop, so that
  // whoever asked has the answer first and a question the press asks does not hold it up; and
  // only if the object is shown then.
  void Press(FormObject object, TCellCursor cell = {});

  // Tells assistive technology what changed since it was told last: the objects that came and
  // went with a new screen, new names (a refused press's explanation in the status line, a
  // counter, a cell painted), states, and where the keyboard's frame went. Runs whenever the
  // window paints, the moment the screen shows the change; nothing while no assistive technology
  // listens.
  void Announce();

  // Made by the accessibility framework's factory, for the form's window and its bars.
  QAccessibleInterface* MakeInterface(QObject* object);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Heard;
  Heard Listen();
  void Tell(const Heard& before, const Heard& now);
  void DropInterface(QObject* object);

  TForm1& f_;
  PressHandler press_;
  std::array<unsigned, kFormObjectCount> ids_{};  // QAccessible::Id of each object made, or 0
  bool listShown_ = false;  // the chooser's list, when the window was last painted
  std::unique_ptr<Heard> heard_;
};
