#pragma once
// The program's language: which one it speaks, and the translations that make it speak it.
#include <QString>
#include <QStringList>
#include <QTranslator>

// The language the program speaks, as a code of the program's translation files ("de", "en"):
// the one `--sprache CODE` (or `--sprache=CODE`, in any case) names among the arguments; else
// the first of the system's languages (QLocale::uiLanguages: LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG) that is German or has a translation in `translated`; German wherever none has. A named
// language without a translation is German, too. German is the source language and needs no
// translation.
QString ChosenLanguage(const QStringList& arguments, const QStringList& systemLanguages,
                       const QStringList& translated);

// The languages with a translation in the folder: the CODE of each zimbalu_CODE.qm in it.
QStringList TranslatedLanguages(const QString& folder);

// While it lives, the program's texts and Qt's own dialogs (file, colour, print) speak the
// language: the program's translation from the folder (none for German, its source) and Qt's
// own, qtbase_CODE.qm, where Qt has one.
class ProgramTranslations {
 public:
  ProgramTranslations(const QString& language, const QString& folder);
  ~ProgramTranslations();
  ProgramTranslations(const ProgramTranslations&) = delete;
  ProgramTranslations& operator=(const ProgramTranslations&) = delete;

  // False when the language's translation of the program could not be read.
  bool ProgramTranslated() const { return programLoaded_; }

 private:
  QTranslator program_;
  QTranslator qt_;
  bool programLoaded_ = false;
  bool qtLoaded_ = false;
};
