#pragma once
// The two kinds of real controls that lie over the drawn form: the chooser's file list and the
// designer's horizontal scroll bars. Hiding either makes the form repaint what it uncovers.
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

class FormWidget;
class QListWidget;
class QScrollBar;

// The list's style sheet, font and entries (with their icons) are set up when it is first shown
// or asked for: the start screen does not show it.
class FileList {
 public:
  explicit FileList(FormWidget& form);

  // Shows `names`, the files of `folder` as a listing found them, with nothing selected.
  void SetFolder(const QString& folder, const QStringList& names);
  const QString& Folder() const { return folder_; }
  QStringList Items() const;
  int ItemIndex() const;  // -1: nothing selected
  void SetItemIndex(int index);
  QString SelectedName() const;  // empty when nothing is selected

  void SetBounds(int left, int top, int width, int height);
  QRect Bounds() const;
  void Show();
  void Hide();
  bool Visible() const;
  QListWidget& Widget();
  // The list's name and description for assistive technology.
  void SetAccessibleName(const QString& name, const QString& description);
  // Gives the list the keyboard focus. With nothing selected no entry is current either, so
  // the first Down selects the first entry.
  void TakeKeyboardFocus();

  std::function<void()> onChange;       // the selection changed
  std::function<void()> onDoubleClick;  // an entry was double-clicked

 private:
  void Fill();
  QListWidget* list_;  // owned by the form
  bool dressed_ = false;
  bool filled_ = false;
  QString folder_;
  QStringList names_;
};

class ScrollBar {
 public:
  explicit ScrollBar(FormWidget& form);

  int Min() const;
  int Max() const;
  int Position() const;
  // Setting the range or the position keeps the position inside the range; whenever the
  // position moves, onChange runs, as when the user moves it.
  void SetRange(int minimum, int maximum);
  void SetMax(int maximum);
  void SetPosition(int position);
  // Range and position set as the program shows them, without running onChange: the bar shows
  // what the state holds (a position outside the range stands at its end).
  void SetQuietly(int minimum, int maximum, int position);

  void SetBounds(int left, int top, int width, int height);
  void Show();
  void Hide();
  bool Visible() const;
  QScrollBar& Widget() { return *bar_; }

  std::function<void()> onChange;

 private:
  QScrollBar* bar_;
};
