#include "accessible/form_accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "accessible/interfaces.h"
#include "form/main_form.h"

namespace {

// Qt's accessibility framework asks its factories for the interface of an object it meets, once
// for each class the object is made of, the most derived first, and the factory installed last
// first. The form's window is a plain QWidget to Qt's meta-objects; the window of a form that has a
// FormAccessibility, and its bars, get the interfaces of this layer.
QAccessibleInterface* FormInterfaceFactory(const QString& classname, QObject* object) {
  const bool bar = classname == QLatin1String("QScrollBar");
  if (!bar && classname != QLatin1String("QWidget")) return nullptr;
  QObject* form = bar ? object->parent() : object;
  if (!form) return nullptr;
  auto* access = form->findChild<FormAccessibility*>(QString(), Qt::FindDirectChildrenOnly);
  return access ? access->MakeInterface(object) : nullptr;
}

void Send(QAccessibleInterface* iface, QAccessible::Event type) {
  if (!iface) return;
  QAccessibleEvent event(iface, type);
  QAccessible::updateAccessibility(&event);
}

bool Contains(const std::vector<FormObject>& objects, FormObject object) {
  return std::find(objects.begin(), objects.end(), object) != objects.end();
}

}  // namespace

// What assistive technology was told last: what it knows of the screen.
struct FormAccessibility::Heard {
  std::vector<FormObject> shown;
  std::vector<ObjectFacts> facts;  // of each object shown
  struct Grid {
    FormObject object;
    GridSize size;
    std::vector<std::uint64_t> looks;
  };
  std::vector<Grid> grids;  // of the grids shown
  std::optional<FramedObject> framed;
  bool formFocused = false;  // the form, not a control over it, holds the keyboard
};

FormAccessibility::FormAccessibility(TForm1& f, PressHandler press)
    : f_(f), press_(std::move(press)) {
  QAccessible::installFactory(FormInterfaceFactory);
  // The real controls speak for themselves; they are named here.
  f_.FileListBox1.SetAccessibleName(QCoreApplication::translate("Accessible", "Muster"),
                                    QCoreApplication::translate("Accessible", "Wähle ein Muster"));
  f_.sb_Cols.Widget().setAccessibleName(
      QCoreApplication::translate("Accessible", "Größe des Musters"));
  f_.sb_Cols.Widget().setAccessibleDescription(
      QCoreApplication::translate("Accessible", "Zahl der Zeilen und Spalten"));
  f_.sb_wdh.Widget().setAccessibleName(
      QCoreApplication::translate("Accessible", "Wiederholen ab Spalte"));
  f_.sb_wdh.Widget().setAccessibleDescription(
      QCoreApplication::translate("Accessible", "Das Muster beginnt ab dieser Spalte von vorn"));
  // Qt made interfaces for the window and the bars as soon as anything was said of them (a bar's
  // value set, for one); they are let go, and the factory makes this layer's in their place.
  DropInterface(&f_.Form);
  DropInterface(&f_.sb_Cols.Widget());
  DropInterface(&f_.sb_wdh.Widget());
  setParent(&f_.Form);
  f_.Form.installEventFilter(this);
}

FormAccessibility::~FormAccessibility() {
  f_.Form.removeEventFilter(this);
  setParent(nullptr);
  for (unsigned id : ids_)
    if (id) QAccessible::deleteAccessibleInterface(id);
  DropInterface(&f_.Form);
  DropInterface(&f_.sb_Cols.Widget());
  DropInterface(&f_.sb_wdh.Widget());
}

