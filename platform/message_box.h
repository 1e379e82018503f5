#pragma once
// The program's message box: its colours, a text a child reads at a glance, the mascot where a
// question is asked, and the lines broken only where the text breaks them. The buttons are
// shown in the order given, each with its text in the program's language; there is no help file, so
// a Help button is not shown.
#include <QDialog>
#include <QPixmap>
#include <vector>

#include "platform/dialogs.h"

class QLabel;
class QPushButton;

class ProgramMessageBox : public QDialog {
 public:
  // `mascot` is shown beside a question (a box with more than one answer); `text` breaks its
  // lines at carriage returns.
  ProgramMessageBox(QWidget* parent, MsgKind kind, const QString& text,
                    const std::vector<MsgButton>& buttons, const QPixmap& mascot);

  // The button pressed; closing the box without one counts as the last button shown.
  MsgButton Answer() const { return answer_; }

  const QLabel& TextLabel() const { return *text_; }
  const QLabel* Picture() const { return picture_; }
  const std::vector<std::pair<QPushButton*, MsgButton>>& Buttons() const { return buttons_; }

  // The box's face and the smallest text size, in pixels; the status line's text is 19 pixels.
  static const QColor kFace;
  static constexpr int kTextPixels = 20;

  static QString ButtonText(MsgButton button);

 private:
  QLabel* text_ = nullptr;
  QLabel* picture_ = nullptr;
  std::vector<std::pair<QPushButton*, MsgButton>> buttons_;
  MsgButton answer_ = MsgButton::Ok;
};
