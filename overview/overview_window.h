#pragma once
// The teacher's overview of the children's results: an ordinary window beside the program that
// reads every results file of a folder (off its own thread) and shows all lines in a table with
// filters, a summary of each child and the course of one child's exercises. The table is saved
// as a results file, the summary printed or saved as a PDF. Nothing is ever written into the
// results folder.
#include <QMainWindow>
#include <QString>

#include "overview/overview_texts.h"
#include "overview/results_filter.h"
#include "platform/results_files.h"
#include "overview/results_reader.h"
#include "overview/summary_sheet.h"
#include "platform/results_files.h"

class QAction;
class QComboBox;
class QDateEdit;
class QLabel;
class QSortFilterProxyModel;
class QTabWidget;
class QTableView;
class ProgressChart;
class ResultsProxy;
class ResultsTableModel;
class SummaryModel;

struct OverviewSetup {
  QString folder = {};            // read first; empty: none was named
  QString configuredFolder = {};  // the school's results folder, where choosing another begins
  ResultsReader::ReadFolder read = ReadResultsFolder;
};

class OverviewWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit OverviewWindow(const OverviewSetup& setup, QWidget* parent = nullptr);
  ~OverviewWindow() override;

  // Reads the folder, off the window's thread; until it is read the status bar says so.
  void ReadFolder(const QString& folder);
  bool Reading() const;
  const QString& Folder() const { return folder_; }

  // The filter as its controls set it.
  ResultsFilter Filter() const;

  // The table saved as a results file, the summary as a PDF: an empty text when it was done,
  // else what went wrong, as the teacher is told.
  QString SaveTable(const QString& path);
  QString SaveSummaryPdf(const QString& path);
  // The summary as it is printed: the filter, the folder, today and the children in the order
  // the summary's table shows them.
  SummarySheet Sheet() const;

  // The parts, for the tests.
  ResultsTableModel& Model() { return *model_; }
  ResultsProxy& Proxy() { return *proxy_; }
  QTableView& Table() { return *table_; }
  SummaryModel& Summary() { return *summary_; }
  QTableView& SummaryTable() { return *summaryTable_; }
  ProgressChart& Chart() { return *chart_; }
  QTabWidget& Tabs() { return *tabs_; }
  QComboBox& ChildBox() { return *child_; }
  QComboBox& PatternBox() { return *pattern_; }
  QComboBox& KindBox() { return *kind_; }
  QDateEdit& FromDate() { return *from_; }
  QDateEdit& ToDate() { return *to_; }
  QString StatusText() const;

 private:
  void BuildActions();
  QWidget* BuildFilters();
  void Show(const QString& folder, bool found, ResultsFolderRead read);
  void FillChoices();
  void FilterChanged();
  void ResetFilter();
  void UpdateStatus();
  void ChooseFolder();
  void SaveTableWithDialog();
  void PrintWithDialog();
  void SavePdfWithDialog();
  void Tell(const QString& problem);

  QString folder_;
  QString configuredFolder_;
  ResultsReader reader_;
  // What the last read found besides its results.
  bool found_ = false;
  ReadTally read_;
  bool filling_ = false;  // the controls are being filled: their changes are no filter's

  ResultsTableModel* model_ = nullptr;
  ResultsProxy* proxy_ = nullptr;
  SummaryModel* summary_ = nullptr;
  QSortFilterProxyModel* summaryOrder_ = nullptr;
  QTableView* table_ = nullptr;
  QTableView* summaryTable_ = nullptr;
  ProgressChart* chart_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QLabel* folderLabel_ = nullptr;
  QLabel* status_ = nullptr;
  QComboBox* child_ = nullptr;
  QComboBox* pattern_ = nullptr;
  QComboBox* kind_ = nullptr;
  QDateEdit* from_ = nullptr;
  QDateEdit* to_ = nullptr;
  QAction* reread_ = nullptr;
  QAction* saveTable_ = nullptr;
  QAction* print_ = nullptr;
  QAction* savePdf_ = nullptr;
};