void FormAccessibility::DropInterface(QObject* object) {
  if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

QAccessibleInterface* FormAccessibility::MakeInterface(QObject* object) {
  if (object == &f_.Form) return new FormInterface(&f_.Form, this);
  if (object == &f_.sb_Cols.Widget())
    return new BarInterface(&f_.sb_Cols.Widget(), f_.sb_Cols.Widget().accessibleName(), 0);
  if (object == &f_.sb_wdh.Widget())
    return new BarInterface(&f_.sb_wdh.Widget(), f_.sb_wdh.Widget().accessibleName(), 1);
  return nullptr;
}

QAccessibleInterface* FormAccessibility::InterfaceOf(FormObject object) {
  switch (object) {
    case FormObject::FileList:
      // Asking the list for its widget sets it up: the list is asked only once it is shown.
      if (!f_.FileListBox1.Visible()) return nullptr;
      return QAccessible::queryAccessibleInterface(&f_.FileListBox1.Widget());
    case FormObject::SizeBar:
      return QAccessible::queryAccessibleInterface(&f_.sb_Cols.Widget());
    case FormObject::RepeatBar:
      return QAccessible::queryAccessibleInterface(&f_.sb_wdh.Widget());
    default:
      break;
  }
  unsigned& id = ids_[static_cast<std::size_t>(object)];
  if (id) return QAccessible::accessibleInterface(id);
  QAccessibleInterface* made = nullptr;
  switch (KindOfObject(object)) {
    case ObjectKind::Grid:
      made = new GridInterface(*this, object);
      break;
    case ObjectKind::Readout:
      made = new ReadoutInterface(*this, object);
      break;
    default:
      made = new ObjectInterface(*this, object);
      break;
  }
  id = QAccessible::registerAccessibleInterface(made);
  return made;
}

QAccessibleInterface* FormAccessibility::InterfaceShown(FormObject object,
                                                        std::optional<TCellCursor> cell) {
  if (!IsShown(f_, object)) return nullptr;
  QAccessibleInterface* iface = InterfaceOf(object);
  if (iface && cell && KindOfObject(object) == ObjectKind::Grid)
    return static_cast<GridInterface*>(static_cast<ObjectInterface*>(iface))
        ->cellAt(cell->r, cell->c);
  return iface;
}

void FormAccessibility::Press(FormObject object, TCellCursor cell) {
  QTimer::singleShot(0, this, [this, object, cell] {
    const ObjectKind kind = KindOfObject(object);
    if (kind != ObjectKind::Button && kind != ObjectKind::Grid) return;
    if (!IsShown(f_, object)) return;
    if (kind == ObjectKind::Grid) {
      const GridSize size = GridSizeOf(f_, object);
      if (cell.c < 0 || cell.r < 0 || cell.c >= size.columns || cell.r >= size.rows) return;
    }
    if (press_) press_(object, cell);
  });
}

bool FormAccessibility::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &f_.Form && event->type() == QEvent::Paint) Announce();
  return QObject::eventFilter(watched, event);
}

FormAccessibility::Heard FormAccessibility::Listen() {
  Heard heard;
  heard.shown = ShownObjects(f_);
  for (FormObject object : heard.shown) {
    heard.facts.push_back(FactsOf(f_, object));
    if (KindOfObject(object) == ObjectKind::Grid)
      heard.grids.push_back({object, GridSizeOf(f_, object), CellLooks(f_, object)});
  }
  heard.framed = Framed(f_);
  heard.formFocused = QApplication::focusWidget() == &f_.Form;
  return heard;
}

