// The program's message box, as the Qt dialogs show it: the texts and buttons exactly as given,
// lines only where the text breaks them, the program's face colour, a text at least as large as
// the status line, and the mascot beside questions. Drawn on the offscreen screen (800 wide).
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

struct BoxCase {
  const char* name;
  MsgKind kind;
  const char* text;
  std::vector<MsgButton> buttons;
  bool question;
};

const BoxCase kBoxes[] = {
    {"quit question",
     MsgKind::Confirmation,
     "Willst du wirklich\raufhören?\r",
     {MsgButton::Yes, MsgButton::No},
     true},
    {"read error",
     MsgKind::Warning,
     "Fehler beim Lesen der Datei \r\r     Haus.mcp",
     {MsgButton::Ok, MsgButton::Help},
     false},
    {"write error",
     MsgKind::Warning,
     "Fehler beim Schreiben der Datei \r\r     /home/lehrerin/.local/share/zimbalu/Reihen/"
     "Sonnenblume.mcp",
     {MsgButton::Ok, MsgButton::Help},
     false},
    {"overwrite question",
     MsgKind::Information,
     "Datei schon vorhanden!\r\rSoll ich sie überschreiben?\r\rSonnenblume.mcp",
     {MsgButton::Ok, MsgButton::Abort, MsgButton::Help},
     true},
    {"unsaved-changes question",
     MsgKind::Warning,
     "Muster noch nicht gespeichert!\r\rMuster speichern?",
     {MsgButton::Yes, MsgButton::No, MsgButton::Abort},
     true},
    {"pattern folder question",
     MsgKind::Information,
     "Verzeichnis /home/lehrerin/.local/share/zimbalu/Reihen/\r\rnoch nicht vorhanden. Lege "
     "es neu an!",
     {MsgButton::Ok, MsgButton::Abort, MsgButton::Help},
     true},
    {"second start",
     MsgKind::Plain,
     "Nicht mehrfach auf das Programmsymbol klicken!\r\n\r\nDu hast das Programm schon "
     "gestartet!!!!",
     {MsgButton::Ok},
     false},
};

QPixmap Mascot() {
  QImage picture(93, 71, QImage::Format_RGB32);
  picture.fill(QColor(255, 180, 66));
  return QPixmap::fromImage(picture);
}

// Bands of rows with dark (text) pixels inside `area` of the picture: one per line of text.
int TextBands(const QImage& image, const QRect& area) {
  int bands = 0;
  bool inBand = false;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    bool dark = false;
    for (int x = area.left(); x <= area.right() && !dark; ++x) {
      const QColor c = image.pixelColor(x, y);
      dark = std::max({c.red(), c.green(), c.blue()}) < 110;
    }
    if (dark && !inBand) ++bands;
    inBand = dark;
  }
  return bands;
}

int NonEmptyLines(const QString& text) {
  QString lines = text;
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
  int count = 0;
  for (const QString& line : lines.split(QLatin1Char('\r')))
    if (!line.trimmed().isEmpty()) ++count;
  return count;
}

}  // namespace

TEST(MessageBox, EveryBoxShowsItsTextAndButtonsInTheProgramsLook) {
  const int screenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
  ASSERT_EQ(screenWidth, 800) << "the boxes are checked on a screen 800 wide";
  const QPixmap mascot = Mascot();
  for (const BoxCase& c : kBoxes) {
    SCOPED_TRACE(c.name);
    const QString text = QString::fromUtf8(c.text);
    ProgramMessageBox box(nullptr, c.kind, text, c.buttons, mascot);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const QImage shot = box.grab().toImage();

    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
    EXPECT_EQ(box.TextLabel().text(), lines) << "the text is shown as it is";
    EXPECT_GE(box.TextLabel().fontInfo().pixelSize(), 19) << "as large as the status line";
    EXPECT_EQ(box.TextLabel().fontInfo().family(), QFontInfo(QFont("Arial")).family());
    EXPECT_LE(box.width(), screenWidth);

    // Lines break only where the text breaks them: one band of text per line given.
    EXPECT_FALSE(box.TextLabel().wordWrap());
    EXPECT_EQ(TextBands(shot, box.TextLabel().geometry()), NonEmptyLines(text));

    std::vector<QString> shown;
    for (const auto& [button, id] : box.Buttons()) {
      shown.push_back(button->text());
      EXPECT_GE(button->fontInfo().pixelSize(), 19);
    }
    std::vector<QString> expected;
    for (MsgButton b : c.buttons)
      if (b != MsgButton::Help) expected.push_back(ProgramMessageBox::ButtonText(b));
    EXPECT_EQ(shown, expected) << "in the order given, without Help";
    EXPECT_TRUE(box.Buttons().front().first->isDefault());

    // The face is the main window's colour, just inside the frame and between the parts.
    EXPECT_EQ(shot.pixelColor(box.width() / 2, 3), ProgramMessageBox::kFace);
    EXPECT_EQ(shot.pixelColor(box.width() - 6, box.height() / 2), ProgramMessageBox::kFace);

    const bool showsMascot =
        box.Picture() && box.Picture()->pixmap().cacheKey() == mascot.cacheKey();
    EXPECT_EQ(showsMascot, c.question) << "the mascot stands beside questions only";
    EXPECT_EQ(box.Picture() != nullptr, c.kind != MsgKind::Plain);
  }
}

TEST(MessageBox, TheAnswerIsTheButtonPressedAndClosingCountsAsTheLast) {
  const std::vector<MsgButton> buttons = {MsgButton::Yes, MsgButton::No, MsgButton::Abort,
                                          MsgButton::Help};
  for (std::size_t i = 0; i < 3; ++i) {
    ProgramMessageBox box(nullptr, MsgKind::Warning, "Frage?", buttons, Mascot());
    box.show();
    box.Buttons()[i].first->click();
    EXPECT_EQ(box.Answer(), buttons[i]);
    EXPECT_EQ(box.result(), QDialog::Accepted);
  }
  ProgramMessageBox box(nullptr, MsgKind::Warning, "Frage?", buttons, Mascot());
  box.show();
  QTest::keyClick(&box, Qt::Key_Escape);
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(box.Answer(), MsgButton::Abort) << "the last button that is not Help";

  ProgramMessageBox yes(nullptr, MsgKind::Confirmation, "Frage?", buttons, Mascot());
  yes.show();
  QTest::keyClick(&yes, Qt::Key_Return);
  EXPECT_EQ(yes.Answer(), MsgButton::Yes) << "Return presses the first button";
}

TEST(MessageBox, ALineWiderThanTheScreenIsTheOnlyOneThatWraps) {
  // A path of 86 characters is wider than the screen at the box's text size, though not at Qt's
  // default one; the path, which has no blank to break at, wraps and is not cut off.
  for (const int repeats : {7, 20}) {
    SCOPED_TRACE(repeats);
    const QString text = QStringLiteral("Fehler beim Lesen der Datei \r\r     ") +
                         QString("/Musterlang").repeated(repeats) + QStringLiteral(".mcp");
    ProgramMessageBox box(nullptr, MsgKind::Warning, text, {MsgButton::Ok}, Mascot());
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    EXPECT_TRUE(box.TextLabel().wordWrap());
    EXPECT_LE(box.width(), 800);
    const QLabel& label = box.TextLabel();
    EXPECT_GE(label.height(), label.heightForWidth(label.width())) << "no line is cut off";
    EXPECT_GT(TextBands(box.grab().toImage(), label.geometry()), 2) << "the path wraps";
  }
}
