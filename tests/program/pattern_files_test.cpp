// Loading pattern files into the running program: from the chooser's list and from a path as
// the designer gives it; files that cannot be used are refused like files that cannot be read.
#include "pattern/pattern_files.h"

#include <functional>

#include "core/solution.h"
#include "designer/designer_buttons.h"
#include "exercise_checks.h"
#include "harness.h"

using namespace exercise_checks;

namespace {

const TColor kRed = MakeColor(200, 20, 20);
const TColor kBlue = MakeColor(20, 20, 200);

// A 7 x 7 mirror pattern: the one shown before a file fails.
TPatternRecord Before() {
  // Setting RepeatWidth to 3 means that the comparisons with Before() after a load also cover this
  // header field after it has gone through EncodePattern and back.
  TPatternRecord p =
      PatternFromArt({"rr.....", "r......", ".......", "...b...", ".......", ".......", "......b"},
                     ekMirror, {{'r', kRed}, {'b', kBlue}});
  p.RepeatWidth = 3;
  return p;
}

// EncodePattern gives the raw record bytes, which are copied into a QByteArray as the harness
// takes it; a full encoding is 3452 bytes long, which the truncated case and the longer-file test
// below rely on.
QByteArray Bytes(const TPatternRecord& p) {
  const PatternBytes bytes = EncodePattern(p);
  return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size()));
}

// Starts from a loadable 5 x 3 copying pattern and lets the lambda spoil one header field before
// encoding, so each refused file differs from a good one in that field alone.
QByteArray With(std::function<void(TPatternRecord&)> change) {
  TPatternRecord p = PatternFromArt({"bbbbb", "b...b", "bbbbb"}, ekCopy, {{'b', kBlue}});
  change(p);
  return Bytes(p);
}

// The tests append the file name (chooser) or the full path (designer); the carriage returns and
// spaces are part of the text, so the match is exact.
const QString kReadFailure = QStringLiteral("Fehler beim Lesen der Datei \r\r     ");

}  // namespace

TEST(LoadFromChooser, AFileThatCannotBeUsedIsRefusedAndLeavesAnEmptyTemplateOfTheSizeBefore) {
  struct Case {
    const char* name;
    QByteArray bytes;
  };
  // Each case must be refused: one byte short of a full encoding (3451 of 3452), no bytes at all,
  // 42 or 0 columns, 22 or 0 rows, and the kinds 7 and 255.
  const Case cases[] = {
      {"kurz.mcp", Bytes(Before()).left(3451)},
      {"leer.mcp", QByteArray()},
      {"breit.mcp", With([](TPatternRecord& p) { p.Columns = 42; })},
      {"schmal.mcp", With([](TPatternRecord& p) { p.Columns = 0; })},
      {"hoch.mcp", With([](TPatternRecord& p) { p.Rows = 22; })},
      {"flach.mcp", With([](TPatternRecord& p) { p.Rows = 0; })},
      {"art7.mcp", With([](TPatternRecord& p) { p.Kind = 7; })},
      {"art255.mcp", With([](TPatternRecord& p) { p.Kind = 255; })},
  };
  // Each file is tried once after a good pattern has been previewed and once straight after
  // opening the chooser, so the refusal must behave the same whether or not a pattern is on show.
  for (bool previewedBefore : {true, false}) {
    for (const Case& k : cases) {
      SCOPED_TRACE(testing::Message() << k.name << (previewedBefore ? " after a preview" : ""));
      // A fresh harness per case, so the message count starts at zero and no state carries over
      // from the previous file.
      ProgramHarness h;
      h.AddPattern("vorher.msp", Before());
      h.AddFile(k.name, k.bytes);
      TForm1& f = h.Start();
      h.Click(f.sh_Open);
      if (previewedBefore) h.SelectInChooser("vorher.msp");
      // Taken after the optional preview, so the checks below compare with what was shown just
      // before the failing selection.
      const AppState before = f.s;
      h.SelectInChooser(k.name);

      ASSERT_EQ(h.dialogs.messages.size(), 1u);
      const RecordedMessage& m = h.dialogs.messages[0];
      EXPECT_EQ(m.kind, MsgKind::Warning);
      EXPECT_EQ(m.text, kReadFailure + k.name);
      EXPECT_EQ(m.buttons, (std::vector<MsgButton>{MsgButton::Ok, MsgButton::Help}));
      EXPECT_EQ(m.helpContext, 900);

      const AppState& s = f.s;
      // The list loses its selection, so the refused file is not left marked as the chosen one.
      EXPECT_EQ(f.FileListBox1.ItemIndex(), -1);
      EXPECT_EQ(s.AppMode, msChoose);
      EXPECT_EQ(s.Geo.ColCount, before.Geo.ColCount);
      EXPECT_EQ(s.Geo.RowCount, before.Geo.RowCount);
      EXPECT_EQ(s.ExerciseKind, before.ExerciseKind);
      // The empty template is no longer the pattern named before: the name line is bare.
      EXPECT_TRUE(s.PatternName.isEmpty());
      // SavedPattern is untouched, while the pattern itself is emptied below.
      EXPECT_EQ(s.SavedPattern, before.SavedPattern);
      // ClearPattern on a copy of the earlier record gives the expected state: its header fields
      // kept and its cells emptied.
      TPatternRecord emptied = before.Pattern;
      ClearPattern(emptied);
      EXPECT_EQ(s.Pattern, emptied);  // the header fields as before, every cell empty
      // Checks every cell as drawn in the window as well, not only in the state.
      for (int c = 0; c < s.Geo.ColCount; ++c)
        for (int r = 0; r < s.Geo.RowCount; ++r)
          EXPECT_EQ(TemplateCellOnWindow(h, c, r), EmptyColor) << c << ", " << r;

      // Nothing is selected now, so Done says that no pattern was chosen.
      h.Click(f.sh_EFertig);
      // The Done click adds the reminder as a second message and leaves the chooser open.
      ASSERT_EQ(h.dialogs.messages.size(), 2u);
      EXPECT_EQ(h.dialogs.messages[1].text,
                QString::fromUtf8("Du hast noch kein Muster\raus der Liste gewählt!"));
      EXPECT_EQ(s.AppMode, msChoose);
    }
  }
}