void FormAccessibility::Tell(const Heard& before, const Heard& now) {
  // A new screen: what went and what came; the list and the bars, real controls, tell of
  // themselves when they are hidden or shown.
  for (FormObject object : before.shown)
    if (!Contains(now.shown, object) && KindOfObject(object) != ObjectKind::Control)
      Send(InterfaceOf(object), QAccessible::ObjectHide);
  for (std::size_t i = 0; i < now.shown.size(); ++i) {
    const FormObject object = now.shown[i];
    if (Contains(before.shown, object) || KindOfObject(object) == ObjectKind::Control) continue;
    QAccessibleInterface* iface = InterfaceOf(object);
    Send(iface, QAccessible::ObjectShow);
    // A status line that comes with a sentence is read like one whose sentence changed.
    if (object == FormObject::StatusLine) {
      QAccessibleTextInsertEvent inserted(iface, 0, now.facts[i].name);
      QAccessible::updateAccessibility(&inserted);
    }
  }
  if (now.shown != before.shown)
    Send(QAccessible::queryAccessibleInterface(&f_.Form), QAccessible::ObjectReorder);

  // What stayed and changed its name, its description or whether it is checked.
  for (std::size_t i = 0; i < now.shown.size(); ++i) {
    const FormObject object = now.shown[i];
    const auto was = std::find(before.shown.begin(), before.shown.end(), object);
    if (was == before.shown.end() || KindOfObject(object) == ObjectKind::Control) continue;
    const ObjectFacts& old = before.facts[static_cast<std::size_t>(was - before.shown.begin())];
    const ObjectFacts& facts = now.facts[i];
    QAccessibleInterface* iface = InterfaceOf(object);
    if (facts.name != old.name) {
      Send(iface, QAccessible::NameChanged);
      if (KindOfObject(object) == ObjectKind::Readout) {
        QAccessibleTextUpdateEvent update(iface, 0, old.name, facts.name);
        QAccessible::updateAccessibility(&update);
      }
    }
    if (facts.description != old.description) Send(iface, QAccessible::DescriptionChanged);
    if (facts.checked != old.checked) {
      QAccessible::State changed;
      changed.checked = true;
      QAccessibleStateChangeEvent event(iface, changed);
      QAccessible::updateAccessibility(&event);
    }
  }

  // The cells of a grid that stayed: a grid of another size has other cells; in one of the same
  // size each cell that looks different has a new name or is selected or no longer.
  for (const Heard::Grid& grid : now.grids) {
    const auto was =
        std::find_if(before.grids.begin(), before.grids.end(),
                     [&grid](const Heard::Grid& g) { return g.object == grid.object; });
    if (was == before.grids.end()) continue;
    auto* table =
        static_cast<GridInterface*>(static_cast<ObjectInterface*>(InterfaceOf(grid.object)));
    if (was->size.columns != grid.size.columns || was->size.rows != grid.size.rows) {
      Send(table, QAccessible::ObjectReorder);
      continue;
    }
    for (std::size_t i = 0; i < grid.looks.size(); ++i) {
      const std::uint64_t look = grid.looks[i], old = was->looks[i];
      if (look == old) continue;
      const int columns = std::max(grid.size.columns, 1);
      CellInterface* cell =
          table->Cell({static_cast<int>(i) % columns, static_cast<int>(i) / columns});
      constexpr std::uint64_t kSelected = std::uint64_t{1} << 63;
      if ((look & ~kSelected) != (old & ~kSelected)) Send(cell, QAccessible::NameChanged);
      if ((look & kSelected) != (old & kSelected))
        Send(cell, look & kSelected ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
    }
  }

  // The keyboard's frame moved, or came back to the form from a control or a dialog. The list and
  // the bars tell Qt's own focus events.
  if (now.framed && KindOfObject(now.framed->object) != ObjectKind::Control &&
      (now.framed != before.framed || (now.formFocused && !before.formFocused)))
    Send(InterfaceShown(now.framed->object, now.framed->cell), QAccessible::Focus);
}

void FormAccessibility::Announce() {
  // Qt keeps the list's entries for assistive technology as they were listed while the chooser
  // was open: they go with the chooser, and the next one is read afresh.
  const bool listShown = f_.FileListBox1.Visible();
  if (listShown_ && !listShown) DropInterface(&f_.FileListBox1.Widget());
  listShown_ = listShown;
  // Nothing is told while no one listens; whoever comes later asks for the screen as it is.
  if (!QAccessible::isActive()) {
    heard_.reset();
    return;
  }
  Heard now = Listen();
  if (heard_) {
    Tell(*heard_, now);
  } else {
    // Whoever just began to listen asks for the screen itself; only where the frame stands is told.
    Heard before = now;
    before.framed.reset();
    Tell(before, now);
  }
  heard_ = std::make_unique<Heard>(std::move(now));
}
