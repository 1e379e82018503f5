#pragma once
#include <QFileDialog>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <functional>

#include "platform/dialogs.h"

// Real dialogs over Qt, in German, centred on the program's window.
class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  // The mascot that questions show, as the pictures are drawn: pure black is transparent.
  void SetMascot(const QImage& keyed);
  // The same, made when the first box is shown: drawing it may then go on while the program
  // starts.
  void SetMascot(std::function<QImage()> keyed);
  MsgButton Message(MsgKind kind, const QString& text, const std::vector<MsgButton>& buttons,
                    int helpContext = 0) override;
  bool OpenFile(FileDialogState& state) override;
  bool SaveFile(FileDialogState& state) override;
  bool ChooseColor(TColor& color) override;
  int ChooseName(const QString& question, const QStringList& names) override;

 private:
  QWidget* parent_;
  QPixmap mascot_;
  std::function<QImage()> mascotToMake_;
};

// The open or save dialog as the program shows it, for `state`, not yet shown: the type grown
// with the screen, the names alone, the kinds' filters with the one of `state` chosen.
void SetUpFileDialog(QFileDialog& dialog, QWidget* parent, const FileDialogState& state,
                     QFileDialog::AcceptMode mode);

// "desc|mask;mask|desc|mask" into Qt's "desc (mask mask);;desc (mask)".
QStringList ToQtFilters(const QString& filter);
