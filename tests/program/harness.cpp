/*
 * Builds a throwaway program installation inside a QTemporaryDir and runs the real main form on
 * it. The constructor lays out the program folder, with the built pictures copied or linked beside
 * it and an optional Reihen folder. Start locks folders through permissions and a writable
 * predicate. It then fills a FormEnvironment with the options, the scripted dialogs, the fake
 * audio, a recording printer factory and a quit counter, creates the form and runs its start. The
 * mouse helpers feed shape handlers directly and then drain the event queue. End and the
 * destructor undo the locks so the temporary tree can be removed.
 */
#include "harness.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>

#include "accessible/form_accessibility.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "core/solution.h"
#include "pattern/pattern_folder.h"
#include "pattern/pattern_storage.h"

namespace {

// A page picture that hands its page to the test when the job is over.
class RecordingPrinter : public PagePicturePrinter {
 public:
  // Keeps a reference to an image the harness owns, so the harness must outlive every printer its
  // factory hands out.
  RecordingPrinter(QSize size, int dotsPerInch, QImage& keep)
      : PagePicturePrinter(size.width(), size.height(), dotsPerInch), keep_(keep) {}
  // The page is handed over only when the printer object is destroyed, so a test sees a printed
  // page only after the form has let the job go.
  ~RecordingPrinter() override { keep_ = Page(); }

 private:
  // Not owned; it refers to the harness's lastPage.
  QImage& keep_;
};

}  // namespace

ProgramHarness::ProgramHarness(const HarnessOptions& options) : options_(options) {
  // An installed copy lies apart from the user's home, as under /usr/lib: the home's folders
  // are then not inside the program's locked one.
  if (!options_.programFolderWritable && options_.programSubfolder.isEmpty())
    options_.programSubfolder = QStringLiteral("usr/lib/zimbalu");
  // mkpath creates every missing parent, and cd then moves root into the subfolder, so Bilder and
  // Reihen land inside the program folder.
  QDir root(dir_.path());
  if (!options_.programSubfolder.isEmpty()) {
    root.mkpath(options_.programSubfolder);
    root.cd(options_.programSubfolder);
  }
  // The pictures, music and sound the build made lie beside the program, as in a real copy.
  const QString built = QStringLiteral(ZIMBALU_BUILD_DIR "/Bilder");
  const QString pictures = root.filePath(QStringLiteral("Bilder"));
  // Only plain files at the top level are copied, one by one, so a test may delete or damage one
  // without touching the build's own folder.
  if (options.copyPictures) {
    root.mkdir(QStringLiteral("Bilder"));
    for (const QString& name : QDir(built).entryList(QDir::Files))
      QFile::copy(built + QLatin1Char('/') + name, pictures + QLatin1Char('/') + name);
  } else {
    // Otherwise a single link points at the build's folder, which is cheaper but shared by every
    // test.
    QFile::link(built, pictures);
  }
  // When this is false the program starts without a Reihen folder, and the permission helpers skip
  // it because they check isDir first.
  if (options.createPatternFolder) root.mkdir(QStringLiteral("Reihen"));
}

ProgramHarness::~ProgramHarness() {
  // The accessibility object is released before the form it was made from.
  accessibility_.reset();
  form_.reset();
  // The temporary folder can only be removed once its folders may be written again.
  if (!options_.programFolderWritable) SetProgramFolderWritable(true);
  SetLockedPermissions(false);
}

// The option is copied because replace works in place and this method is const, e.g.
// "{tmp}/klasse" becomes "<tmp>/klasse"; an empty option stays empty.
QString ProgramHarness::ClassFolder() const {
  QString folder = options_.classFolder;
  return folder.replace(QStringLiteral("{tmp}"), dir_.path());
}

QString ProgramHarness::ResultsFolder() const {
  QString folder = options_.resultsFolder;
  return folder.replace(QStringLiteral("{tmp}"), dir_.path());
}

QStringList ProgramHarness::LockedFolders() const {
  QStringList locked;
  if (!options_.classFolderWritable) locked << AsFolderPath(ClassFolder());
  // The trailing separator keeps the prefix test in Start from also matching a sibling such as
  // "<tmp>/homework".
  if (!options_.homeWritable) locked << dir_.path() + QStringLiteral("/home/");
  return locked;
}

void ProgramHarness::SetLockedPermissions(bool locked) {
  const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
  // Only the folder itself changes mode, and a folder that does not exist yet is skipped, so the
  // class folder must be created before Start to be locked.
  for (const QString& folder : LockedFolders())
    if (QFileInfo(folder).isDir())
      QFile::setPermissions(folder, locked ? readOnly : readOnly | QFile::WriteOwner);
}

