#pragma once
// The real main form, headless, on a temporary program folder: the built pictures beside it, a
// pattern folder of the test's own, scripted dialogs and recorded audio. Helpers press, drag
// and release named shapes as a person would and read the window surface's pixels.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "core/pattern_record.h"
#include "form/main_form.h"
#include "platform/fake_audio.h"
#include "platform/printer.h"
#include "platform/scripted_dialogs.h"

class FormAccessibility;

struct HarnessOptions {
  int width = 800;
  int height = 600;
  bool createPatternFolder = true;  // false: start without a Reihen folder
  bool showWindow = true;
  // A private copy of the built pictures in place of the link, so a test may remove or spoil one.
  bool copyPictures = false;
  // The program lies this deep inside the temporary folder (created with its parents).
  QString programSubfolder = {};
  // false: the program's folder and its Reihen belong to someone else, as in an installed copy.
  // The folders are made read-only and the program is told it may not write there, which
  // holds even for root, whom the file system lets write anywhere.
  bool programFolderWritable = true;
  // true: started with the colours' marks shown, as with "--zeichen".
  bool colourMarks = false;
  // The class folder that the school's configuration names, as written there; "{tmp}" stands
  // for the test's temporary folder. Empty: no configuration.
  QString classFolder = {};
  // false: the class folder may be read but not written by this user, as a pupil's account.
  bool classFolderWritable = true;
  // false: the user's home (the temporary folder's home/) exists but may not be written, as a
  // locked school profile.
  bool homeWritable = true;
  // The listing of the pattern folder; empty: the real one.
  FolderListing listFolder = {};
  // The look at a folder that may lie on a network, and the writing of a pattern file; empty:
  // the real ones.
  FolderLook lookAtFolder = {};
  std::function<bool(const QString& path, const TPatternRecord& pattern)> writePattern = {};
  // What the school decides, and whether the user is one of its teachers.
  TSchoolRules school = {};
  bool teacher = true;
  // The results folder the configuration names ("{tmp}" for the test's folder); empty: none.
  QString resultsFolder = {};
  // Appends a line to a results file in place of the real file; empty: the real one.
  std::function<bool(const QString& folder, const QString& file, const std::string& line)>
      appendResult = {};
  Patience patience = {};
};

class ProgramHarness {
 public:
  explicit ProgramHarness(const HarnessOptions& options = {});
  ~ProgramHarness();

  // Creates the form (the start-up sequence runs); queued repaints are handled.
  TForm1& Start();
  // The program ends as after its message loop (the form stays for the test to look at), and
  // the results' lines still queued are written.
  void End();
  TForm1& Form() { return *form_; }
  AppState& State() { return form_->s; }

  QString ProgramFolder() const;
  // The Reihen folder beside the program.
  QString PatternFolder() const;
  // The user's own data folder of the program, and the pattern folder in it.
  QString UserDataFolder() const;
  QString UserPatternFolder() const;
  // The test's temporary folder, without a separator at its end.
  QString TempPath() const { return dir_.path(); }
  // The class folder as the configuration names it, "{tmp}" replaced.
  QString ClassFolder() const;
  // The results folder as the configuration names it, "{tmp}" replaced.
  QString ResultsFolder() const;
  // Writes a pattern file into the pattern folder.
  void AddPattern(const QString& name, const TPatternRecord& pattern);
  void AddFile(const QString& name, const QByteArray& bytes);

  // Mouse actions on a shape, with coordinates relative to it; a click is down + up at one point.
  void Press(Shape& shape, int x, int y, MouseButton button = MouseButton::Left);
  void Move(Shape& shape, int x, int y);
  void Release(Shape& shape, int x = 1, int y = 1, MouseButton button = MouseButton::Left);
  void Click(Shape& shape, int x = 1, int y = 1, MouseButton button = MouseButton::Left);
  // A click on the centre of cell (c, r) of the painting grid or the template.
  void ClickPaintCell(int c, int r, MouseButton button = MouseButton::Left);
  void ClickTemplateCell(int c, int r);
  // Selects an entry of the chooser's list by name, as a click on it would.
  void SelectInChooser(const QString& name);
  // Runs what the message loop has queued: repaints and timers that are due.
  void ProcessEvents();

  // What the window shows at (x, y).
  TColor WindowPixel(int x, int y) const;
  TColor BufferPixel(int x, int y) const;

  ScriptedDialogs dialogs;
  FakeAudio audio;
  int quitRequests = 0;
  // The printable page that the next print job draws on, in printer pixels, and how many of them
  // make an inch.
  QSize pageSize{4800, 6000};
  int pageDotsPerInch = 96;
  // The page of the last printed sheet, kept after the job ended.
  QImage lastPage;
  int printJobs = 0;
  bool printerFails = false;

 private:
  HarnessOptions options_;
  QTemporaryDir dir_;
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<FormAccessibility> accessibility_;  // goes before the form
  void SetProgramFolderWritable(bool writable);
  // The folders this user may read but not write, each ending with a separator.
  QStringList LockedFolders() const;
  void SetLockedPermissions(bool locked);
};

// A pattern drawn as string art: one string per row, one letter per cell; '.' is empty, the
// other letters are looked up in the legend.
TPatternRecord PatternFromArt(const std::vector<std::string>& rows, int kind,
                              const std::vector<std::pair<char, TColor>>& legend);
