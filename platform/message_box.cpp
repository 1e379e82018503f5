#include "platform/message_box.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

const QColor ProgramMessageBox::kFace{254, 247, 194};  // the main window's colour

namespace {

// The look: the main window's cream face in a warm frame, black Arial text, and buttons like
// the program's pictures: light paper with a near-black outline; the default one framed orange.
const char* const kStyle = R"(
QDialog { background: #fef7c2; border: 2px solid #ec802e; }
QLabel, QPushButton { font-family: Arial; font-size: %1px; }
QLabel { color: black; background: transparent; }
QPushButton {
  color: black; background: #fffdf4; border: 2px solid #281e1e; border-radius: 8px;
  padding: 6px 22px; min-width: 90px;
}
QPushButton:default { border: 3px solid #f89226; }
QPushButton:hover { background: #fff4c8; }
QPushButton:pressed { background: #f8dc8c; }
QPushButton:focus { outline: none; }
)";

QString ToLines(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

QStyle::StandardPixmap SystemPicture(MsgKind kind) {
  return kind == MsgKind::Warning ? QStyle::SP_MessageBoxWarning : QStyle::SP_MessageBoxInformation;
}

}  // namespace

QString ProgramMessageBox::ButtonText(MsgButton button) {
  switch (button) {
    case MsgButton::Ok:
      return QCoreApplication::translate("MessageBox", "OK");
    case MsgButton::Yes:
      return QCoreApplication::translate("MessageBox", "&Ja");
    case MsgButton::No:
      return QCoreApplication::translate("MessageBox", "&Nein");
    case MsgButton::Abort:
      return QCoreApplication::translate("MessageBox", "&Abbrechen");
    case MsgButton::Help:
      return QCoreApplication::translate("MessageBox", "Hilfe");
  }
  return {};
}

ProgramMessageBox::ProgramMessageBox(QWidget* parent, MsgKind kind, const QString& text,
                                     const std::vector<MsgButton>& buttons, const QPixmap& mascot)
    : QDialog(parent) {
  setWindowTitle(QCoreApplication::translate("Program", "Malen mit Zimbalu"));
  setStyleSheet(QString::fromLatin1(kStyle).arg(kTextPixels));

  std::vector<MsgButton> shown;
  for (MsgButton b : buttons)
    if (b != MsgButton::Help) shown.push_back(b);
  const bool question = shown.size() > 1 || kind == MsgKind::Confirmation;

  // The picture and the text side by side, the buttons centred below both.
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(24, 20, 24, 18);
  column->setSpacing(22);
  auto* message = new QHBoxLayout;
  message->setSpacing(20);
  column->addLayout(message);
  if (question && !mascot.isNull()) {
    picture_ = new QLabel(this);
    picture_->setPixmap(mascot);
  } else if (kind == MsgKind::Warning || kind == MsgKind::Information) {
    picture_ = new QLabel(this);
    picture_->setPixmap(style()->standardIcon(SystemPicture(kind)).pixmap(48, 48));
  }
  if (picture_) message->addWidget(picture_, 0, Qt::AlignTop);

  text_ = new QLabel(ToLines(text), this);
  text_->setTextFormat(Qt::PlainText);
  text_->setWordWrap(false);
  message->addWidget(text_, 1, Qt::AlignLeft | Qt::AlignVCenter);

  // A line wider than the screen (a very long path) is the one case where a line must wrap. The
  // text is measured in the style sheet's font.
  text_->ensurePolished();
  const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  const int room = (screen ? screen->availableGeometry().width() : 800) - 80 -
                   (picture_ ? picture_->sizeHint().width() + 20 : 0);
  if (text_->sizeHint().width() > room) {
    text_->setWordWrap(true);
    text_->setFixedWidth(room);
  }

  auto* row = new QHBoxLayout;
  row->setSpacing(16);
  row->addStretch();
  for (MsgButton b : shown) {
    auto* button = new QPushButton(ButtonText(b), this);
    buttons_.emplace_back(button, b);
    row->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, b] {
      answer_ = b;
      accept();
    });
  }
  row->addStretch();
  column->addLayout(row);

  answer_ = shown.empty() ? MsgButton::Ok : shown.back();
  if (!buttons_.empty()) {
    buttons_.front().first->setDefault(true);
    buttons_.front().first->setFocus();
  }
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}
