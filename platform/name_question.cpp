/*
 * Asks a question that only a name answers: a modal dialog shows the question in large type above
 * a grid with one button per name, all sized from the screen. Clicking a button stores its index
 * in chosen_ and accepts, and AskForName returns that index after exec; reject and the close event
 * do nothing. Each button's key presses pass through the dialog's event filter, where arrows, Home
 * and End move the focus using columns_, the same count that placed the buttons in the grid.
 */
#include "platform/name_question.h"

#include <QCloseEvent>
#include <QCoreApplication>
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
    setWindowTitle(QCoreApplication::translate("Program", "Malen mit Zimbalu"));
    setStyleSheet(QStringLiteral(
        "QDialog { background: rgb(254, 247, 194); }"
        "QLabel { color: black; }"
        "QPushButton { background: white; color: black; border: 3px solid rgb(90, 90, 90);"
        " border-radius: 10px; padding: 8px 16px; }"
        "QPushButton:focus { background: rgb(255, 255, 0); border: 5px solid black; }"));
    // The parent's screen if it has one, else the primary screen; every size below follows it.
    const QRect screen = parent && parent->screen() ? parent->screen()->geometry()
                                                    : QGuiApplication::primaryScreen()->geometry();
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(question, this);
    QFont big = label->font();
    // A 1080-pixel-high screen gives 1080 / 18 = 60 pixels, a 720-pixel one 40.
    big.setPixelSize(std::clamp(screen.height() / 18, 28, 60));
    big.setBold(true);
    label->setFont(big);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    auto* grid = new QGridLayout();
    // Roughly square: 7 names give ceil(sqrt 7) = 3 columns, 30 names give 6, held to 5.
    columns_ = std::clamp(static_cast<int>(std::ceil(std::sqrt(names.size()))), 1, 5);
    QFont nameFont = big;
    nameFont.setPixelSize(std::clamp(screen.height() / 28, 20, 40));
    nameFont.setBold(false);
    // Every button as wide as the longest name needs, so that no name is cut.
    const QFontMetrics metrics(nameFont);
    int widest = screen.width() / 8;
    for (const QString& name : names)
      widest = std::max(widest, metrics.horizontalAdvance(name) + 2 * metrics.height());
    // Held so all columns fit with 80 pixels to spare: a 1920-pixel-wide screen with 3 columns
    // allows at most 1840 / 3 = 613.
    widest = std::min(widest, (screen.width() - 80) / columns_);
    for (int i = 0; i < names.size(); ++i) {
      auto* button = new QPushButton(names[i], this);
      button->setFont(nameFont);
      button->setMinimumSize(widest, screen.height() / 12);
      button->setAutoDefault(true);  // Enter chooses the name that has the focus
      connect(button, &QPushButton::clicked, this, [this, i] {
        chosen_ = i;
        done(QDialog::Accepted);
      });
      // A button takes the arrows itself, to the next or the previous button: here they move
      // through the grid.
      button->installEventFilter(this);
      // Row by row: with 3 columns, index 4 goes to row 1, column 1.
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

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Keys that Move does not handle, and events of objects that are not buttons, go on as usual.
    if (event->type() == QEvent::KeyPress && Move(watched, static_cast<QKeyEvent*>(event)->key()))
      return true;
    return QDialog::eventFilter(watched, event);
  }

 private:
  // The focus moved from the button `from` by an arrow, Home or End; false for another key.
  bool Move(QObject* from, int key) {
    const auto at = std::find(buttons_.begin(), buttons_.end(), from);
    if (at == buttons_.end()) return false;
    const int i = static_cast<int>(at - buttons_.begin());
    const int n = static_cast<int>(buttons_.size());
    int to = i;
    switch (key) {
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
        return false;
    }
    // Targets out of range stop at the ends: with 3 columns, Up from index 1 gives -2 and lands on
    // 0. Handled keys are always consumed, so the button never moves the focus itself.
    buttons_[static_cast<std::size_t>(std::clamp(to, 0, n - 1))]->setFocus(Qt::TabFocusReason);
    return true;
  }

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
