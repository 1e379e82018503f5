#pragma once
// A results folder read on a thread of its own, so that a network folder that hangs never
// freezes the window: what was read comes back on the window's thread, queued like an event.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "platform/results_files.h"

class ResultsReader {
 public:
  using ReadFolder = std::function<ResultsFolderRead(const QString& folder)>;
  // Called on the thread of `receiver` with the folder, whether it was there to be read, and
  // what was read in it.
  using Done = std::function<void(const QString& folder, bool found, ResultsFolderRead read)>;

  // `read` runs on the reading thread and must own everything it uses.
  ResultsReader(QObject* receiver, Done done, ReadFolder read = ReadResultsFolder);
  // A read still running is left to end on its own; its result is dropped.
  ~ResultsReader();
  ResultsReader(const ResultsReader&) = delete;
  ResultsReader& operator=(const ResultsReader&) = delete;

  // Starts reading the folder. A read started before that has not come back yet is dropped:
  // only the folder asked for last is shown.
  void Start(const QString& folder);
  // Whether a read was started and has not come back.
  bool Reading() const;

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
  ReadFolder read_;
};
