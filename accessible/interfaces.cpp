/*
 * Answers Qt's accessibility queries for a form whose buttons, readouts and grids are drawn, not
 * made of widgets. FormInterface wraps the form widget and lists the shown objects as its
 * children, getting each one's interface from FormAccessibility. ObjectInterface and its
 * subclasses work out name, place and state from the form on every call, so the answers follow the
 * screen as it changes. GridInterface makes and registers one CellInterface per cell the first
 * time that cell is asked for, and deletes them when it is destroyed. Presses go to
 * FormAccessibility::Press, and BarInterface shows a scroll bar's value shifted by a fixed offset.
 */
#include "accessible/interfaces.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>

#include "accessible/form_accessibility.h"
#include "form/main_form.h"

namespace {

// Maps a form-local rectangle to screen coordinates; an empty one stays a null QRect, so an object
// with no size reports no place instead of a point near the form's corner.
QRect OnScreen(const QWidget& form, const QRect& rect) {
  if (rect.isEmpty()) return {};
  return QRect(form.mapToGlobal(rect.topLeft()), rect.size());
}

QString PressName() {
  // The press action's translated name, shared by objects and cells and looked up under the
  // "Accessible" context.
  return QCoreApplication::translate("Accessible", "Drücken");
}

}  // namespace

// ----------------------------------------------------------------------------------------------
// The form's window

FormInterface::FormInterface(QWidget* form, FormAccessibility* access)
    : QAccessibleWidget(form, QAccessible::Window), access_(access) {}

int FormInterface::childCount() const {
  // access_ is a QPointer, so once the FormAccessibility is destroyed it reads null and the window
  // reports no children instead of using a dead helper.
  return access_ ? static_cast<int>(ShownObjects(access_->Form()).size()) : 0;
}

QAccessibleInterface* FormInterface::child(int index) const {
  if (!access_ || index < 0) return nullptr;
  // The shown list is rebuilt on each call, so an index follows the current screen; the same index
  // may name another object after the screen changes.
  const std::vector<FormObject> shown = ShownObjects(access_->Form());
  if (index >= static_cast<int>(shown.size())) return nullptr;
  return access_->InterfaceOf(shown[static_cast<std::size_t>(index)]);
}

int FormInterface::indexOfChild(const QAccessibleInterface* child) const {
  if (!access_ || !child) return -1;
  const std::vector<FormObject> shown = ShownObjects(access_->Form());
  // Compares interface pointers, so an interface for an object that is not shown gives -1.
  for (std::size_t i = 0; i < shown.size(); ++i)
    if (access_->InterfaceOf(shown[i]) == child) return static_cast<int>(i);
  return -1;
}

QAccessibleInterface* FormInterface::childAt(int x, int y) const {
  if (!access_) return nullptr;
  const std::vector<FormObject> shown = ShownObjects(access_->Form());
  // The last one shown lies on top, as the shapes do.
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    // InterfaceOf may return null; those entries are skipped.
    QAccessibleInterface* object = access_->InterfaceOf(*it);
    if (object && object->rect().contains(x, y)) return object;
  }
  return nullptr;
}

QAccessibleInterface* FormInterface::focusChild() const {
  if (!access_) return nullptr;
  // Framed tells which object carries the keyboard frame and, for a grid, which cell; without a
  // frame nothing has the focus.
  const std::optional<FramedObject> framed = Framed(access_->Form());
  if (!framed) return nullptr;
  QAccessibleInterface* object = access_->InterfaceShown(framed->object, framed->cell);
  // A real control knows which of its items has the focus.
  if (object && KindOfObject(framed->object) == ObjectKind::Control)
    if (QAccessibleInterface* item = object->focusChild()) return item;
  // For other kinds, and for a control that names no focused item, the object itself is the focus
  // child.
  return object;
}

// ----------------------------------------------------------------------------------------------
// An object of the form

ObjectInterface::ObjectInterface(FormAccessibility& access, FormObject object)
    : access_(access), object_(object) {}

bool ObjectInterface::Shown() const {
  return IsShown(access_.Form(), object_);
}

QWindow* ObjectInterface::window() const {
  // The object has no QObject of its own, so its window comes from the form widget.
  return access_.Form().Form.windowHandle();
}

QAccessibleInterface* ObjectInterface::parent() const {
  // The parent is not stored; it is the interface Qt returns for the form widget.
  return QAccessible::queryAccessibleInterface(&access_.Form().Form);
}

// Plain objects are leaves; GridInterface overrides these four to expose its cells.
QAccessibleInterface* ObjectInterface::childAt(int, int) const {
  return nullptr;
}
QAccessibleInterface* ObjectInterface::child(int) const {
  return nullptr;
}
int ObjectInterface::childCount() const {
  return 0;
}
int ObjectInterface::indexOfChild(const QAccessibleInterface*) const {
  return -1;
}

