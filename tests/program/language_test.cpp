// The language the program speaks: --sprache first, then the system's languages in their order,
// German wherever no translation exists; and the translations it reads from its folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/translations.h"
#include "screen/status_line.h"

namespace {

// One row of the table: a label printed when the row fails, the command line with the program name
// first, the system's preferred languages in their order, and the language code expected back.
struct LanguageCase {
  const char* what;
  QStringList arguments;
  QStringList system;
  const char* chosen;
};

}  // namespace

// Only en and pt_BR are translated here, so German comes out whenever neither the option nor any
// system language meets one of them. For example, fr-FR, fr, en-GB gives en, the first system
// language that has a translation; pt-PT, pt gives de because only the Brazilian region has its
// own file. The option's value is matched without regard to case and with the hyphen read as an
// underscore, so PT-br gives pt_BR. An option with no value falls back to the system's languages.
TEST(Language, FollowsTheOptionThenTheSystemAndIsGermanWhereNoTranslationExists) {
  const QStringList translated = {QStringLiteral("en"), QStringLiteral("pt_BR")};
  // Each argument list starts with the program's name, as argv does, so the option is looked for
  // only after it.
  const QString zimbalu = QStringLiteral("zimbalu");
  const QString option = QStringLiteral("--sprache");
  const LanguageCase cases[] = {
      {"an English system", {zimbalu}, {"en-GB", "en"}, "en"},
      {"an American system", {zimbalu}, {"en-US"}, "en"},
      {"a German system", {zimbalu}, {"de-DE", "de"}, "de"},
      {"the C locale", {zimbalu}, {"C"}, "de"},
      {"no language at all", {zimbalu}, {}, "de"},
      {"German before English in LANGUAGE", {zimbalu}, {"de-AT", "en-GB"}, "de"},
      {"untranslated French before English", {zimbalu}, {"fr-FR", "fr", "en-GB"}, "en"},
      {"untranslated French alone", {zimbalu}, {"fr-FR", "fr"}, "de"},
      {"a region's own translation", {zimbalu}, {"pt-BR"}, "pt_BR"},
      {"a region without its own", {zimbalu}, {"pt-PT", "pt"}, "de"},
      {"--sprache en on a German system", {zimbalu, option, "en"}, {"de-DE"}, "en"},
      {"--sprache de on an English system", {zimbalu, option, "de"}, {"en-GB"}, "de"},
      {"--sprache of an untranslated one", {zimbalu, option, "fr"}, {"en-GB"}, "de"},
      {"--sprache among other options", {zimbalu, "--zeichen", option, "en"}, {"C"}, "en"},
      {"--sprache with nothing after it", {zimbalu, option}, {"en-GB"}, "en"},
      {"--sprache EN, as a teacher may type it", {zimbalu, option, "EN"}, {"de-DE"}, "en"},
      {"--sprache PT-br", {zimbalu, option, "PT-br"}, {"de-DE"}, "pt_BR"},
      {"--sprache=en", {zimbalu, "--sprache=en"}, {"de-DE"}, "en"},
      {"--sprache= with nothing after it", {zimbalu, "--sprache="}, {"en-GB"}, "en"},
  };
  // EXPECT rather than ASSERT lets every failing row report itself by its label instead of
  // stopping at the first.
  for (const LanguageCase& c : cases)
    EXPECT_EQ(ChosenLanguage(c.arguments, c.system, translated), QString::fromUtf8(c.chosen))
        << c.what;
}

// Only files with the program's prefix and the .qm ending count, and the code between the prefix's
// underscore and .qm is kept whole, so zimbalu_pt_BR.qm gives pt_BR. The .ts source and another
// prefix's .qm are left out.
TEST(Language, TheTranslationsAreTheQmFilesOfTheFolder) {
  QTemporaryDir folder;
  for (const char* name : {"zimbalu_en.qm", "zimbalu_pt_BR.qm", "zimbalu_fr.ts", "qtbase_it.qm"}) {
    QFile file(folder.filePath(QString::fromUtf8(name)));
    // Opening for writing creates an empty file; only the name matters, and the QFile closes it
    // when the iteration ends.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  EXPECT_EQ(TranslatedLanguages(folder.path()),
            (QStringList{QStringLiteral("en"), QStringLiteral("pt_BR")}));
  // A folder that does not exist yields an empty list, not a failure.
  EXPECT_TRUE(TranslatedLanguages(folder.filePath(QStringLiteral("missing"))).isEmpty());
}

TEST(Language, TheBuiltEnglishTranslationIsReadAndTranslatesTheProgram) {
  const QString folder = QStringLiteral(ZIMBALU_BUILD_DIR "/Sprachen");
  // Everything below needs the built English file, so the test stops here without it.
  ASSERT_TRUE(TranslatedLanguages(folder).contains(QStringLiteral("en")));
  {
    const ProgramTranslations english(QStringLiteral("en"), folder);
    EXPECT_TRUE(english.ProgramTranslated());
    // The program's source texts are German, so the English file is what turns them into English.
    EXPECT_EQ(QCoreApplication::translate("MessageBox", "&Nein"), QStringLiteral("&No"));
  }
  EXPECT_EQ(QCoreApplication::translate("MessageBox", "&Nein"), QStringLiteral("&Nein"));
  // German is the source language, so it loads no program translation and the texts stay as
  // written.
  const ProgramTranslations german(QStringLiteral("de"), folder);
  EXPECT_FALSE(german.ProgramTranslated());
  EXPECT_EQ(QCoreApplication::translate("MessageBox", "&Nein"), QStringLiteral("&Nein"));
  // Qt's own dialogs in German, as before there was any other language.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

// Each noun takes its singular or plural from its own count: 1 gives second and mistake, while 0
// and 75 give the plural. The leading blanks are part of the line.
TEST(Language, EachCountOfTheCompletionLineTakesItsOwnPluralInEnglish) {
  // The object must live through the whole loop, because the English translator is only installed
  // while it exists.
  const ProgramTranslations english(QStringLiteral("en"),
                                    QStringLiteral(ZIMBALU_BUILD_DIR "/Sprachen"));
  ASSERT_TRUE(english.ProgramTranslated());
  struct Case {
    unsigned seconds, errors;
    const char* line;
  };
  const Case cases[] = {
      {1, 1, "       Done! You took 1 second and made 1 mistake!"},
      {1, 0, "       Done! You took 1 second and made 0 mistakes!"},
      {75, 1, "       Done! You took 75 seconds and made 1 mistake!"},
      {0, 3, "       Done! You took 0 seconds and made 3 mistakes!"},
  };
  for (const Case& c : cases) EXPECT_EQ(CompletionText(c.seconds, c.errors), c.line);
}
