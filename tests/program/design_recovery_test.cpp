// A design not yet saved survives a logout or a power cut: once it has rested a few seconds it is
// kept in the user's recovery file, which goes when the design is saved or given up; the next
// start offers it again, and Ja brings it back with its changes unsaved.
#include "designer/design_recovery.h"

#include <QDir>
#include <QFile>

#include "designer_checks.h"
#include "exercise_checks.h"
#include "harness.h"
#include "pattern/pattern_storage.h"

using namespace designer_checks;
using exercise_checks::TemplateCellOnWindow;

namespace {

const char* const kOffer =
    "Es gibt einen Entwurf, der nicht gespeichert wurde. Soll ich ihn "
    "wieder öffnen?";

QByteArray Kept(ProgramHarness& h) {
  if (h.Form().Recovery) h.Form().Recovery->Flush(std::chrono::seconds(10));
  QFile file(RecoveryFile(h.State()));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The seconds the program counts while the user does nothing.
void Rest(ProgramHarness& h, int seconds) {
  for (int i = 0; i < seconds; ++i) KeepRecoveryUpToDate(h.Form());
}

}  // namespace

TEST(DesignRecovery, AnUnsavedDesignIsKeptOnceItRestedAndGoesWhenSavedOrGivenUp) {
  ProgramHarness h;
  TForm1& f = h.Start();
  f.RecoveryTimer.Stop();  // the test counts the seconds itself
  EnterTheDesigner(h);
  DrawSomething(h);
  Rest(h, kRecoveryRestSeconds - 1);
  EXPECT_TRUE(Kept(h).isEmpty()) << "a design still changing is not kept yet";
  Rest(h, 1);
  const QByteArray kept = Kept(h);
  ASSERT_EQ(kept.size(), static_cast<qsizetype>(PatternRecordSize) + 1) << "the record, no names";
  const std::optional<RecoveredDesign> back = ReadRecoveryBytes(kept.toStdString());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->pattern.Cells[CellIndex(0, 0)], kDrawnRed);
  EXPECT_EQ(back->pattern.Cells[CellIndex(3, 2)], kDrawnBlue);
  // Another cell: kept anew once it rested.
  f.s.PaintColor = kDrawnBlue;
  DrawCell(h, 4, 4);
  Rest(h, kRecoveryRestSeconds);
  EXPECT_EQ(ReadRecoveryBytes(Kept(h).toStdString())->pattern.Cells[CellIndex(4, 4)], kDrawnBlue);
  // Saved: the file goes at the next second.
  h.dialogs.saveAnswers.push_back(h.PatternFolder() + QStringLiteral("gerettet"));
  h.Click(f.sh_ESave);
  ASSERT_FALSE(f.s.UnsavedChanges);
  Rest(h, 1);
  EXPECT_TRUE(Kept(h).isEmpty());
  EXPECT_FALSE(QFile::exists(RecoveryFile(f.s)));
  // Changed again and given up: gone again.
  DrawCell(h, 1, 1);
  Rest(h, kRecoveryRestSeconds);
  ASSERT_FALSE(Kept(h).isEmpty());
  h.dialogs.answers.push_back(MsgButton::No);
  h.Click(f.sh_EEsc);
  ASSERT_NE(f.s.AppMode, msDesign);
  Rest(h, 1);
  EXPECT_TRUE(Kept(h).isEmpty());
  EXPECT_FALSE(QFile::exists(RecoveryFile(f.s)));
}

TEST(DesignRecovery, TheNextStartOffersTheDesignAndJaBringsItBackUnsaved) {
  // The design a first run kept, as it was when the run was killed.
  QByteArray record;
  {
    ProgramHarness first;
    TForm1& f = first.Start();
    f.RecoveryTimer.Stop();
    EnterTheDesigner(first);
    DrawSomething(first);
    first.dialogs.saveAnswers.push_back(first.PatternFolder() + QStringLiteral("haus"));
    first.Click(f.sh_ESave);
    DrawCell(first, 2, 2);
    Rest(first, kRecoveryRestSeconds);
    const QByteArray kept = Kept(first);
    ASSERT_GT(kept.size(), static_cast<qsizetype>(PatternRecordSize));
    EXPECT_EQ(kept.mid(PatternRecordSize), (first.PatternFolder() + QStringLiteral("haus.mcp\n") +
                                            first.PatternFolder() + QStringLiteral("haus"))
                                               .toUtf8())
        << "the file it came from and the name the save dialog remembers";
    record = kept.left(PatternRecordSize);
  }
  for (const MsgButton answer : {MsgButton::Yes, MsgButton::No}) {
    SCOPED_TRACE(answer == MsgButton::Yes ? "Ja" : "Nein");
    ProgramHarness h;
    h.AddPattern(QStringLiteral("haus.mcp"), TPatternRecord{});
    QDir().mkpath(h.UserDataFolder());
    QFile file(h.UserDataFolder() + QStringLiteral("Entwurf-ungespeichert.zimbalu"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(record + (h.PatternFolder() + QStringLiteral("haus.mcp\n") + h.PatternFolder() +
                         QStringLiteral("haus"))
                            .toUtf8());
    file.close();
    h.dialogs.answers.push_back(answer);
    TForm1& f = h.Start();
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0].text, QString::fromUtf8(kOffer));
    EXPECT_EQ(h.dialogs.messages[0].buttons, (std::vector{MsgButton::Yes, MsgButton::No}));
    if (answer == MsgButton::No) {
      EXPECT_EQ(f.s.AppMode, msStart);
      EXPECT_FALSE(QFile::exists(RecoveryFile(f.s)));
      continue;
    }
    ASSERT_EQ(f.s.AppMode, msDesign);
    EXPECT_TRUE(f.s.UnsavedChanges);
    EXPECT_EQ(f.s.Pattern.Cells[CellIndex(0, 0)], kDrawnRed);
    EXPECT_EQ(f.s.Pattern.Cells[CellIndex(2, 2)], kDrawnBlue);
    EXPECT_EQ(f.s.PatternName, QStringLiteral("haus.mcp"));
    EXPECT_EQ(TemplateCellOnWindow(h, 2, 2), kDrawnBlue);
    // Saved under its name, without a dialog, as the design it was.
    h.Click(f.sh_EFertig);
    EXPECT_FALSE(f.s.UnsavedChanges);
    const std::optional<TPatternRecord> saved =
        ReadPatternFile(f.s.PatternFolder + QStringLiteral("haus.mcp"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Cells[CellIndex(2, 2)], kDrawnBlue);
    EXPECT_TRUE(h.dialogs.fileDialogsShown.empty());
  }
}