QString ObjectInterface::text(QAccessible::Text t) const {
  // The facts are fetched again on every call, so name and description follow the form's state;
  // every other text kind is empty.
  const ObjectFacts facts = FactsOf(access_.Form(), object_);
  switch (t) {
    case QAccessible::Name:
      return facts.name;
    case QAccessible::Description:
      return facts.description;
    default:
      return {};
  }
}

QRect ObjectInterface::rect() const {
  // A hidden object reports an empty rectangle, so hit tests in childAt never find it.
  if (!Shown()) return {};
  return OnScreen(access_.Form().Form, FactsOf(access_.Form(), object_).rect);
}

QAccessible::Role ObjectInterface::role() const {
  // Only readouts are static text; every other kind reports as a button, and GridInterface
  // overrides this with Table.
  return KindOfObject(object_) == ObjectKind::Readout ? QAccessible::StaticText
                                                      : QAccessible::Button;
}

QAccessible::State ObjectInterface::state() const {
  QAccessible::State state;
  // A hidden object is only invisible, not focusable, so assistive tools pass over it.
  if (!Shown()) {
    state.invisible = true;
    return state;
  }
  // Readouts are read-only and take neither focus nor a check.
  if (KindOfObject(object_) == ObjectKind::Readout) {
    state.readOnly = true;
    return state;
  }
  const ObjectFacts facts = FactsOf(access_.Form(), object_);
  state.focusable = true;
  state.checkable = facts.checkable;
  state.checked = facts.checked;
  const std::optional<FramedObject> framed = Framed(access_.Form());
  // Focused only while the keyboard frame stands on this very object.
  state.focused = framed && framed->object == object_;
  return state;
}

void* ObjectInterface::interface_cast(QAccessible::InterfaceType type) {
  // Subclasses replace this without falling back to it, so a readout or a grid offers no action
  // interface.
  if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
  return nullptr;
}

QStringList ObjectInterface::actionNames() const {
  // A hidden object lists no action, so tools do not offer to press it.
  if (!Shown()) return {};
  return {QAccessibleActionInterface::pressAction()};
}

QString ObjectInterface::localizedActionName(const QString& name) const {
  if (name == QAccessibleActionInterface::pressAction()) return PressName();
  // Any other name falls back to Qt's own localization.
  return QAccessibleActionInterface::localizedActionName(name);
}

void ObjectInterface::doAction(const QString& name) {
  // Any other action name does nothing.
  if (name == QAccessibleActionInterface::pressAction()) access_.Press(object_);
}

// ----------------------------------------------------------------------------------------------
// A line to read

ReadoutInterface::ReadoutInterface(FormAccessibility& access, FormObject object)
    : ObjectInterface(access, object) {}

QString ReadoutInterface::Text() const {
  // The readout's text is its accessible name; while hidden it is empty, so every offset query
  // below sees a zero-length line.
  return Shown() ? FactsOf(access_.Form(), object_).name : QString();
}

void* ReadoutInterface::interface_cast(QAccessible::InterfaceType type) {
  // Readouts offer only the text interface, not the press action inherited from ObjectInterface.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return nullptr;
}

// There is never a selection, so both offsets are zero.
void ReadoutInterface::selection(int, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
}

QString ReadoutInterface::text(int startOffset, int endOffset) const {
  const QString line = Text();
  // Offsets are clamped to the line, and a negative end means the end of the line. E.g. for a
  // 6-character line, text(2, -1) covers 2..6 and text(4, 2) clamps the end up to 4, giving an
  // empty string.
  startOffset = std::clamp(startOffset, 0, static_cast<int>(line.size()));
  endOffset = endOffset < 0 ? static_cast<int>(line.size())
                            : std::clamp(endOffset, startOffset, static_cast<int>(line.size()));
  return line.mid(startOffset, endOffset - startOffset);
}

// A line is one sentence: asked for a character the character, for anything larger the whole
// line, before or after which there is nothing.
QString ReadoutInterface::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                       int* startOffset, int* endOffset) const {
  const QString line = Text();
  const int n = static_cast<int>(line.size());
  if (boundaryType == QAccessible::CharBoundary) {
    // An offset outside the line gives -1/-1 and empty text, e.g. offset 6 in a 6-character line.
    if (offset < 0 || offset >= n) {
      *startOffset = *endOffset = -1;
      return {};
    }
    *startOffset = offset;
    *endOffset = offset + 1;
    return line.mid(offset, 1);
  }
  *startOffset = 0;
  *endOffset = n;
  return line;
}

QString ReadoutInterface::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const {
  // E.g. offset 3 returns character 2 with offsets 2..3; offset 0 has nothing before it and gives
  // -1/-1.
  if (boundaryType == QAccessible::CharBoundary && offset > 0)
    return textAtOffset(offset - 1, boundaryType, startOffset, endOffset);
  *startOffset = *endOffset = -1;
  return {};
}

