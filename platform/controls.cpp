/*
 * Wraps a Qt list widget and a horizontal Qt scroll bar that the form owns, and forwards their
 * signals to the onChange and onDoubleClick callbacks when those are set. Both controls start
 * hidden and pass their events through the form's event filter. The file list keeps the folder's
 * names itself. It builds its entries only when Widget is reached, through Show, TakeKeyboardFocus
 * or a non-negative SetItemIndex, and the first time it also sets the list's font and style.
 * Changes the code makes on its own run with signals blocked, so they never reach the callbacks.
 */
#include "platform/controls.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>

#include "platform/form_widget.h"

FileList::FileList(FormWidget& form) : list_(new QListWidget(&form)) {
  list_->hide();
  list_->setFrameShape(QFrame::NoFrame);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setUniformItemSizes(true);
  list_->installEventFilter(&form);
  // A press on an entry lands on the list's viewport: the form hears of it too.
  list_->viewport()->installEventFilter(&form);
  QObject::connect(list_, &QListWidget::itemSelectionChanged, [this] {
    if (onChange) onChange();
  });
  QObject::connect(list_, &QListWidget::itemDoubleClicked, [this](QListWidgetItem*) {
    if (onDoubleClick) onDoubleClick();
  });
}

QListWidget& FileList::Widget() {
  if (!dressed_) {
    dressed_ = true;
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(19);
    list_->setFont(font);
    list_->setStyleSheet(
        QStringLiteral("QListWidget { background: rgb(254, 247, 194); color: black; border: none; }"
                       "QListWidget::item { height: 24px; }"
                       "QListWidget::item:selected { background: rgb(0, 0, 128); color: white; }"));
  }
  // Entries are built here rather than in SetFolder while the list is hidden, so a folder set off
  // screen costs nothing until the list is shown or a selection is made.
  if (!filled_) Fill();
  return *list_;
}

void FileList::SetAccessibleName(const QString& name, const QString& description) {
  list_->setAccessibleName(name);
  list_->setAccessibleDescription(description);
}

void FileList::TakeKeyboardFocus() {
  Widget().setFocus(Qt::TabFocusReason);
  // The list makes its first entry current when it gets the focus without one.
  if (ItemIndex() < 0) list_->selectionModel()->clearCurrentIndex();
}

void FileList::SetFolder(const QString& folder, const QStringList& names) {
  folder_ = folder;
  names_ = names;
  filled_ = false;
  if (Visible()) Fill();
}

void FileList::Fill() {
  filled_ = true;
  const QIcon icon = list_->style()->standardIcon(QStyle::SP_FileIcon);
  // Blocking signals keeps clear and addItem from running onChange for selections the user never
  // made.
  const QSignalBlocker quiet(list_);
  list_->clear();
  for (const QString& name : names_) list_->addItem(new QListWidgetItem(icon, name));
  list_->setCurrentRow(-1);
  list_->clearSelection();
}

// The names come from SetFolder's copy, so they are right even before Fill has built the entries.
QStringList FileList::Items() const {
  return names_;
}

int FileList::ItemIndex() const {
  const auto selected = list_->selectedItems();
  return selected.isEmpty() ? -1 : list_->row(selected.first());
}

void FileList::SetItemIndex(int index) {
  if (index < 0) {
    const QSignalBlocker quiet(list_);
    list_->clearSelection();
    list_->setCurrentRow(-1);
    return;
  }
  // One change of the selection, as a click makes: a handler that removes the selection again
  // (a file that cannot be read) must not see the entry selected a second time.
  Widget().setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

QString FileList::SelectedName() const {
  const int i = ItemIndex();
  return i < 0 ? QString() : list_->item(i)->text();
}

void FileList::SetBounds(int left, int top, int width, int height) {
  list_->setGeometry(left, top, width, height);
}
QRect FileList::Bounds() const {
  return list_->geometry();
}
void FileList::Show() {
  Widget().show();
}
void FileList::Hide() {
  list_->hide();
}
// isHidden follows Show and Hide on this widget alone, so the answer stays the same while the form
// itself is not shown.
bool FileList::Visible() const {
  return !list_->isHidden();
}

ScrollBar::ScrollBar(FormWidget& form) : bar_(new QScrollBar(Qt::Horizontal, &form)) {
  bar_->hide();
  bar_->setPageStep(0);
  bar_->setSingleStep(1);
  bar_->installEventFilter(&form);
  QObject::connect(bar_, &QScrollBar::valueChanged, [this](int) {
    if (onChange) onChange();
  });
}

int ScrollBar::Min() const {
  return bar_->minimum();
}
int ScrollBar::Max() const {
  return bar_->maximum();
}
int ScrollBar::Position() const {
  return bar_->value();
}
void ScrollBar::SetRange(int minimum, int maximum) {
  bar_->setRange(minimum, maximum);
}
void ScrollBar::SetMax(int maximum) {
  bar_->setMaximum(maximum);
}
void ScrollBar::SetPosition(int position) {
  bar_->setValue(position);
}
void ScrollBar::SetQuietly(int minimum, int maximum, int position) {
  // With signals blocked, the range is set before the value, so the value is clamped into the new
  // range: a range of 0 to 5 with position 9 shows 5.
  const QSignalBlocker quiet(bar_);
  bar_->setRange(minimum, maximum);
  bar_->setValue(position);
}
void ScrollBar::SetBounds(int left, int top, int width, int height) {
  bar_->setGeometry(left, top, width, height);
}
void ScrollBar::Show() {
  bar_->show();
}
void ScrollBar::Hide() {
  bar_->hide();
}
bool ScrollBar::Visible() const {
  return !bar_->isHidden();
}
