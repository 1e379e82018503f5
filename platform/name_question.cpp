#include "platform/name_question.h"

#include <QCloseEvent>
#include <QDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

class NameQuestion : public QDialog {
 public:
  NameQuestion(QWidget* parent, const QString& question, const QStringList& names)
      : QDialog(parent) {
    setWindowTitle(QStringLiteral("Malen mit Zimbalu"));
    setStyleSheet(QStringLiteral(
        "QDialog { background: rgb(254, 247, 194); }"
        "QLabel { color: black; }"
        "QPushButton { background: white; color: black; border: 3px solid rgb(90, 90, 90);"
        " border-radius: 10px; padding: 8px 16px; }"
        "QPushButton:focus { background: rgb(255, 255, 0); border: 5px solid black; }"));
    const QRect screen = parent && parent->screen() ? parent->screen()->geometry()
                                                    : QGuiApplication::primaryScreen()->geometry();
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(question, this);
    QFont big = label->font();
    big.setPixelSize(std::clamp(screen.height() / 18, 28, 60));
    big.setBold(true);
    label->setFont(big);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    auto* grid = new QGridLayout();
    columns_ = std::clamp(static_cast<int>(std::ceil(std::sqrt(names.size()))), 1, 5);
    QFont nameFont = big;
    nameFont.setPixelSize(std::clamp(screen.height() / 28, 20, 40));
    nameFont.setBold(false);
    for (int i = 0; i < names.size(); ++i) {
      auto* button = new QPushButton(names[i], this);
      button->setFont(nameFont);
      button->setMinimumSize(screen.width() / 8, screen.height() / 12);
      button->setAutoDefault(true);  // Enter chooses the name that has the focus
      connect(button, &QPushButton::clicked, this, [this, i] {
        chosen_ = i;
        done(QDialog::Accepted);
      });
      grid->addWidget(button, i / columns_, i % columns_);
      buttons_.push_back(button);
    }
    layout->addLayout(grid);
    if (!buttons_.empty()) buttons_.front()->setFocus();
  }

  int Chosen() const { return chosen_; }

  // Only a name answers the question.
  void reject() override {}

 protected:
  void closeEvent(QCloseEvent* event) override { event->ignore(); }

  void keyPressEvent(QKeyEvent* event) override {
    const auto at = std::find(buttons_.begin(), buttons_.end(), focusWidget());
    if (at == buttons_.end()) return QDialog::keyPressEvent(event);
    const int i = static_cast<int>(at - buttons_.begin());
    const int n = static_cast<int>(buttons_.size());
    int to = i;
    switch (event->key()) {
      case Qt::Key_Left:
        to = i - 1;
        break;
      case Qt::Key_Right:
        to = i + 1;
        break;
      case Qt::Key_Up:
        to = i - columns_;
        break;
      case Qt::Key_Down:
        to = i + columns_;
        break;
      case Qt::Key_Home:
        to = 0;
        break;
      case Qt::Key_End:
        to = n - 1;
        break;
      default:
        return QDialog::keyPressEvent(event);
    }
    buttons_[static_cast<std::size_t>(std::clamp(to, 0, n - 1))]->setFocus(Qt::TabFocusReason);
  }

 private:
  std::vector<QPushButton*> buttons_;
  int columns_ = 1;
  int chosen_ = 0;
};

}  // namespace

int AskForName(QWidget* parent, const QString& question, const QStringList& names) {
  if (names.isEmpty()) return 0;
  NameQuestion dialog(parent, question, names);
  dialog.exec();
  return dialog.Chosen();
}