QString ReadoutInterface::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const {
  // At the last character, offset n-1 asks for offset n, which textAtOffset rejects with -1/-1.
  if (boundaryType == QAccessible::CharBoundary)
    return textAtOffset(offset + 1, boundaryType, startOffset, endOffset);
  *startOffset = *endOffset = -1;
  return {};
}

int ReadoutInterface::characterCount() const {
  return static_cast<int>(Text().size());
}

QRect ReadoutInterface::characterRect(int) const {
  // Every character shares the readout's whole rectangle.
  return rect();
}

// No attributes, reported as one run over the whole line.
QString ReadoutInterface::attributes(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = characterCount();
  return {};
}

// ----------------------------------------------------------------------------------------------
// A grid and its cells

GridInterface::GridInterface(FormAccessibility& access, FormObject object)
    : ObjectInterface(access, object) {}

GridInterface::~GridInterface() {
  // The cells are registered with Qt by id, so each is deleted here by its id; a cell holds its
  // grid by reference and must not outlive it.
  for (const auto& [at, id] : cells_) QAccessible::deleteAccessibleInterface(id);
}

GridSize GridInterface::Size() const {
  // A hidden grid has size zero, so it has no children, no cell inside it and no selection.
  if (!Shown()) return {};
  return GridSizeOf(access_.Form(), object_);
}

bool GridInterface::Inside(TCellCursor at) const {
  const GridSize size = Size();
  // Checked against the size as it is now, which changes with the screen.
  return at.c >= 0 && at.r >= 0 && at.c < size.columns && at.r < size.rows;
}

CellInterface* GridInterface::Cell(TCellCursor at) const {
  const auto key = std::make_pair(at.c, at.r);
  const auto found = cells_.find(key);
  // A cell asked for before is found again through its registered id, so Qt sees one lasting
  // interface for each cell.
  if (found != cells_.end())
    return static_cast<CellInterface*>(QAccessible::accessibleInterface(found->second));
  // Made lazily, even from const methods, which is why cells_ is mutable and the grid is
  // const_cast; the new interface is registered at once and its id kept.
  auto* cell = new CellInterface(access_, const_cast<GridInterface&>(*this), at);
  cells_[key] = QAccessible::registerAccessibleInterface(cell);
  return cell;
}

QAccessibleInterface* GridInterface::childAt(int x, int y) const {
  const GridSize size = Size();
  // Tries each cell's screen rectangle row by row, and the first hit wins; the cost grows with
  // columns × rows.
  for (int r = 0; r < size.rows; ++r)
    for (int c = 0; c < size.columns; ++c)
      if (OnScreen(access_.Form().Form, CellRect(access_.Form(), object_, {c, r})).contains(x, y))
        return Cell({c, r});
  return nullptr;
}

QAccessibleInterface* GridInterface::child(int index) const {
  const GridSize size = Size();
  if (index < 0 || index >= size.columns * size.rows) return nullptr;
  // Children run row by row. E.g. with 5 columns, index 12 is column 12 % 5 = 2 of row 12 / 5 = 2.
  return Cell({index % size.columns, index / size.columns});
}

int GridInterface::childCount() const {
  const GridSize size = Size();
  return size.columns * size.rows;
}

int GridInterface::indexOfChild(const QAccessibleInterface* child) const {
  // Only cells made so far can match. The index is row × columns + column, e.g. column 3 of row 1
  // in 5 columns gives 8; a cell outside the current size gives -1.
  for (const auto& [at, id] : cells_) {
    if (QAccessible::accessibleInterface(id) != child) continue;
    const TCellCursor cell{at.first, at.second};
    return Inside(cell) ? cell.r * Size().columns + cell.c : -1;
  }
  return -1;
}

QAccessibleInterface* GridInterface::focusChild() const {
  const std::optional<FramedObject> framed = Framed(access_.Form());
  // The frame must be on this grid and carry a cell, and that cell must still lie inside the grid.
  if (!framed || framed->object != object_ || !framed->cell || !Inside(*framed->cell))
    return nullptr;
  return Cell(*framed->cell);
}

QAccessible::State GridInterface::state() const {
  QAccessible::State state;
  if (!Shown()) {
    state.invisible = true;
    return state;
  }
  // A shown grid can take the focus; its cells carry selection and focus of their own.
  state.focusable = true;
  return state;
}

void* GridInterface::interface_cast(QAccessible::InterfaceType type) {
  // Grids offer only the table interface, not the press action.
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return nullptr;
}

QAccessibleInterface* GridInterface::cellAt(int row, int column) const {
  // Qt passes the row first and the cursor takes the column first; a place outside the grid gives
  // null without making an interface.
  return Inside({column, row}) ? Cell({column, row}) : nullptr;
}

