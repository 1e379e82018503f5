#pragma once
// Who is at the computer, as the results name them: the login name, the account's full name where
// the system has one, and the computer's name.
#include <QString>

struct AccountIdentity {
  QString login;
  QString fullName;  // the account's full name, or else its login name
  QString computer;
};

AccountIdentity ThisAccount();
