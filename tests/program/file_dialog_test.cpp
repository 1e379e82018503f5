// The open and save dialogs as the program builds them, looked at before they are shown to the
// user: the list of file types is wide enough for its entries.
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

#include "harness.h"
#include "platform/qt_dialogs.h"

namespace {

// The widest of the entries, in the list's own type.
int WidestEntry(const QComboBox& list) {
  int widest = 0;
  for (int i = 0; i < list.count(); ++i)
    widest = std::max(widest, list.fontMetrics().horizontalAdvance(list.itemText(i)));
  return widest;
}

// The width of the field the list writes its chosen entry into.
int EntryFieldWidth(const QComboBox& list) {
  QStyleOptionComboBox option;
  option.initFrom(&list);
  option.editable = list.isEditable();
  option.frame = list.hasFrame();
  return list.style()
      ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list)
      .width();
}

}  // namespace

TEST(FileDialogs, TheListOfFileTypesShowsItsLongestEntryWhole) {
  ProgramHarness h;
  TForm1& f = h.Start();
  struct Case {
    const char* name;
    const FileDialogState& state;
    QFileDialog::AcceptMode mode;
  };
  // The open dialog's first entry names every kind's extension: the longest of all.
  const Case cases[] = {{"open", f.OpenDialog1, QFileDialog::AcceptOpen},
                        {"save", f.SaveDialog1, QFileDialog::AcceptSave}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFileDialog dialog;
    SetUpFileDialog(dialog, nullptr, c.state, c.mode);
    dialog.show();
    QApplication::processEvents();
    const QComboBox* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    ASSERT_GT(types->count(), 1);
    EXPECT_GE(EntryFieldWidth(*types), WidestEntry(*types));
    // The dialog still fits on the screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_LE(dialog.width(), screen.width());
    dialog.hide();
  }
}
