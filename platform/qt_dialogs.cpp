#include "platform/qt_dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "platform/canvas.h"

namespace {

QString ButtonText(MsgButton button) {
  switch (button) {
    case MsgButton::Ok:
      return QStringLiteral("OK");
    case MsgButton::Yes:
      return QStringLiteral("&Ja");
    case MsgButton::No:
      return QStringLiteral("&Nein");
    case MsgButton::Abort:
      return QStringLiteral("&Abbrechen");
    case MsgButton::Help:
      return QStringLiteral("Hilfe");
  }
  return {};
}

QMessageBox::Icon IconOf(MsgKind kind) {
  switch (kind) {
    case MsgKind::Warning:
      return QMessageBox::Warning;
    case MsgKind::Information:
      return QMessageBox::Information;
    case MsgKind::Confirmation:
      return QMessageBox::Question;
    case MsgKind::Plain:
      break;
  }
  return QMessageBox::NoIcon;
}

QString ToLines(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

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

MsgButton QtDialogs::Message(MsgKind kind, const QString& text,
                             const std::vector<MsgButton>& buttons, int) {
  QMessageBox box(parent_);
  box.setWindowTitle(QStringLiteral("Malen mit Zimbalu"));
  box.setIcon(IconOf(kind));
  box.setText(ToLines(text));
  // There is no help file, so no Help button is offered: it could only confuse.
  std::vector<std::pair<QPushButton*, MsgButton>> shown;
  MsgButton escape = MsgButton::Ok;
  for (MsgButton b : buttons) {
    if (b == MsgButton::Help) continue;
    const auto role = b == MsgButton::Ok || b == MsgButton::Yes ? QMessageBox::AcceptRole
                      : b == MsgButton::No                      ? QMessageBox::NoRole
                                                                : QMessageBox::RejectRole;
    shown.emplace_back(box.addButton(ButtonText(b), role), b);
    escape = b;
  }
  if (!shown.empty()) box.setDefaultButton(shown.front().first);
  box.exec();
  for (const auto& [button, id] : shown)
    if (box.clickedButton() == button) return id;
  return escape;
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
