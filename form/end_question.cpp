/*
 * Asks whether to end, requests the end on Yes, and returns the form's end flag, which an earlier
 * request also sets.
 */
#include "form/end_question.h"

#include <QCoreApplication>

#include "form/main_form.h"

bool AskToEnd(TForm1& f) {
  const MsgButton answer =
      f.dialogs.Message(MsgKind::Confirmation,
                        QCoreApplication::translate("Program", "Willst du wirklich\raufhören?\r"),
                        {MsgButton::Yes, MsgButton::No});
  if (answer == MsgButton::Yes) f.RequestEnd();
  return f.EndRequested();
}
