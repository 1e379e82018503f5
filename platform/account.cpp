#include "platform/account.h"

#include <pwd.h>
#include <unistd.h>

#include <QSysInfo>

AccountIdentity ThisAccount() {
  AccountIdentity who;
  who.computer = QSysInfo::machineHostName();
  if (const passwd* entry = ::getpwuid(::geteuid())) {
    who.login = QString::fromLocal8Bit(entry->pw_name);
    // The full name is the first of the comma-separated fields of the account's description.
    who.fullName =
        QString::fromLocal8Bit(entry->pw_gecos).section(QLatin1Char(','), 0, 0).trimmed();
  }
  if (who.login.isEmpty()) who.login = qEnvironmentVariable("USER");
  if (who.fullName.isEmpty()) who.fullName = who.login;
  return who;
}