int GridInterface::selectedCellCount() const {
  return static_cast<int>(selectedCells().size());
}

// Scans every cell, making interfaces for all selected ones.
QList<QAccessibleInterface*> GridInterface::selectedCells() const {
  QList<QAccessibleInterface*> selected;
  const GridSize size = Size();
  for (int r = 0; r < size.rows; ++r)
    for (int c = 0; c < size.columns; ++c)
      if (CellSelected(access_.Form(), object_, {c, r})) selected << Cell({c, r});
  return selected;
}

QString GridInterface::columnDescription(int column) const {
  // Numbers shown to the user start at one, so column 0 is described with 1.
  return QCoreApplication::translate("Accessible", "Spalte %1").arg(column + 1);
}

QString GridInterface::rowDescription(int row) const {
  return QCoreApplication::translate("Accessible", "Zeile %1").arg(row + 1);
}

CellInterface::CellInterface(FormAccessibility& access, GridInterface& grid, TCellCursor at)
    : access_(access), grid_(grid), at_(at) {}

bool CellInterface::Shown() const {
  const GridSize size = grid_.Size();
  // Only the upper bounds are checked, against the grid's current size; a hidden grid has size
  // zero, so all of its cells are hidden too.
  return at_.c < size.columns && at_.r < size.rows;
}

QString CellInterface::text(QAccessible::Text t) const {
  if (t != QAccessible::Name || !Shown()) return {};
  // Only the name is given, asked from the form for this grid and place.
  return CellName(access_.Form(), grid_.Object(), at_);
}

QRect CellInterface::rect() const {
  if (!Shown()) return {};
  return OnScreen(access_.Form().Form, CellRect(access_.Form(), grid_.Object(), at_));
}

QAccessible::State CellInterface::state() const {
  QAccessible::State state;
  if (!Shown()) {
    state.invisible = true;
    return state;
  }
  state.focusable = true;
  // Only swatch cells are selectable, though isSelected asks the form for any grid.
  state.selectable = grid_.Object() == FormObject::Swatches;
  state.selected = isSelected();
  const std::optional<FramedObject> framed = Framed(access_.Form());
  // Focus needs both the framed object and the framed cell to match this cell.
  state.focused = framed && framed->object == grid_.Object() && framed->cell == at_;
  return state;
}

void* CellInterface::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableCellInterface)
    return static_cast<QAccessibleTableCellInterface*>(this);
  if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
  return nullptr;
}

bool CellInterface::isSelected() const {
  return Shown() && CellSelected(access_.Form(), grid_.Object(), at_);
}

QStringList CellInterface::actionNames() const {
  if (!Shown()) return {};
  return {QAccessibleActionInterface::pressAction()};
}

QString CellInterface::localizedActionName(const QString& name) const {
  if (name == QAccessibleActionInterface::pressAction()) return PressName();
  return QAccessibleActionInterface::localizedActionName(name);
}

void CellInterface::doAction(const QString& name) {
  // The press goes to the form with the grid's object and this cell's place.
  if (name == QAccessibleActionInterface::pressAction()) access_.Press(grid_.Object(), at_);
}

// ----------------------------------------------------------------------------------------------
// The bars

BarInterface::BarInterface(QScrollBar* bar, const QString& name, int shownOffset)
    : QAccessibleWidget(bar, QAccessible::Slider, name), offset_(shownOffset) {}

QScrollBar* BarInterface::Bar() const {
  // The widget handed to the constructor is the scroll bar, so the cast holds.
  return static_cast<QScrollBar*>(widget());
}

QString BarInterface::text(QAccessible::Text t) const {
  // The value text is the shifted value, as the other value methods give it.
  if (t == QAccessible::Value) return QString::number(currentValue().toInt());
  return QAccessibleWidget::text(t);
}

void* BarInterface::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  // Other interface types come from QAccessibleWidget.
  return QAccessibleWidget::interface_cast(type);
}

QVariant BarInterface::currentValue() const {
  // Values are shown shifted by offset_: with an offset of 1, a bar at 7 reports 8, and a range of
  // 0..20 reports 1..21.
  return Bar()->value() + offset_;
}

// The bar moves as when it is dragged: its change runs what a drag runs.
void BarInterface::setCurrentValue(const QVariant& value) {
  // A hidden bar ignores the request. Otherwise the shift is undone, e.g. 8 with an offset of 1
  // sets 7, and QScrollBar clamps the value to its range.
  if (Bar()->isHidden()) return;
  Bar()->setValue(value.toInt() - offset_);
}

QVariant BarInterface::maximumValue() const {
  return Bar()->maximum() + offset_;
}

QVariant BarInterface::minimumValue() const {
  return Bar()->minimum() + offset_;
}
