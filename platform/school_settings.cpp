#include "platform/school_settings.h"

#include <QSettings>

namespace {

QString Configured(const QString& key) {
  // The native format: on Linux the INI-style zimbalu.conf files of the configuration folders.
  const QSettings settings(QStringLiteral("zimbalu"), QStringLiteral("zimbalu"));
  return settings.value(key).toString().trimmed();
}

}  // namespace

QString ConfiguredClassFolder() {
  return Configured(QStringLiteral("Muster/Ordner"));
}

QString ConfiguredResultsFolder() {
  return Configured(QStringLiteral("Ergebnisse/Ordner"));
}
