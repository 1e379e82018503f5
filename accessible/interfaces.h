#pragma once
// The accessible interfaces of the form's objects, as Qt's accessibility framework asks them: the
// form's window with one child for each object of the screen shown, a button, a line to read, a
// grid as a table of cells, and the size and repeat bars as sliders. Each answers from the state
// at the moment it is asked; an object that is not shown has no place and cannot be pressed.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <map>

#include "accessible/form_objects.h"

class FormAccessibility;
class QScrollBar;

// The form's window: its children are the objects of the screen shown, in the keyboard's order.
class FormInterface : public QAccessibleWidget {
 public:
  FormInterface(QWidget* form, FormAccessibility* access);

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

 private:
  QPointer<FormAccessibility> access_;
};

// What every object of the form shares: its parent is the form, and it lies where it is drawn.
class ObjectInterface : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  ObjectInterface(FormAccessibility& access, FormObject object);

  FormObject Object() const { return object_; }

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // A button's one action, its press.
  QStringList actionNames() const override;
  QString localizedActionName(const QString& name) const override;
  void doAction(const QString& name) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 protected:
  bool Shown() const;
  FormAccessibility& access_;
  FormObject object_;
};

// A line to read (the status line, a counter, the paint colour): its text is its name.
class ReadoutInterface : public ObjectInterface, public QAccessibleTextInterface {
 public:
  ReadoutInterface(FormAccessibility& access, FormObject object);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QStringList actionNames() const override { return {}; }

  void selection(int, int* startOffset, int* endOffset) const override;
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* startOffset, int* endOffset) const override;

 private:
  QString Text() const;
};

class CellInterface;

// A grid: a table of its cells, row by row.
class GridInterface : public ObjectInterface, public QAccessibleTableInterface {
 public:
  GridInterface(FormAccessibility& access, FormObject object);
  ~GridInterface() override;

  // The cell's interface, made once and kept while the grid's is.
  CellInterface* Cell(TCellCursor at) const;
  GridSize Size() const;

  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* focusChild() const override;
  QAccessible::Role role() const override { return QAccessible::Table; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;
  QStringList actionNames() const override { return {}; }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override;
  QList<QAccessibleInterface*> selectedCells() const override;
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return Size().columns; }
  int rowCount() const override { return Size().rows; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  bool Inside(TCellCursor at) const;
  mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;
};

// A cell of a grid, pressed as a click on it presses it.
class CellInterface : public QAccessibleInterface,
                      public QAccessibleTableCellInterface,
                      public QAccessibleActionInterface {
 public:
  CellInterface(FormAccessibility& access, GridInterface& grid, TCellCursor at);

  TCellCursor At() const { return at_; }

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return grid_.window(); }
  QAccessibleInterface* parent() const override { return &grid_; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  bool isSelected() const override;
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return at_.c; }
  int rowIndex() const override { return at_.r; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return &grid_; }

  QStringList actionNames() const override;
  QString localizedActionName(const QString& name) const override;
  void doAction(const QString& name) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  bool Shown() const;
  FormAccessibility& access_;
  GridInterface& grid_;
  TCellCursor at_;
};

// The size bar and the repeat bar, sliders named by what they set. The repeat bar holds the
// motif's width; it shows, and says, the column where the pattern begins again, one further.
class BarInterface : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  BarInterface(QScrollBar* bar, const QString& name, int shownOffset);

  QAccessible::Role role() const override { return QAccessible::Slider; }
  QString text(QAccessible::Text t) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override { return 1; }

 private:
  QScrollBar* Bar() const;
  int offset_;
};