void ProgramHarness::SetProgramFolderWritable(bool writable) {
  const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
  const QFile::Permissions permissions = writable ? readOnly | QFile::WriteOwner : readOnly;
  for (const QString& folder : {PatternFolder(), ProgramFolder()})
    if (QFileInfo(folder).isDir()) QFile::setPermissions(folder, permissions);
}

QString ProgramHarness::ProgramFolder() const {
  // The result always ends with a separator, e.g. "usr/lib/x" gives "<tmp>/usr/lib/x/".
  if (options_.programSubfolder.isEmpty()) return dir_.path() + QLatin1Char('/');
  return dir_.path() + QLatin1Char('/') + options_.programSubfolder + QLatin1Char('/');
}
QString ProgramHarness::PatternFolder() const {
  return ProgramFolder() + QStringLiteral("Reihen/");
}
QString ProgramHarness::UserDataFolder() const {
  // The data folder lies under <tmp>/home/, so a locked home also covers it through the prefix
  // test.
  return dir_.path() + QStringLiteral("/home/.local/share/zimbalu/");
}
QString ProgramHarness::UserPatternFolder() const {
  return UserDataFolder() + QStringLiteral("Reihen/");
}

TForm1& ProgramHarness::Start() {
  FormEnvironment env;
  env.programFolder = ProgramFolder();
  env.userDataFolder = UserDataFolder();
  // Folders that belong to someone else are made read-only, and the program is told it may not
  // write there, which holds even for root, whom the file system lets write anywhere.
  // The program's folder and its Reihen are locked themselves (the user's home lies inside the
  // temporary folder too); the class folder and a locked home with all they hold.
  QStringList lockedAlone;
  if (!options_.programFolderWritable) {
    SetProgramFolderWritable(false);
    // These two are matched exactly, not as prefixes, so folders inside the program folder such as
    // Bilder are not locked by this entry.
    lockedAlone << ProgramFolder() << PatternFolder();
  }
  env.colourMarks = options_.colourMarks;
  // The home has to exist before it is locked, because SetLockedPermissions skips missing folders.
  if (!options_.homeWritable) QDir().mkpath(dir_.path() + QStringLiteral("/home"));
  SetLockedPermissions(true);
  const QStringList locked = LockedFolders();
  // The predicate is installed only when something is locked, and otherwise env keeps its own
  // default.
  if (!locked.isEmpty() || !lockedAlone.isEmpty())
    env.writable = [locked, lockedAlone](const QString& folder) {
      // The folder is normalised with the same helper that built the locked entries, so both sides
      // compare alike. An exact match wins, then any locked prefix, e.g.
      // "<tmp>/home/.local/share/x/" is refused. Only folders in neither list get the real
      // file-system check.
      const QString path = AsFolderPath(folder);
      if (lockedAlone.contains(path)) return false;
      for (const QString& lockedFolder : locked)
        if (path.startsWith(lockedFolder)) return false;
      return IsWritableFolder(folder);
    };
  env.classFolder = ClassFolder();
  env.resultsFolder = ResultsFolder();
  env.school = options_.school;
  env.teacher = options_.teacher;
  // Who paints in every test, whoever runs it.
  env.account = {QStringLiteral("lena"), QStringLiteral("Lena Sommer"), QStringLiteral("pc-07")};
  // Empty test hooks leave env's own defaults in place.
  if (options_.appendResult) env.appendResult = options_.appendResult;
  if (options_.listFolder) env.listFolder = options_.listFolder;
  if (options_.lookAtFolder) env.lookAtFolder = options_.lookAtFolder;
  env.writePattern = options_.writePattern;
  env.patience = options_.patience;
  env.screenWidth = options_.width;
  env.screenHeight = options_.height;
  // The dialogs and audio are harness members, and the destructor resets the form first, so these
  // pointers outlive the form.
  env.dialogs = &dialogs;
  env.audio = &audio;
  // Every request is counted, even one that fails. pageSize and pageDotsPerInch are read when the
  // job starts, so a test may change them between jobs.
  env.makePrinter = [this]() -> std::unique_ptr<Printer> {
    ++printJobs;
    if (printerFails) return nullptr;
    return std::make_unique<RecordingPrinter>(pageSize, pageDotsPerInch, lastPage);
  };
  // A quit request is only counted and the program keeps running, so the test can still inspect
  // the form.
  env.quit = [this] { ++quitRequests; };
  form_ = CreateMainForm(env);
  // If start-up has already asked to end, accessibility, showing the window and FormStart are all
  // skipped, but queued events are still run.
  if (!form_->EndRequested()) accessibility_ = MakeFormAccessible(*form_);
  if (options_.showWindow && !form_->EndRequested()) {
    form_->Form.setGeometry(0, 0, options_.width, options_.height);
    form_->Form.show();
  }
  ProcessEvents();
  if (!form_->EndRequested()) FormStart(*form_);
  ProcessEvents();
  return *form_;
}

