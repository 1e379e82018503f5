#pragma once
// Message boxes and the standard dialogs. The program talks to this interface only: the Qt
// implementation shows real dialogs, the scripted one answers tests from a queue.
#include <QString>
#include <QStringList>
#include <vector>

#include "core/color.h"

enum class MsgKind { Plain, Warning, Information, Confirmation };
enum class MsgButton { Ok, Yes, No, Abort, Help };

// What a file dialog is opened with and what it remembers: the filter list in the form
// "description|mask|description|mask", the 1-based entry selected, the start folder and the
// file name (set by a confirmed dialog, kept between openings).
struct FileDialogState {
  QString filter;
  int filterIndex = 1;
  QString initialDir;
  QString fileName;
  QString defaultExt;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Line breaks inside the text are carriage returns. Returns the button pressed; closing
  // the box without a button counts as the last button that is not Help.
  virtual MsgButton Message(MsgKind kind, const QString& text,
                            const std::vector<MsgButton>& buttons, int helpContext = 0) = 0;
  // True when confirmed; then fileName (and filterIndex) hold the choice.
  virtual bool OpenFile(FileDialogState& state) = 0;
  virtual bool SaveFile(FileDialogState& state) = 0;
  // True when confirmed; then color holds the choice.
  virtual bool ChooseColor(TColor& color) = 0;
  // A question answered by choosing one of the names, each a big button (the mouse, a finger or
  // the keys): the index of the name chosen. It has no other answer.
  virtual int ChooseName(const QString& question, const QStringList& names) = 0;
};
