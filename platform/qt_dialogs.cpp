#include "platform/qt_dialogs.h"

#include <QBitmap>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <utility>

#include "platform/canvas.h"
#include "platform/message_box.h"
#include "platform/name_question.h"

namespace {

// The standard dialogs come up in a size and a type a teacher reads at a glance, on a small
// screen as on a large one: the text grows with the screen, and the dialog takes a good part of
// it without ever running off it.
void FitToScreen(QDialog& dialog, QWidget* parent) {
  const QRect screen = parent && parent->screen() ? parent->screen()->geometry()
                                                  : QGuiApplication::primaryScreen()->geometry();
  QFont font = dialog.font();
  font.setPixelSize(std::clamp(screen.height() / 45, 15, 22));
  dialog.setFont(font);
  const int width = std::min(screen.width() - 40, std::max(640, screen.width() * 3 / 5));
  const int height = std::min(screen.height() - 40, std::max(440, screen.height() * 3 / 5));
  dialog.resize(width, height);
}

}  // namespace

void SetUpFileDialog(QFileDialog& dialog, QWidget* parent, const FileDialogState& state,
                     QFileDialog::AcceptMode mode) {
  FitToScreen(dialog, parent);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // The program asks before it overwrites, naming the file it will really write: the kind's
  // extension may make it another file than the one typed.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // The descriptions name their extensions already.
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  // Names alone: the detail columns of sizes and dates do not grow with the larger type and
  // would show little but cut-off text.
  dialog.setViewMode(QFileDialog::List);
  const QStringList filters = ToQtFilters(state.filter);
  dialog.setNameFilters(filters);
  // The list of file types is at least as wide as its longest entry, so that none is cut off:
  // the open dialog's first names every kind's extension. Qt's own dialog lets the list shrink
  // to a few letters and gives it only what the row leaves over; the dialog grows wider
  // instead. The list's size hint, once it adjusts to its contents, is its longest entry's
  // width, measured in the dialog's larger type set above.
  if (auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
    types->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    types->setMinimumWidth(types->sizeHint().width());
  }
  if (state.filterIndex >= 1 && state.filterIndex <= filters.size())
    dialog.selectNameFilter(filters.at(state.filterIndex - 1));
  dialog.setDirectory(state.initialDir);
  if (!state.defaultExt.isEmpty()) dialog.setDefaultSuffix(state.defaultExt);
  if (!state.fileName.isEmpty()) dialog.selectFile(state.fileName);
}

namespace {

bool RunFileDialog(QWidget* parent, FileDialogState& state, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent);
  SetUpFileDialog(dialog, parent, state, mode);
  const QStringList filters = dialog.nameFilters();
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  state.fileName = dialog.selectedFiles().first();
  state.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
  return true;
}

}  // namespace

QStringList ToQtFilters(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList result;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList masks;
    for (const QString& m : parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts))
      if (!m.trimmed().isEmpty()) masks << m.trimmed();
    result << parts.at(i) + QStringLiteral(" (") + masks.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return result;
}

void QtDialogs::SetMascot(const QImage& keyed) {
  mascotToMake_ = {};
  // Pure black is the pictures' transparent colour.
  mascot_ = QPixmap::fromImage(keyed);
  if (!mascot_.isNull())
    mascot_.setMask(QBitmap::fromImage(keyed.createMaskFromColor(qRgb(0, 0, 0))));
}

void QtDialogs::SetMascot(std::function<QImage()> keyed) {
  mascotToMake_ = std::move(keyed);
}

MsgButton QtDialogs::Message(MsgKind kind, const QString& text,
                             const std::vector<MsgButton>& buttons, int) {
  if (mascotToMake_) SetMascot(std::exchange(mascotToMake_, {})());
  ProgramMessageBox box(parent_, kind, text, buttons, mascot_);
  box.exec();
  return box.Answer();
}

bool QtDialogs::OpenFile(FileDialogState& state) {
  return RunFileDialog(parent_, state, QFileDialog::AcceptOpen);
}

bool QtDialogs::SaveFile(FileDialogState& state) {
  return RunFileDialog(parent_, state, QFileDialog::AcceptSave);
}

bool QtDialogs::ChooseColor(TColor& color) {
  QColorDialog dialog(ToQColor(color), parent_);
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  FitToScreen(dialog, parent_);
  // The colour dialog lays itself out: it only needs the larger type, not a forced size.
  dialog.adjustSize();
  if (dialog.exec() != QDialog::Accepted) return false;
  color = FromQColor(dialog.selectedColor());
  return true;
}

int QtDialogs::ChooseName(const QString& question, const QStringList& names) {
  return AskForName(parent_, question, names);
}