TEST(LoadFromChooser, ALongerFileLoadsFromItsFirst3452Bytes) {
  // One byte or 100 bytes of 0x7f after a complete encoding are ignored; the record equals
  // Before() and no message appears.
  for (int extra : {1, 100}) {
    SCOPED_TRACE(extra);
    ProgramHarness h;
    h.AddFile("lang.mcp", Bytes(Before()) + QByteArray(extra, '\x7f'));
    TForm1& f = h.Start();
    h.Click(f.sh_Open);
    h.SelectInChooser("lang.mcp");
    EXPECT_TRUE(h.dialogs.messages.empty());
    EXPECT_EQ(f.s.Pattern, Before());
    EXPECT_EQ(f.s.Geo.ColCount, 7);
    EXPECT_EQ(f.s.Geo.RowCount, 7);
    EXPECT_EQ(f.s.ExerciseKind, ekMirror);
    EXPECT_EQ(f.FileListBox1.ItemIndex(), 0);
    EXPECT_EQ(TemplateCellOnWindow(h, 3, 3), kBlue);
  }
}

// A stored kind of 0 is read as copying.
TEST(LoadFromChooser, AStoredKindOfZeroLoadsAsCopying) {
  ProgramHarness h;
  TPatternRecord p = Before();
  p.Kind = 0;
  h.AddFile("alt.mcp", Bytes(p));
  TForm1& f = h.Start();
  h.Click(f.sh_Open);
  h.SelectInChooser("alt.mcp");
  EXPECT_TRUE(h.dialogs.messages.empty());
  EXPECT_EQ(f.s.Pattern.Kind, ekCopy);
  EXPECT_EQ(f.s.ExerciseKind, ekCopy);
  // The first Done click marks the copying kind with a solid frame outline; the second starts
  // painting, still with copying as the kind.
  h.Click(f.sh_EFertig);
  EXPECT_EQ(f.KindFrame(ekCopy).OutlinePen().style, PenStyle::Solid);
  h.Click(f.sh_EFertig);
  EXPECT_EQ(f.s.AppMode, msPainting);
  EXPECT_EQ(f.s.ExerciseKind, ekCopy);
}

