// The screens in each language: German, the source, exactly as recorded whether the system
// speaks German or nothing (C); with the pseudo-translation every text the screens, the
// questions, the hints and the names a screen reader hears show comes through the translation
// tools; in English no text is
// wider than its place: each lies on the screen and none overlaps another.
#include <QAccessible>
#include <QLocale>
#include <QRegularExpression>
#include <map>

#include "platform/message_box.h"
#include "platform/translations.h"
#include "screen/show.h"
#include "screen_walk.h"

namespace {

const QString kLanguages = QStringLiteral(ZIMBALU_BUILD_DIR "/Sprachen");
const QString kPseudo = QStringLiteral(ZIMBALU_BUILD_DIR "/tests/pseudo");

struct WrittenText {
  QRect place;
  QString text;
};

// The texts the screen of the state says, each with its place: the screen drawn whole anew.
std::vector<WrittenText> TextsOfTheScreen(TForm1& f) {
  std::vector<WrittenText> written;
  f.ScreenBuffer.textWritten = [&](const QRect& place, const QString& text) {
    if (!text.trimmed().isEmpty()) written.push_back({place, text});
  };
  ShowScreen(f);
  f.ScreenBuffer.textWritten = nullptr;
  return written;
}

// What of a text is not in brackets, with its data taken away: the tour's pattern files, file
// masks, numbers, paths and punctuation. Empty when the whole text came translated.
QString Untranslated(const QString& text) {
  QString rest = text;
  // Innermost first: a translated phrase may stand inside a translated sentence.
  const QRegularExpression bracketed(QStringLiteral("\\[[^\\[\\]]*\\]"));
  for (qsizetype before = -1; before != rest.size();) {
    before = rest.size();
    rest.remove(bracketed);
  }
  rest.remove(
      QRegularExpression(QStringLiteral("\\b(Haus|Segelboot|Wellen|Fahne|Kreuz)(\\.m\\w\\w)?\\b")));
  rest.remove(QRegularExpression(QStringLiteral("/\\S*")));
  rest.remove(QRegularExpression(QStringLiteral("\\*\\.\\w+")));
  rest.remove(QRegularExpression(QStringLiteral("[^\\p{L}]")));
  return rest;
}

// The names and descriptions a screen reader hears of every object below the form.
void HeardTexts(QAccessibleInterface* object, QStringList& heard) {
  for (int i = 0; i < object->childCount(); ++i) {
    QAccessibleInterface* child = object->child(i);
    for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description})
      if (!child->text(kind).isEmpty()) heard << child->text(kind);
    // The list's entries are Qt's own, with Qt's own actions (translated by Qt's translation).
    const QAccessibleActionInterface* actions = child->actionInterface();
    if (actions && child->role() != QAccessible::ListItem)
      for (const QString& action : actions->actionNames())
        heard << actions->localizedActionName(action);
    HeardTexts(child, heard);
  }
}

}  // namespace

TEST(TranslatedScreens, GermanIsTheRecordedPictureOnAGermanSystemAndOnOneWithoutALanguage) {
  const std::map<QString, QString> recorded = RecordedScreens();
  ASSERT_FALSE(recorded.empty()) << "screens.sha256 is missing";
  for (const char* system : {"de_DE", "C"}) {
    const QString language = ChosenLanguage({QStringLiteral("zimbalu")},
                                            QLocale(QString::fromUtf8(system)).uiLanguages(),
                                            TranslatedLanguages(kLanguages));
    ASSERT_EQ(language, QStringLiteral("de")) << system;
    const ProgramTranslations translations(language, kLanguages);
    QStringList differing;
    for (const auto& [width, height] : kWalkSizes)
      WalkEveryScreen(width, height, false, [&](ProgramHarness& h, const QString& name) {
        const QString key = QStringLiteral("%1x%2/%3").arg(width).arg(height).arg(name);
        const auto it = recorded.find(key);
        if (it == recorded.end() || it->second != PictureHash(h.Form().Form.Window().Image()))
          differing << key;
      });
    EXPECT_TRUE(differing.isEmpty()) << system << ": " << qPrintable(differing.join(u", "));
  }
}

