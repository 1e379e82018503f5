#include "platform/qt_dialogs.h"

#include <QBitmap>
#include <QColorDialog>
#include <QFileDialog>

#include "platform/canvas.h"
#include "platform/message_box.h"

namespace {

bool RunFileDialog(QWidget* parent, FileDialogState& state, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  const QStringList filters = ToQtFilters(state.filter);
  dialog.setNameFilters(filters);
  if (state.filterIndex >= 1 && state.filterIndex <= filters.size())
    dialog.selectNameFilter(filters.at(state.filterIndex - 1));
  dialog.setDirectory(state.initialDir);
  if (!state.defaultExt.isEmpty()) dialog.setDefaultSuffix(state.defaultExt);
  if (!state.fileName.isEmpty()) dialog.selectFile(state.fileName);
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
  // Pure black is the pictures' transparent colour.
  mascot_ = QPixmap::fromImage(keyed);
  if (!mascot_.isNull())
    mascot_.setMask(QBitmap::fromImage(keyed.createMaskFromColor(qRgb(0, 0, 0))));
}

MsgButton QtDialogs::Message(MsgKind kind, const QString& text,
                             const std::vector<MsgButton>& buttons, int) {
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
  const QColor chosen = QColorDialog::getColor(ToQColor(color), parent_);
  if (!chosen.isValid()) return false;
  color = FromQColor(chosen);
  return true;
}