TEST(LoadFromDesigner, AContinuePatternOpensWithItsMotifWidth) {
  struct Case {
    int drawn, stored;
  };
  // The file stores more columns than the designer shows, for example 9 columns and 5 rows; it
  // opens in the designer as 5 x 5, and the column scroll bar follows.
  for (const Case& k : {Case{5, 9}, Case{6, 12}, Case{11, 21}, Case{20, 40}}) {
    SCOPED_TRACE(k.drawn);
    ProgramHarness h;
    TPatternRecord p;
    ClearPattern(p);
    p.Columns = static_cast<std::uint8_t>(k.stored);
    p.Rows = static_cast<std::uint8_t>(k.drawn);
    p.Kind = ekContinue;
    p.CheckPainting = 1;
    p.RepeatWidth = 2;
    p.Cells[CellIndex(0, 0)] = kRed;
    h.AddPattern("fries.mwt", p);
    TForm1& f = h.Start();
    // Taken before loading: opening a design file must leave SavedPattern as it was and report no
    // unsaved changes.
    const TPatternRecord saved = f.s.SavedPattern;
    // The mode is set directly so that OpenDesignFile runs as if called from the designer.
    f.s.AppMode = msDesign;
    const QString path = h.PatternFolder() + "fries.mwt";
    OpenDesignFile(f, path);
    EXPECT_TRUE(h.dialogs.messages.empty());
    EXPECT_EQ(f.s.Geo.ColCount, k.drawn);
    EXPECT_EQ(f.s.Pattern.Columns, k.drawn);
    EXPECT_EQ(f.s.Geo.RowCount, k.drawn);
    EXPECT_EQ(f.sb_Cols.Position(), k.drawn);
    EXPECT_EQ(f.s.ExerciseKind, ekContinue);
    EXPECT_EQ(f.s.PatternName, "fries.mwt");
    // The save dialog is given the full path, so a later save goes back to the same file.
    EXPECT_EQ(f.SaveDialog1.fileName, path);
    EXPECT_EQ(f.s.SavedPattern, saved);
    EXPECT_FALSE(f.s.UnsavedChanges);
    EXPECT_EQ(f.s.Pattern.Cells[CellIndex(0, 0)], kRed);
  }
}

// The same kind of 9-column file loaded through the chooser keeps all 9 columns; the narrowing
// happens only in the designer.
TEST(LoadFromDesigner, OutsideTheDesignerAContinuePatternKeepsItsStoredWidth) {
  TPatternRecord p = PatternFromArt({"rb.......", "r........", "rb......."}, ekContinue,
                                    {{'r', kRed}, {'b', kBlue}});
  ProgramHarness h;
  h.AddPattern("fries.mwt", p);
  TForm1& f = h.Start();
  h.Click(f.sh_Open);
  h.SelectInChooser("fries.mwt");
  EXPECT_EQ(f.s.Geo.ColCount, 9);
  EXPECT_EQ(f.s.Pattern.Columns, 9);
}

TEST(LoadFromDesigner, AFailureNamesThePathAndKeepsTheCounts) {
  ProgramHarness h;
  // 100 bytes of 0x01 are too short for a record; together with a path that does not exist, both
  // failures must give the same warning.
  h.AddFile("kaputt.mcp", QByteArray(100, '\x01'));
  TForm1& f = h.Start();
  f.s.AppMode = msDesign;
  const std::uint8_t columns = f.s.Geo.ColCount;
  for (const QString& path : {h.PatternFolder() + "kaputt.mcp", h.PatternFolder() + "fehlt.mcp"}) {
    SCOPED_TRACE(path.toStdString());
    // Cleared on each pass, so each path's check sees only its own message.
    h.dialogs.messages.clear();
    OpenDesignFile(f, path);
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0].text, kReadFailure + path);
    EXPECT_EQ(h.dialogs.messages[0].helpContext, 900);
    EXPECT_EQ(f.s.Geo.ColCount, columns);
    EXPECT_TRUE(f.s.PatternName.isEmpty());
  }
}
