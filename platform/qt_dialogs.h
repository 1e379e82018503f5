#pragma once
#include <QWidget>

#include "platform/dialogs.h"

// Real dialogs over Qt, in German, centred on the program's window.
class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  MsgButton Message(MsgKind kind, const QString& text, const std::vector<MsgButton>& buttons,
                    int helpContext = 0) override;
  bool OpenFile(FileDialogState& state) override;
  bool SaveFile(FileDialogState& state) override;
  bool ChooseColor(TColor& color) override;

 private:
  QWidget* parent_;
};

// "desc|mask;mask|desc|mask" into Qt's "desc (mask mask);;desc (mask)".
QStringList ToQtFilters(const QString& filter);
