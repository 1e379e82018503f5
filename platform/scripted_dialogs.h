#pragma once
// Dialogs for tests: every message box is recorded with its exact text and answered from a
// queue; file and colour dialogs answer from their own queues. An unexpected box is answered
// with its first button and recorded, so a test sees it.
#include <deque>
#include <optional>

#include "platform/dialogs.h"

struct RecordedMessage {
  MsgKind kind;
  QString text;
  std::vector<MsgButton> buttons;
  int helpContext;
};

class ScriptedDialogs : public Dialogs {
 public:
  std::vector<RecordedMessage> messages;
  std::deque<MsgButton> answers;
  std::deque<std::optional<QString>> openAnswers;  // nullopt: cancelled
  std::deque<std::optional<QString>> saveAnswers;
  std::deque<std::optional<TColor>> colorAnswers;
  std::vector<FileDialogState> fileDialogsShown;
  // The name questions asked, with their names; each answered from the queue, else the first.
  std::vector<std::pair<QString, QStringList>> nameQuestions;
  std::deque<int> nameAnswers;

  MsgButton Message(MsgKind kind, const QString& text, const std::vector<MsgButton>& buttons,
                    int helpContext) override {
    messages.push_back({kind, text, buttons, helpContext});
    if (answers.empty()) return buttons.empty() ? MsgButton::Ok : buttons.front();
    const MsgButton answer = answers.front();
    answers.pop_front();
    return answer;
  }
  bool OpenFile(FileDialogState& state) override { return Answer(openAnswers, state); }
  bool SaveFile(FileDialogState& state) override { return Answer(saveAnswers, state); }
  bool ChooseColor(TColor& color) override {
    if (colorAnswers.empty() || !colorAnswers.front()) {
      if (!colorAnswers.empty()) colorAnswers.pop_front();
      return false;
    }
    color = *colorAnswers.front();
    colorAnswers.pop_front();
    return true;
  }
  int ChooseName(const QString& question, const QStringList& names) override {
    nameQuestions.emplace_back(question, names);
    if (nameAnswers.empty()) return 0;
    const int answer = nameAnswers.front();
    nameAnswers.pop_front();
    return answer;
  }

 private:
  bool Answer(std::deque<std::optional<QString>>& queue, FileDialogState& state) {
    fileDialogsShown.push_back(state);
    if (queue.empty()) return false;
    const std::optional<QString> answer = queue.front();
    queue.pop_front();
    if (!answer) return false;
    state.fileName = *answer;
    return true;
  }
};
