#include "platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <optional>

namespace {

const QString kSource = QStringLiteral("de");

// "en-GB", "en_GB" and "EN-gb" all as "en_GB"; the language alone ("en") is its part before
// the region.
QString FileCode(QString language) {
  QStringList parts = language.replace(QLatin1Char('-'), QLatin1Char('_')).split(QLatin1Char('_'));
  for (qsizetype i = 0; i < parts.size(); ++i)
    parts[i] = i == 0 ? parts[i].toLower() : parts[i].toUpper();
  return parts.join(QLatin1Char('_'));
}

// The language "--sprache CODE" or "--sprache=CODE" names; none without a code.
std::optional<QString> NamedLanguage(const QStringList& arguments) {
  const QString option = QStringLiteral("--sprache");
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == option && i + 1 < arguments.size()) return arguments[i + 1];
    if (arguments[i].startsWith(option + QLatin1Char('=')) &&
        arguments[i].size() > option.size() + 1)
      return arguments[i].mid(option.size() + 1);
  }
  return std::nullopt;
}

// The code among the translated that the language asks for: itself, else its language without
// the region; empty when neither is translated. German is always "translated".
QString Match(const QString& language, const QStringList& translated) {
  const QString code = FileCode(language);
  const QString alone = code.section(QLatin1Char('_'), 0, 0);
  if (alone == kSource) return kSource;
  if (translated.contains(code)) return code;
  if (translated.contains(alone)) return alone;
  return {};
}

}  // namespace

QString ChosenLanguage(const QStringList& arguments, const QStringList& systemLanguages,
                       const QStringList& translated) {
  if (const std::optional<QString> asked = NamedLanguage(arguments)) {
    const QString named = Match(*asked, translated);
    return named.isEmpty() ? kSource : named;
  }
  for (const QString& language : systemLanguages) {
    const QString found = Match(language, translated);
    if (!found.isEmpty()) return found;
  }
  return kSource;
}

QStringList TranslatedLanguages(const QString& folder) {
  QStringList codes;
  const QStringList files =
      QDir(folder).entryList({QStringLiteral("zimbalu_*.qm")}, QDir::Files, QDir::Name);
  for (const QString& file : files)
    codes << file.mid(int(sizeof("zimbalu_") - 1), file.size() - int(sizeof("zimbalu_.qm") - 1));
  return codes;
}

ProgramTranslations::ProgramTranslations(const QString& language, const QString& folder) {
  if (language != kSource) {
    programLoaded_ = program_.load(QStringLiteral("zimbalu_") + language, folder);
    if (programLoaded_) QCoreApplication::installTranslator(&program_);
  }
  qtLoaded_ = qt_.load(QStringLiteral("qtbase_") + language,
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (qtLoaded_) QCoreApplication::installTranslator(&qt_);
}

ProgramTranslations::~ProgramTranslations() {
  if (qtLoaded_) QCoreApplication::removeTranslator(&qt_);
  if (programLoaded_) QCoreApplication::removeTranslator(&program_);
}
