#include "overview/overview_texts.h"

#include <QLocale>

#include "core/results.h"

namespace {

const QLocale& German() {
  static const QLocale locale(QLocale::German, QLocale::Germany);
  return locale;
}

QString Text(const std::string& utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

QString GermanDate(const std::string& isoDate) {
  if (!IsResultDate(isoDate)) return Text(isoDate);
  return Text(isoDate.substr(8, 2) + '.' + isoDate.substr(5, 2) + '.' + isoDate.substr(0, 4));
}

QString DecimalText(double value, int decimals, bool dropZeros) {
  QString text = German().toString(value, 'f', decimals);
  if (dropZeros && text.contains(QLatin1Char(','))) {
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char(','))) text.chop(1);
  }
  return text;
}

QString CountText(qsizetype count, const QString& one, const QString& many) {
  return German().toString(static_cast<qlonglong>(count)) + QLatin1Char(' ') +
         (count == 1 ? one : many);
}

ReadTally TallyOf(const ResultsFolderRead& read) {
  return {static_cast<qsizetype>(read.results.size()), read.files, read.skipped, read.unreadable};
}

QString ReadStatusText(const ReadTally& read, qsizetype shown) {
  const qsizetype lines = read.lines;
  QStringList parts;
  if (read.files == 0 && read.unreadable.isEmpty()) {
    parts << QStringLiteral("Keine Ergebnisdatei in diesem Ordner");
  } else {
    QString counted = CountText(lines, QStringLiteral("Zeile"), QStringLiteral("Zeilen")) +
                      QStringLiteral(" aus ") +
                      CountText(read.files, QStringLiteral("Datei"), QStringLiteral("Dateien"));
    if (shown != lines)
      counted +=
          QStringLiteral(", davon ") + German().toString(shown) + QStringLiteral(" angezeigt");
    parts << counted;
  }
  if (read.skipped > 0)
    parts << CountText(read.skipped, QStringLiteral("Zeile"), QStringLiteral("Zeilen")) +
                 QStringLiteral(" übersprungen");
  if (!read.unreadable.isEmpty())
    parts << (read.unreadable.size() == 1 ? QStringLiteral("nicht lesbar: ")
                                          : QStringLiteral("nicht lesbar sind: ")) +
                 read.unreadable.join(QStringLiteral(", "));
  return parts.join(QStringLiteral(" · "));
}

QString FilterDescription(const ResultsFilter& filter) {
  QStringList parts;
  parts << QStringLiteral("Kind: ") +
               (filter.child ? Text(*filter.child) : QStringLiteral("alle Kinder"));
  parts << QStringLiteral("Muster: ") +
               (filter.pattern ? Text(*filter.pattern) : QStringLiteral("alle Muster"));
  parts << QStringLiteral("Art: ") +
               (filter.kind ? Text(StoredKindWord(*filter.kind)) : QStringLiteral("alle Arten"));
  if (!filter.from.empty() && !filter.to.empty())
    parts << QStringLiteral("vom ") + GermanDate(filter.from) + QStringLiteral(" bis ") +
                 GermanDate(filter.to);
  else if (!filter.from.empty())
    parts << QStringLiteral("ab ") + GermanDate(filter.from);
  else if (!filter.to.empty())
    parts << QStringLiteral("bis ") + GermanDate(filter.to);
  else
    parts << QStringLiteral("alle Tage");
  return parts.join(QStringLiteral(" · "));
}

QString DefaultSaveName(const QDate& day, const QString& extension) {
  return QStringLiteral("Ergebnisse-") + day.toString(Qt::ISODate) + QLatin1Char('.') + extension;
}
