/*
 * Formats the overview's texts: numbers, counts, dates, the read status and the filter line,
 * through the "Overview" translations and the locale they name. Because the locale comes from a
 * translatable string, a translation changes number and date forms as well; ReadStatusText and
 * FilterDescription join their parts with a middle dot.
 */
#include "overview/overview_texts.h"

#include <QCoreApplication>
#include <QLocale>

#include "core/results.h"

namespace {

// Converts by the string's size rather than up to a terminating zero, so every byte of the string
// is taken.
QString Text(const std::string& utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

QLocale ShownLocale() {
  //: The locale whose numbers, dates and alphabetical order the overview uses.
  return QLocale(QCoreApplication::translate("Overview", "de_DE"));
}

QString DateForm() {
  //: The form of a date in the overview and on its printed summary.
  return QCoreApplication::translate("Overview", "dd.MM.yyyy");
}

QString ShownDate(const std::string& isoDate) {
  // Strings that are not result dates are shown as they are, rather than as the empty text of an
  // invalid date.
  if (!IsResultDate(isoDate)) return Text(isoDate);
  return QDate::fromString(Text(isoDate), Qt::ISODate).toString(DateForm());
}

QString DecimalText(double value, int decimals, bool dropZeros) {
  const QLocale locale = ShownLocale();
  QString text = locale.toString(value, 'f', decimals);
  // Zeros are trimmed only when a decimal point is present, so 100 keeps its zeros; in a German
  // locale 2.50 at two decimals becomes "2,5" and 3.00 becomes "3".
  if (dropZeros && text.contains(locale.decimalPoint())) {
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(locale.decimalPoint())) text.chop(1);
  }
  return text;
}

// Only a count of exactly 1 takes the singular, so 0 reads "0 Zeilen".
QString CountText(qsizetype count, const QString& one, const QString& many) {
  return ShownLocale().toString(static_cast<qlonglong>(count)) + QLatin1Char(' ') +
         (count == 1 ? one : many);
}

ReadTally TallyOf(const ResultsFolderRead& read) {
  // The line count is the number of results read.
  return {static_cast<qsizetype>(read.results.size()), read.files, read.skipped, read.unreadable};
}

QString ReadStatusText(const ReadTally& read, qsizetype shown) {
  const qsizetype lines = read.lines;
  QStringList parts;
  // Only when no file was read and none was unreadable is the folder called empty; a folder whose
  // files were all unreadable gets the unreadable part instead.
  if (read.files == 0 && read.unreadable.isEmpty()) {
    parts << QCoreApplication::translate("Overview", "Keine Ergebnisdatei in diesem Ordner");
  } else {
    //: %1 the lines, %2 the files ("12 Zeilen aus 3 Dateien")
    QString counted =
        QCoreApplication::translate("Overview", "%1 aus %2")
            .arg(CountText(lines, QCoreApplication::translate("Overview", "Zeile"),
                           QCoreApplication::translate("Overview", "Zeilen")),
                 CountText(read.files, QCoreApplication::translate("Overview", "Datei"),
                           QCoreApplication::translate("Overview", "Dateien")));
    // The shown count is added only when it differs from the lines read, as in "12 Zeilen aus 3
    // Dateien, davon 5 angezeigt".
    if (shown != lines)
      counted += QCoreApplication::translate("Overview", ", davon %1 angezeigt")
                     .arg(ShownLocale().toString(shown));
    parts << counted;
  }
  if (read.skipped > 0)
    parts << QCoreApplication::translate("Overview", "%1 übersprungen")
                 .arg(CountText(read.skipped, QCoreApplication::translate("Overview", "Zeile"),
                                QCoreApplication::translate("Overview", "Zeilen")));
  // A single unreadable file takes the singular wording; several names are listed separated by
  // commas.
  if (!read.unreadable.isEmpty())
    parts << (read.unreadable.size() == 1
                  ? QCoreApplication::translate("Overview", "nicht lesbar: %1")
                  : QCoreApplication::translate("Overview", "nicht lesbar sind: %1"))
                 .arg(read.unreadable.join(QStringLiteral(", ")));
  return parts.join(QStringLiteral(" · "));
}

QString FilterDescription(const ResultsFilter& filter) {
  QStringList parts;
  parts << QCoreApplication::translate("Overview", "Kind: %1")
               .arg(filter.child ? Text(*filter.child)
                                 : QCoreApplication::translate("Overview", "alle Kinder"));
  parts << QCoreApplication::translate("Overview", "Muster: %1")
               .arg(filter.pattern ? Text(*filter.pattern)
                                   : QCoreApplication::translate("Overview", "alle Muster"));
  parts << QCoreApplication::translate("Overview", "Art: %1")
               .arg(filter.kind ? ShownKindWord(*filter.kind)
                                : QCoreApplication::translate("Overview", "alle Arten"));
  // Both ends give "vom … bis …", one end gives "ab" or "bis", and no end gives "alle Tage".
  if (!filter.from.empty() && !filter.to.empty())
    parts << QCoreApplication::translate("Overview", "vom %1 bis %2")
                 .arg(ShownDate(filter.from), ShownDate(filter.to));
  else if (!filter.from.empty())
    parts << QCoreApplication::translate("Overview", "ab %1").arg(ShownDate(filter.from));
  else if (!filter.to.empty())
    parts << QCoreApplication::translate("Overview", "bis %1").arg(ShownDate(filter.to));
  else
    parts << QCoreApplication::translate("Overview", "alle Tage");
  return parts.join(QStringLiteral(" · "));
}

QString ShownKindWord(TExerciseKind kind) {
  // The stored kind word is also the translation key in the "Kinds" context.
  return QCoreApplication::translate("Kinds", StoredKindWord(kind).c_str());
}

QString DefaultSaveName(const QDate& day, const QString& extension) {
  // The file name carries the day in ISO form, year-month-day, before the extension.
  return QCoreApplication::translate("Overview", "Ergebnisse-%1").arg(day.toString(Qt::ISODate)) +
         QLatin1Char('.') + extension;
}
