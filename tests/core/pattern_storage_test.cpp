// Pattern files on disk: reading, the file name of a kind, and writes that fail safely.
#include "pattern/pattern_storage.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <thread>
#include <vector>

#include "tests/core/grid_art.h"

namespace {

TPatternRecord SamplePattern() {
  TPatternRecord pattern = PatternFromArt({"ab.c.", "..d..", "e0..f"}, ekContinue);
  pattern.Columns = 9;
  pattern.RepeatWidth = 2;
  pattern.Reserved3 = 0x12;
  pattern.Reserved3450 = {0x34, 0x56};
  pattern.Cells[CellIndex(40, 0)] = ArtColor('g');
  return pattern;
}

QByteArray BytesOf(const TPatternRecord& pattern) {
  const PatternBytes bytes = EncodePattern(pattern);
  return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

void WriteRaw(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray ReadRaw(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class PatternFileTest : public testing::Test {
 protected:
  QString PathOf(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }
  QStringList Entries() const {
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  QTemporaryDir folder;
};

TEST_F(PatternFileTest, AWrittenFileHoldsTheRecordAndLoadsBackIdentical) {
  const QString path = PathOf("haus.mwt");
  ASSERT_TRUE(SavePatternFile(path, SamplePattern()));
  EXPECT_EQ(ReadRaw(path), BytesOf(SamplePattern()));
  EXPECT_EQ(ReadPatternFile(path), SamplePattern());
  EXPECT_EQ(Entries(), QStringList{"haus.mwt"});
}

TEST_F(PatternFileTest, SavingOverAnExistingFileReplacesIt) {
  const QString path = PathOf("haus.mcp");
  WriteRaw(path, QByteArray(5000, 'x'));
  ASSERT_TRUE(SavePatternFile(path, SamplePattern()));
  EXPECT_EQ(ReadRaw(path), BytesOf(SamplePattern()));
}

TEST_F(PatternFileTest, ALongerFileLoadsFromItsFirstBytesAndAShorterOneFails) {
  const QByteArray record = BytesOf(SamplePattern());
  struct Case {
    const char* what;
    QByteArray bytes;
    bool loads;
  };
  const Case cases[] = {{"3452 bytes", record, true},
                        {"3453 bytes", record + 'x', true},
                        {"twice the record", record + record, true},
                        {"3451 bytes", record.left(3451), false},
                        {"an empty file", QByteArray(), false}};
  for (const Case& test : cases) {
    const QString path = PathOf("muster.mcp");
    WriteRaw(path, test.bytes);
    const std::optional<TPatternRecord> loaded = ReadPatternFile(path);
    EXPECT_EQ(loaded.has_value(), test.loads) << test.what;
    if (test.loads) {
      EXPECT_EQ(loaded, SamplePattern()) << test.what;
    }
  }
}

TEST_F(PatternFileTest, AMissingFileOrAFolderFails) {
  EXPECT_EQ(ReadPatternFile(PathOf("fehlt.mcp")), std::nullopt);
  EXPECT_EQ(ReadPatternFile(folder.path()), std::nullopt);
}

// A pipe without a writer would hold an ordinary open() for ever. Reading one, or anything else
// that is not an ordinary file, fails at once; the read runs on a helper thread so that a read
// that does wait fails the test instead of hanging it.
TEST_F(PatternFileTest, APipeASocketOrADeviceFailsAtOnceWithoutWaiting) {
  const QString pipe = PathOf("rohr.mcp");
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const QString socketPath = PathOf("dose.mcp");
  const int socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(socketFd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray encoded = QFile::encodeName(socketPath);
  ASSERT_LT(static_cast<std::size_t>(encoded.size()), sizeof address.sun_path);
  std::memcpy(address.sun_path, encoded.constData(), static_cast<std::size_t>(encoded.size()));
  ASSERT_EQ(bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  const QString linkToPipe = PathOf("umweg.mcp");
  ASSERT_TRUE(QFile::link(pipe, linkToPipe));
  const QString linkToDevice = PathOf("geraet.mcp");
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), linkToDevice));

  for (const QString& path : {pipe, socketPath, linkToPipe, linkToDevice}) {
    SCOPED_TRACE(path.toStdString());
    auto read = std::async(std::launch::async, [path] { return ReadPatternFile(path); });
    if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      ADD_FAILURE() << "reading waits";
      // A writer lets the waiting open() return, so the thread can end.
      const int writer = open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) close(writer);
    }
    EXPECT_EQ(read.get(), std::nullopt);
  }
  close(socketFd);
}

TEST_F(PatternFileTest, AStoredKindOf0LoadsAsCopy) {
  TPatternRecord stored = SamplePattern();
  stored.Kind = 0;
  const QString path = PathOf("alt.mcp");
  WriteRaw(path, BytesOf(stored));
  TPatternRecord expected = stored;
  expected.Kind = ekCopy;
  EXPECT_EQ(ReadPatternFile(path), expected);
}

TEST_F(PatternFileTest, UnusableSizesAndKindsAreRefusedLikeAFailedRead) {
  struct Case {
    std::size_t offset;
    std::uint8_t value;
  };
  const Case cases[] = {{0, 0}, {0, 42}, {1, 0}, {1, 22}, {3448, 7}, {3448, 255}};
  for (const Case& test : cases) {
    PatternBytes bytes = EncodePattern(SamplePattern());
    bytes[test.offset] = test.value;
    const QString path = PathOf("kaputt.m18");
    WriteRaw(path, QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    EXPECT_EQ(ReadPatternFile(path), std::nullopt)
        << "offset " << test.offset << " = " << int{test.value};
  }
}

// Writes part of the bytes and reports the short count, as a write interrupted half-way.
class HalfWayWrite : public PatternWriteSeam {
 public:
  qint64 Write(QIODevice& file, const char* data, qint64 size) override {
    return file.write(data, size / 2);
  }
};

// Writes some bytes, then fails as a full disk does.
class DiskFull : public PatternWriteSeam {
 public:
  qint64 Write(QIODevice& file, const char* data, qint64 size) override {
    file.write(data, size / 3);
    return -1;
  }
};

// Writes everything but cannot move the temporary file over the target.
class CommitFails : public PatternWriteSeam {
 public:
  bool Commit(QSaveFile&) override { return false; }
};

TEST_F(PatternFileTest, AFailedWriteKeepsThePreviousFileAndLeavesNoStrayFile) {
  HalfWayWrite halfWay;
  DiskFull diskFull;
  CommitFails commitFails;
  const std::pair<const char*, PatternWriteSeam*> failures[] = {
      {"half-way", &halfWay}, {"disk full", &diskFull}, {"commit", &commitFails}};
  const QString path = PathOf("haus.mcp");
  const QByteArray previous = BytesOf(PatternFromArt({"zz", "zz"}));
  WriteRaw(path, previous);
  for (const auto& [what, seam] : failures) {
    EXPECT_FALSE(SavePatternFile(path, SamplePattern(), seam)) << what;
    EXPECT_EQ(ReadRaw(path), previous) << what;
    EXPECT_EQ(Entries(), QStringList{"haus.mcp"}) << what;
  }
}

TEST_F(PatternFileTest, AFailedWriteOfANewFileLeavesNothingBehind) {
  DiskFull diskFull;
  EXPECT_FALSE(SavePatternFile(PathOf("neu.mcp"), SamplePattern(), &diskFull));
  EXPECT_EQ(Entries(), QStringList{});
}

TEST_F(PatternFileTest, AFolderThatDoesNotExistFailsTheWrite) {
  EXPECT_FALSE(SavePatternFile(PathOf("fehlt/haus.mcp"), SamplePattern()));
  EXPECT_EQ(Entries(), QStringList{});
}

TEST(PatternTargetFor, ReplacesTheExtensionOfTheFileNameOnly) {
  struct Case {
    const char* chosen;
    TExerciseKind kind;
    const char* name;
    const char* path;
  };
  const Case cases[] = {
      {"/home/kind/haus", ekTiltRight, "haus.m09", "/home/kind/haus.m09"},
      {"/home/kind/haus.mcp", ekMirror, "haus.msp", "/home/kind/haus.msp"},
      {"/home/kind/haus.mcp", ekTiltLeft, "haus.m27", "/home/kind/haus.m27"},
      {"haus.mwt", ekCopy, "haus.mcp", "haus.mcp"},
      {"/home/kind/meine.muster/haus", ekUpsideDown, "haus.m18",
       "/home/kind/meine.muster/haus.m18"},
      {"/home/kind/haus.alt.mcp", ekContinue, "haus.alt.mwt", "/home/kind/haus.alt.mwt"},
      {"/home/kind/.mcp", ekMirror, ".msp", "/home/kind/.msp"},
      {"/home/kind/Gießkanne", ekTiltLeft, "Gießkanne.m27", "/home/kind/Gießkanne.m27"},
  };
  for (const Case& test : cases) {
    const PatternFileTarget target = PatternTargetFor(QString::fromUtf8(test.chosen), test.kind);
    EXPECT_EQ(target.name, QString::fromUtf8(test.name)) << test.chosen;
    EXPECT_EQ(target.path, QString::fromUtf8(test.path)) << test.chosen;
  }
}

TEST(PatternTargetFor, ALongNameKeepsItsFirst200CharactersBeforeTheExtension) {
  const QString folder = QStringLiteral("/tmp/sehr.langer.ordner/");
  const QString name200 = QString(200, u'a');
  struct Case {
    QString chosen;
    QString name;
  };
  const Case cases[] = {
      {name200 + "bbb.mcp", name200 + ".msp"},           // the old extension is cut away
      {QString(190, u'a') + ".xyz" + QString(20, u'b'),  // a dot within the kept part
       QString(190, u'a') + ".msp"},
      {QString(199, u'a') + QStringLiteral("\U0001F600"),  // no half of a character is kept
       QString(199, u'a') + ".msp"},
  };
  for (const Case& test : cases) {
    const PatternFileTarget target = PatternTargetFor(folder + test.chosen, ekMirror);
    EXPECT_EQ(target.name, test.name);
    EXPECT_EQ(target.path, folder + test.name);
  }
}

// Two records that differ from their first byte to their last, so that any mixture of the two,
// or a file cut short, is neither.
TPatternRecord OtherPattern() {
  TPatternRecord pattern = SamplePattern();
  pattern.Columns = 5;
  for (TColor& cell : pattern.Cells) cell = ArtColor('h');
  pattern.Kind = ekMirror;
  pattern.Reserved3450 = {0x78, 0x9a};
  return pattern;
}

// A reader never sees a half-written file: while one writer replaces the file again and again,
// every read of it, at any moment, gives one whole record of the two written.
TEST_F(PatternFileTest, ReadersRacingAWriterAlwaysReadOneWholeRecord) {
  const QString path = PathOf("wechsel.mcp");
  const TPatternRecord records[] = {SamplePattern(), OtherPattern()};
  ASSERT_TRUE(SavePatternFile(path, records[0]));
  constexpr int kWrites = 1500;
  std::atomic<bool> writing{true};
  std::atomic<int> failedWrites{0};
  std::thread writer([&] {
    for (int i = 1; i <= kWrites; ++i)
      if (!SavePatternFile(path, records[i % 2])) ++failedWrites;
    writing = false;
  });
  std::atomic<int> reads{0};
  std::atomic<int> partial{0};
  std::vector<std::thread> readers;
  for (int r = 0; r < 3; ++r)
    readers.emplace_back([&] {
      // At least a few hundred reads each, however the threads are scheduled.
      for (int i = 0; writing || i < 300; ++i) {
        const std::optional<TPatternRecord> read = ReadPatternFile(path);
        if (!read || (*read != records[0] && *read != records[1])) ++partial;
        ++reads;
      }
    });
  writer.join();
  for (std::thread& reader : readers) reader.join();
  EXPECT_EQ(failedWrites, 0);
  EXPECT_EQ(partial, 0) << "of " << reads << " reads";
  EXPECT_GE(reads, 900);
  EXPECT_EQ(ReadPatternFile(path), records[kWrites % 2]);
  EXPECT_EQ(Entries(), QStringList{"wechsel.mcp"}) << "no temporary file is left behind";
}

// Two writers of the same name at the same time leave one of their two records, whole, and
// nothing else.
TEST_F(PatternFileTest, TwoWritersOfOneNameLeaveOneWholeFile) {
  const QString path = PathOf("beide.msp");
  const TPatternRecord records[] = {SamplePattern(), OtherPattern()};
  for (int round = 0; round < 200; ++round) {
    std::atomic<int> failedWrites{0};
    auto write = [&](const TPatternRecord& record) {
      if (!SavePatternFile(path, record)) ++failedWrites;
    };
    std::thread first(write, records[0]);
    std::thread second(write, records[1]);
    first.join();
    second.join();
    ASSERT_EQ(failedWrites, 0) << "round " << round;
    const std::optional<TPatternRecord> left = ReadPatternFile(path);
    ASSERT_TRUE(left == records[0] || left == records[1]) << "round " << round;
    ASSERT_EQ(Entries(), QStringList{"beide.msp"}) << "round " << round;
  }
}

}  // namespace