void ProgramHarness::End() {
  FormDestroy(*form_);
  // Results is null when there is no results folder. Flush waits at most ten seconds for the
  // queued lines.
  if (form_->Results) form_->Results->Flush(std::chrono::seconds(10));
}

void ProgramHarness::AddPattern(const QString& name, const TPatternRecord& pattern) {
  // A failing ASSERT here leaves only this helper, not the calling test.
  ASSERT_TRUE(SavePatternFile(PatternFolder() + name, pattern));
}

void ProgramHarness::AddFile(const QString& name, const QByteArray& bytes) {
  // Writes raw bytes, e.g. a damaged pattern file. The file is closed when QFile goes out of
  // scope.
  QFile file(PatternFolder() + name);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

void ProgramHarness::ProcessEvents() {
  // Several passes are made because handling one event can queue another, such as a repaint queued
  // by a timer. The count is fixed rather than waiting until the queue is idle.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

void ProgramHarness::Press(Shape& shape, int x, int y, MouseButton button) {
  ASSERT_TRUE(shape.Visible()) << shape.Name().toStdString() << " is hidden";
  // The form hears of every press first, as the window tells it.
  if (form_->Form.onPointerPress) form_->Form.onPointerPress();
  if (shape.onMouseDown) shape.onMouseDown(shape, button, x, y);
  ProcessEvents();
}

void ProgramHarness::Move(Shape& shape, int x, int y) {
  // A move always reports the left button, as in a drag with it held down.
  if (shape.onMouseMove) shape.onMouseMove(shape, MouseButton::Left, x, y);
  ProcessEvents();
}

void ProgramHarness::Release(Shape& shape, int x, int y, MouseButton button) {
  if (shape.onMouseUp) shape.onMouseUp(shape, button, x, y);
  ProcessEvents();
}

void ProgramHarness::Click(Shape& shape, int x, int y, MouseButton button) {
  Press(shape, x, y, button);
  Release(shape, x, y, button);
}

void ProgramHarness::ClickPaintCell(int c, int r, MouseButton button) {
  const TGeometry& g = State().Geo;
  // Aims at the cell's centre in shape coordinates, e.g. c = 2 and CellW = 20 give x = 2·20 + 10 =
  // 50.
  Click(form_->sh_SGemalt, c * g.CellW + g.CellW / 2, r * g.CellH + g.CellH / 2, button);
}

void ProgramHarness::ClickTemplateCell(int c, int r) {
  const TGeometry& g = State().Geo;
  Click(form_->sh_Vorlage, c * g.CellW + g.CellW / 2, r * g.CellH + g.CellH / 2);
}

void ProgramHarness::SelectInChooser(const QString& name) {
  // indexOf gives -1 for a name that is not listed, which the next assertion reports.
  const int row = static_cast<int>(form_->FileListBox1.Items().indexOf(name));
  ASSERT_GE(row, 0) << name.toStdString() << " is not listed";
  if (form_->Form.onPointerPress) form_->Form.onPointerPress();
  form_->FileListBox1.SetItemIndex(row);
  ProcessEvents();
}

TColor ProgramHarness::WindowPixel(int x, int y) const {
  return form_->Form.Window().Pixel(x, y);
}
// Reads the off-screen buffer, which can differ from the window until it has been copied there.
TColor ProgramHarness::BufferPixel(int x, int y) const {
  return form_->ScreenBuffer.Pixel(x, y);
}

TPatternRecord PatternFromArt(const std::vector<std::string>& rows, int kind,
                              const std::vector<std::pair<char, TColor>>& legend) {
  TPatternRecord p;
  ClearPattern(p);
  // Both counts are narrowed to a byte. Columns come from the first row only, so shorter rows
  // leave their missing cells as ClearPattern set them.
  p.Rows = static_cast<std::uint8_t>(rows.size());
  p.Columns = static_cast<std::uint8_t>(rows.empty() ? 0 : rows.front().size());
  p.Kind = static_cast<std::uint8_t>(kind);
  p.CheckPainting = 1;
  // A letter not in the legend, '.' among them, leaves its cell cleared. With a letter listed
  // twice, the later colour wins. E.g. {"ab","b."} gives cells (0,0)=a, (1,0)=b, (0,1)=b and
  // leaves (1,1) clear.
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      for (const auto& [letter, color] : legend)
        if (rows[r][c] == letter)
          p.Cells[CellIndex(static_cast<int>(c), static_cast<int>(r))] = color;
  return p;
}
