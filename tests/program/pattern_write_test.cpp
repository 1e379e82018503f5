// Writing the current pattern: the name and extension, the overwrite question, a failed write.
#include <QFile>

#include "harness.h"
#include "pattern/pattern_files.h"
#include "pattern/pattern_storage.h"

namespace {

const TColor kBlue = MakeColor(40, 90, 200);

// A 5 x 5 design with one coloured cell and stray colours outside its area.
void PrepareDesign(TForm1& f, int kind) {
  f.s.Pattern = PatternFromArt({"b....", ".....", ".....", ".....", "....."}, kind, {{'b', kBlue}});
  f.s.Pattern.Cells[CellIndex(30, 2)] = kBlue;   // right of the area, above its bottom
  f.s.Pattern.Cells[CellIndex(2, 15)] = kBlue;   // below the area, left of its right edge
  f.s.Pattern.Cells[CellIndex(30, 15)] = kBlue;  // below and right of the area
  f.s.Geo.ColCount = 5;
  f.s.Geo.RowCount = 5;
  f.s.UnsavedChanges = true;
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST(WritePatternFile, WritesUnderTheKindsExtensionAndTakesTheResult) {
  ProgramHarness h;
  TForm1& f = h.Start();
  PrepareDesign(f, ekMirror);
  WritePatternFile(f, h.PatternFolder() + "haus.mcp", true);
  const std::optional<TPatternRecord> written = ReadPatternFile(h.PatternFolder() + "haus.msp");
  ASSERT_TRUE(written.has_value());
  EXPECT_FALSE(QFile::exists(h.PatternFolder() + "haus.mcp"));
  EXPECT_EQ(f.s.PatternName, "haus.msp");
  EXPECT_FALSE(f.s.UnsavedChanges);
  EXPECT_EQ(f.s.SavedPattern, *written);
  EXPECT_EQ(f.s.ExerciseKind, ekMirror);
  EXPECT_EQ(written->CheckPainting, 1);
  // Only the block below and to the right of the used area is stored empty.
  EXPECT_EQ(written->Cells[CellIndex(30, 15)], EmptyColor);
  EXPECT_EQ(written->Cells[CellIndex(30, 2)], kBlue);
  EXPECT_EQ(written->Cells[CellIndex(2, 15)], kBlue);
  EXPECT_TRUE(h.dialogs.messages.empty());
}

TEST(WritePatternFile, DecliningToOverwriteLeavesTheFileUntouched) {
  ProgramHarness h;
  TForm1& f = h.Start();
  h.AddFile("haus.m09", "old contents");
  PrepareDesign(f, ekTiltRight);
  h.dialogs.answers.push_back(MsgButton::Abort);
  WritePatternFile(f, h.PatternFolder() + "haus", true);
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  // The question names the file that would be written: the kind's, not the name typed.
  EXPECT_EQ(h.dialogs.messages[0].text,
            QString::fromUtf8("Datei schon vorhanden!\r\rSoll ich sie überschreiben?\r\rhaus.m09"));
  EXPECT_EQ(h.dialogs.messages[0].helpContext, 909);
  EXPECT_EQ(ReadAll(h.PatternFolder() + "haus.m09"), "old contents");
  EXPECT_EQ(f.s.PatternName, "haus.m09");  // the name is taken before anything is written
  EXPECT_TRUE(f.s.UnsavedChanges);

  h.dialogs.answers.push_back(MsgButton::Ok);
  WritePatternFile(f, h.PatternFolder() + "haus", true);
  EXPECT_EQ(ReadAll(h.PatternFolder() + "haus.m09").size(), 3452);
}

TEST(WritePatternFile, WritingWithoutTheQuestionOverwrites) {
  ProgramHarness h;
  TForm1& f = h.Start();
  h.AddFile("haus.m27", "old contents");
  PrepareDesign(f, ekTiltLeft);
  WritePatternFile(f, h.PatternFolder() + "haus.m27", false);
  EXPECT_TRUE(h.dialogs.messages.empty());
  EXPECT_EQ(ReadAll(h.PatternFolder() + "haus.m27").size(), 3452);
}

TEST(WritePatternFile, AFailedWriteIsReportedAndChangesNothingElse) {
  ProgramHarness h;
  TForm1& f = h.Start();
  PrepareDesign(f, ekCopy);
  const TPatternRecord savedBefore = f.s.SavedPattern;
  const QString target = h.PatternFolder() + "fehlt/haus.mcp";  // the folder does not exist
  WritePatternFile(f, target, true);
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_EQ(h.dialogs.messages[0].kind, MsgKind::Warning);
  EXPECT_EQ(h.dialogs.messages[0].text,
            QStringLiteral("Fehler beim Schreiben der Datei \r\r     ") + target);
  EXPECT_EQ(h.dialogs.messages[0].helpContext, 900);
  EXPECT_TRUE(f.s.UnsavedChanges);
  EXPECT_EQ(f.s.SavedPattern, savedBefore);
}
