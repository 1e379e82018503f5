#include "designer/design_recovery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "core/solution.h"
#include "designer/design_screen.h"
#include "form/main_form.h"
#include "pattern/pattern_files.h"
#include "screen/show.h"

namespace {

// Writes the bytes as the file whole, or removes the file for none; on the writer's thread.
bool WriteOrRemove(const QString& path, const std::string& bytes) {
  if (bytes.empty()) return !QFile::exists(path) || QFile::remove(path);
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  return file.commit();
}

}  // namespace

QString RecoveryFile(const AppState& s) {
  return s.UserDataFolder + QStringLiteral("Entwurf-ungespeichert.zimbalu");
}

std::string RecoveryBytes(const TForm1& f) {
  const AppState& s = f.s;
  const bool designing = s.AppMode == msDesign || s.AppMode == msDesignRepeat;
  if (!designing || !s.UnsavedChanges || IsPatternEmpty(s.Pattern, s.Geo.ColCount, s.Geo.RowCount))
    return {};
  // As a write stores it: a continue design drawn as its motif is stored as wide as it is painted.
  TPatternRecord p = s.Pattern;
  const bool motifShown = s.AppMode == msDesign && p.Kind == ekContinue;
  PrepareRecordForWriting(p, motifShown ? ContinueWidth(s.Geo.ColCount) : s.Geo.ColCount,
                          s.Geo.RowCount);
  const PatternBytes record = EncodePattern(p);
  const QByteArray files = (s.DesignFile + QLatin1Char('\n') + f.SaveDialog1.fileName).toUtf8();
  return std::string(reinterpret_cast<const char*>(record.data()), record.size()) +
         files.toStdString();
}

std::optional<RecoveredDesign> ReadRecoveryBytes(const std::string& bytes) {
  if (bytes.size() < PatternRecordSize) return std::nullopt;
  PatternBytes record{};
  std::copy_n(reinterpret_cast<const std::uint8_t*>(bytes.data()), PatternRecordSize,
              record.begin());
  const TPatternRecord pattern = DecodePattern(record);
  if (!IsUsablePattern(pattern)) return std::nullopt;
  const QStringList files =
      QString::fromUtf8(bytes.data() + PatternRecordSize,
                        static_cast<qsizetype>(bytes.size() - PatternRecordSize))
          .split(QLatin1Char('\n'));
  return RecoveredDesign{pattern, files.value(0), files.value(1)};
}

void KeepRecoveryUpToDate(TForm1& f) {
  AppState& s = f.s;
  if (!f.Recovery) return;
  std::string now = RecoveryBytes(f);
  if (now != s.RecoveryPending) {
    // Noticed at this second's turn: it has rested since up to a second.
    s.RecoveryPending = std::move(now);
    s.RecoveryRest = 1;
  } else if (s.RecoveryRest < kRecoveryRestSeconds) {
    ++s.RecoveryRest;
  }
  // A design given up or saved leaves nothing behind at once; one still changing waits.
  const bool due = s.RecoveryPending.empty() || s.RecoveryRest >= kRecoveryRestSeconds;
  if (!due || s.RecoveryPending == s.RecoveryKept) return;
  s.RecoveryKept = s.RecoveryPending;
  f.Recovery->Write(s.RecoveryKept);
}

void KeepRecoveryNow(TForm1& f) {
  if (!f.Recovery) return;
  AppState& s = f.s;
  s.RecoveryPending = RecoveryBytes(f);
  if (s.RecoveryPending != s.RecoveryKept) {
    s.RecoveryKept = s.RecoveryPending;
    f.Recovery->Write(s.RecoveryKept);
  }
  f.Recovery->Flush(std::chrono::seconds(2));
}

void OfferRecoveredDesign(TForm1& f) {
  AppState& s = f.s;
  const QString path = RecoveryFile(s);
  // The writer keeps the file from now on, removing it once there is no design to keep.
  f.Recovery = std::make_unique<BackgroundWriter>(
      [path](const std::string& bytes) { return WriteOrRemove(path, bytes); });
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return;
  const QByteArray bytes = file.readAll();
  file.close();
  const std::optional<RecoveredDesign> kept = ReadRecoveryBytes(bytes.toStdString());
  const MsgButton answer =
      kept ? f.dialogs.Message(
                 MsgKind::Confirmation,
                 QCoreApplication::translate("Designer",
                                             "Es gibt einen Entwurf, der nicht gespeichert "
                                             "wurde. Soll ich ihn wieder öffnen?"),
                 {MsgButton::Yes, MsgButton::No})
           : MsgButton::No;
  if (answer != MsgButton::Yes) {
    QFile::remove(path);
    return;
  }
  EnterDesigner(f);
  TakePattern(s, kept->pattern, QFileInfo(kept->designFile).fileName(), LoadSource::Designer);
  f.SaveDialog1.fileName = kept->rememberedName;
  s.DesignFile = kept->designFile;
  s.UnsavedChanges = true;
  // Kept already: it stays until the design is saved or given up.
  s.RecoveryPending = s.RecoveryKept = RecoveryBytes(f);
  ShowScreen(f);
}