TEST(TranslatedScreens, EveryTextShownAskedOrHintedComesThroughTheTranslation) {
  const ProgramTranslations pseudo(QStringLiteral("pseudo"), kPseudo);
  ASSERT_TRUE(pseudo.ProgramTranslated());
  QStringList untranslated;
  std::size_t texts = 0;
  const auto check = [&](const QString& where, const QString& text) {
    ++texts;
    if (!Untranslated(text).isEmpty()) untranslated << where + QStringLiteral(": ") + text;
  };
  WalkEveryScreen(800, 600, false, [&](ProgramHarness& h, const QString& name) {
    TForm1& f = h.Form();
    for (const WrittenText& written : TextsOfTheScreen(f)) check(name, written.text);
    // What a screen reader hears of the screen says the same in the same language.
    QStringList heard;
    HeardTexts(QAccessible::queryAccessibleInterface(&f.Form), heard);
    for (const QString& text : heard) check(name + QStringLiteral(" (heard)"), text);
    if (name.endsWith(QStringLiteral("sound-off"))) {
      // The questions of the walk, one more asked at the end, and the names of the buttons.
      h.dialogs.answers.push_back(MsgButton::No);
      h.Click(f.sh_Ende, 1, 1);
      for (const RecordedMessage& message : h.dialogs.messages) check(name, message.text);
      for (MsgButton button : {MsgButton::Ok, MsgButton::Yes, MsgButton::No, MsgButton::Abort})
        check(QStringLiteral("button"), ProgramMessageBox::ButtonText(button));
      std::vector<Shape*> shapes = {&f.sh_Sound,   &f.sh_Open,    &f.sh_Delete,    &f.sh_Printer,
                                    &f.sh_design,  &f.sh_Ende,    &f.sh_AArt,      &f.sh_help,
                                    &f.sh_ENeu,    &f.sh_ESave,   &f.sh_EOpen,     &f.sh_Eprinter,
                                    &f.sh_EEsc,    &f.sh_EFertig, &f.sh_malkasten, &f.sh_LFarbe,
                                    &f.sh_wFarben, &f.sh_pipette, &f.sh_Vorlage,   &f.sh_SGemalt};
      for (int k = 1; k <= 6; ++k) shapes.push_back(&f.KindFrame(k));
      for (Shape* shape : shapes) check(shape->Name(), shape->hint);
      for (const QString& entry :
           f.OpenDialog1.filter.split(u'|') + f.SaveDialog1.filter.split(u'|'))
        if (!entry.startsWith(u'*')) check(QStringLiteral("filter"), entry);
    }
  });
  EXPECT_GT(texts, 300u);
  EXPECT_TRUE(untranslated.isEmpty()) << qPrintable(untranslated.join(u'\n'));
}

TEST(TranslatedScreens, InEnglishEveryTextLiesOnTheScreenAndOverlapsNoOther) {
  const ProgramTranslations english(QStringLiteral("en"), kLanguages);
  ASSERT_TRUE(english.ProgramTranslated());
  for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1920, 1080}}) {
    QStringList faults;
    std::size_t texts = 0;
    const QRect screen(0, 0, width, height);
    WalkEveryScreen(width, height, false, [&](ProgramHarness& h, const QString& name) {
      const std::vector<WrittenText> written = TextsOfTheScreen(h.Form());
      texts += written.size();
      for (std::size_t i = 0; i < written.size(); ++i) {
        const WrittenText& a = written[i];
        if (!screen.contains(a.place))
          faults << QStringLiteral("%1: \"%2\" leaves the screen").arg(name, a.text);
        for (std::size_t j = i + 1; j < written.size(); ++j) {
          const WrittenText& b = written[j];
          if (a.place.intersects(b.place) && !(a.place == b.place && a.text == b.text))
            faults << QStringLiteral("%1: \"%2\" overlaps \"%3\"").arg(name, a.text, b.text);
        }
      }
    });
    EXPECT_GT(texts, 200u);
    EXPECT_TRUE(faults.isEmpty()) << width << "x" << height << "\n"
                                  << qPrintable(faults.join(u'\n'));
  }
}
