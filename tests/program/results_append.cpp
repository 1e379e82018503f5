// Appends results lines to an account's file as the program does, for the test of many writers at
// once: results_append FOLDER ACCOUNT COUNT writes COUNT lines, the n-th with n right presses.
#include <QCoreApplication>
#include <QString>
#include <cstdio>

#include "core/results.h"
#include "platform/results_files.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: results_append FOLDER ACCOUNT COUNT\n", stderr);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const std::string account = argv[2];
  const int count = std::atoi(argv[3]);
  const QString file = QString::fromStdString(ResultsFileName(account, "pc"));
  for (int n = 0; n < count; ++n) {
    TResult r;
    r.Date = "2026-12-17";
    r.Time = "09:41";
    r.Child = "Kind " + account;
    r.Account = account;
    r.Computer = "pc";
    r.Pattern = "Gie\xC3\x9F kanne; gro\xC3\x9F";  // quoted on the way
    r.Kind = ekTiltLeft;
    r.Cells = 40;
    r.Right = n;
    if (!AppendResultLine(folder, file, ResultLine(r))) return 1;
  }
  return 0;
}
