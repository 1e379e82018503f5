/*
 * The window runs one chain. The ResultsReader reads a folder off the window's thread and passes
 * what it found to Show. Show loads the table model, refills the child, pattern and date choices,
 * and calls FilterChanged. FilterChanged gives the proxy the controls' filter, rebuilds the
 * summaries of each child in the order of the child choice, hands the chart one child's exercises
 * and updates the status bar. While the choices are refilled or reset, filling_ holds back
 * FilterChanged, so one refresh runs at the end instead of one for each control. Saving and
 * printing use what the proxy and the summary's order show at that moment.
 */
#include "overview/overview_window.h"

#include <QAction>
#include <QCollator>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "overview/overview_texts.h"
#include "overview/progress_chart.h"
#include "overview/results_export.h"
#include "overview/results_table_model.h"
#include "overview/summary_model.h"

namespace {

// The size is passed along with the data, so the conversion reads exactly the string's bytes, zero
// bytes included, and needs no terminator.
QString Text(const std::string& utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Names in the language's alphabetical order (German: umlauts beside their vowels).
std::vector<std::string> Alphabetical(const std::set<std::string>& names) {
  // Each name is paired with its shown text, so the sort compares texts but returns the original
  // bytes. stable_sort keeps the set's byte order for names the collator finds equal.
  std::vector<std::pair<QString, std::string>> keyed;
  for (const std::string& name : names) keyed.emplace_back(Text(name), name);
  QCollator collator(ShownLocale());
  // Numeric mode compares runs of digits by their value, so "Kind 2" comes before "Kind 10".
  collator.setNumericMode(true);
  std::stable_sort(keyed.begin(), keyed.end(), [&collator](const auto& a, const auto& b) {
    return collator.compare(a.first, b.first) < 0;
  });
  std::vector<std::string> list;
  for (auto& [text, name] : keyed) list.push_back(std::move(name));
  return list;
}

// Fills a choice with "all" and the names, keeping the name chosen before where it is still
// there. Each name is kept as it was read, byte for byte, beside the text shown for it.
void FillChoice(QComboBox& box, const QString& all, const std::vector<std::string>& names) {
  // The chosen item's data is taken before clear() throws the items away. The "all" item carries
  // no data, so on a first fill, or with "all" chosen, this is invalid and the box falls back to
  // index 0.
  const QVariant chosen = box.currentData();
  box.clear();
  box.addItem(all);
  for (const std::string& name : names)
    box.addItem(name.empty() ? QCoreApplication::translate("Overview", "(ohne Namen)") : Text(name),
                QByteArray::fromStdString(name));
  // findData gives -1 when the earlier name is not among the new names; std::max turns that into
  // 0, the "all" item.
  const int again = chosen.isValid() ? box.findData(chosen) : -1;
  box.setCurrentIndex(std::max(again, 0));
}

// No data means the "all" item, which puts no limit on the filter. Any other item gives back the
// name's bytes, which may be empty for the placeholder.
std::optional<std::string> Chosen(const QComboBox& box) {
  const QVariant data = box.currentData();
  if (!data.isValid()) return std::nullopt;
  return data.toByteArray().toStdString();
}

// An empty or malformed text gives an invalid QDate. FillChoices checks for that before it sets
// the date range.
QDate DateOf(const std::string& isoDate) {
  return QDate::fromString(Text(isoDate), Qt::ISODate);
}

// A file in the user's documents folder, or in the home where there is none.
QString DocumentsFile(const QString& name) {
  // writableLocation can return an empty text, or a path that does not exist yet. Both cases fall
  // back to the home folder.
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const bool there = !documents.isEmpty() && QFileInfo(documents).isDir();
  return QDir(there ? documents : QDir::homePath()).filePath(name);
}

// The columns as wide as their texts, with some room on both sides where a text is wider than
// the column's title; a column that stretches keeps doing so.
void FitColumns(QTableView& view) {
  // One average character width is the room added on each side. Example: contents 120 px wide
  // under a header hint of 80 px and a char width of 7 px give a column of 127 px.
  QHeaderView& header = *view.horizontalHeader();
  const int room = view.fontMetrics().averageCharWidth();
  for (int c = 0; c < header.count(); ++c) {
    // Columns in any other resize mode (such as the summary's stretched name column) and a
    // stretching last section are skipped, so a fixed width never replaces their stretch.
    if (header.sectionResizeMode(c) != QHeaderView::Interactive ||
        (header.stretchLastSection() && c == header.count() - 1))
      continue;
    view.resizeColumnToContents(c);
    if (view.columnWidth(c) > header.sectionSizeHint(c))
      view.setColumnWidth(c, view.columnWidth(c) + room);
  }
}

QDateEdit* DateEdit(QWidget* parent) {
  // Both date filters come from here, so both show the language's date form and open a calendar
  // popup.
  auto* edit = new QDateEdit(parent);
  edit->setLocale(ShownLocale());
  edit->setDisplayFormat(DateForm());
  edit->setCalendarPopup(true);
  return edit;
}

}  // namespace

// The reader is given the reading function from setup and calls Show with the folder, whether it
// was found and what was read. It is only started in ReadFolder, at the end of this constructor,
// after every widget Show touches exists.
OverviewWindow::OverviewWindow(const OverviewSetup& setup, QWidget* parent)
    : QMainWindow(parent),
      configuredFolder_(setup.configuredFolder),
      reader_(
          this,
          [this](const QString& folder, bool found, ResultsFolderRead read) {
            Show(folder, found, std::move(read));
          },
          setup.read) {
  setWindowTitle(QCoreApplication::translate("Overview", "Ergebnisse – Malen mit Zimbalu"));
  setLocale(ShownLocale());
  resize(1000, 700);

  model_ = new ResultsTableModel(this);
  // The proxy filters and sorts the model's rows for the table. The summary gets a separate sort
  // proxy that orders by the data under kSummarySortRole instead of the shown text; Sheet maps its
  // rows back to summary_ through it.
  proxy_ = new ResultsProxy(model_, this);
  summary_ = new SummaryModel(this);
  summaryOrder_ = new QSortFilterProxyModel(this);
  summaryOrder_->setSourceModel(summary_);
  summaryOrder_->setSortRole(kSummarySortRole);

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  folderLabel_ = new QLabel(central);
  folderLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(folderLabel_);
  layout->addWidget(BuildFilters());

  tabs_ = new QTabWidget(central);
  table_ = new QTableView(tabs_);
  table_->setModel(proxy_);
  table_->setSortingEnabled(true);
  table_->setAlternatingRowColors(true);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  // Fitting a column measures no more than 200 rows, so a longer text further down the table can
  // still be cut off.
  table_->horizontalHeader()->setResizeContentsPrecision(200);
  // Each row is one font line tall plus 8 pixels of room.
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
  table_->horizontalHeader()->setStretchLastSection(true);
  // The newest exercises on top.
  table_->sortByColumn(rcDate, Qt::DescendingOrder);
  tabs_->addTab(table_, QCoreApplication::translate("Overview", "Alle Übungen"));

  summaryTable_ = new QTableView(tabs_);
  summaryTable_->setModel(summaryOrder_);
  summaryTable_->setSortingEnabled(true);
  summaryTable_->setAlternatingRowColors(true);
  summaryTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
  summaryTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  summaryTable_->verticalHeader()->hide();
  // This uses table_'s font metrics, so rows in both tables are equally tall.
  summaryTable_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
  // The names take the room the numbers leave.
  summaryTable_->horizontalHeader()->setSectionResizeMode(scChild, QHeaderView::Stretch);
  summaryTable_->sortByColumn(scChild, Qt::AscendingOrder);
  tabs_->addTab(summaryTable_, QCoreApplication::translate("Overview", "Zusammenfassung"));

  auto* course = new QWidget(tabs_);
  auto* courseLayout = new QVBoxLayout(course);
  auto* hint = new QLabel(QCoreApplication::translate(
                              "Overview",
                              "Der Verlauf zeigt das Kind, das oben unter „Kind“ gewählt ist, und "
                              "sonst das erste Kind der Auswahl."),
                          course);
  hint->setWordWrap(true);
  courseLayout->addWidget(hint);
  chart_ = new ProgressChart(course);
  // Stretch factor 1 gives the chart all the height the hint label leaves.
  courseLayout->addWidget(chart_, 1);
  tabs_->addTab(course, QCoreApplication::translate("Overview", "Verlauf"));
  layout->addWidget(tabs_, 1);
  setCentralWidget(central);

  status_ = new QLabel(this);
  statusBar()->addWidget(status_, 1);
  BuildActions();

  // With no folder named, the empty "none set" state is shown at once and no read is started.
  // Otherwise ReadFolder shows the folder empty and starts reading it.
  if (setup.folder.isEmpty()) {
    Show(QString(), false, {});
  } else {
    ReadFolder(setup.folder);
  }
}

OverviewWindow::~OverviewWindow() = default;

void OverviewWindow::BuildActions() {
  QMenu* file = menuBar()->addMenu(QCoreApplication::translate("Overview", "&Datei"));
  QToolBar* bar = addToolBar(QCoreApplication::translate("Overview", "Werkzeuge"));
  bar->setMovable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // Each action goes into both the file menu and the toolbar. The handler may be a member function
  // or a lambda; the connect uses this as context in either case.
  const auto add = [&](const QString& text, const QKeySequence& keys, auto handler) {
    QAction* action = file->addAction(text);
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, handler);
    bar->addAction(action);
    return action;
  };
  add(QCoreApplication::translate("Overview", "Ordner wählen …"), QKeySequence::Open,
      &OverviewWindow::ChooseFolder);
  // The returned actions are kept so UpdateStatus can enable or disable them. Reread uses folder_
  // as it stands; ReadFolder ignores an empty folder, and UpdateStatus disables the action then.
  reread_ = add(QCoreApplication::translate("Overview", "Neu lesen"), QKeySequence::Refresh,
                [this] { ReadFolder(folder_); });
  file->addSeparator();
  bar->addSeparator();
  saveTable_ = add(QCoreApplication::translate("Overview", "Als CSV speichern …"),
                   QKeySequence::Save, &OverviewWindow::SaveTableWithDialog);
  print_ = add(QCoreApplication::translate("Overview", "Drucken …"), QKeySequence::Print,
               &OverviewWindow::PrintWithDialog);
  savePdf_ = add(QCoreApplication::translate("Overview", "Als PDF speichern …"), QKeySequence(),
                 &OverviewWindow::SavePdfWithDialog);
  file->addSeparator();
  QAction* close = file->addAction(QCoreApplication::translate("Overview", "Schließen"));
  close->setShortcut(QKeySequence::Close);
  connect(close, &QAction::triggered, this, &QWidget::close);
}

QWidget* OverviewWindow::BuildFilters() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  const auto label = [&](const QString& text, QWidget* buddy) {
    auto* l = new QLabel(text, row);
    // The buddy lets the label's & shortcut move focus to its control.
    l->setBuddy(buddy);
    layout->addWidget(l);
    layout->addWidget(buddy);
  };
  child_ = new QComboBox(row);
  child_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // At least 12 characters wide, so the box does not shrink to nothing before a read has filled
  // it.
  child_->setMinimumContentsLength(12);
  pattern_ = new QComboBox(row);
  pattern_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  pattern_->setMinimumContentsLength(12);
  kind_ = new QComboBox(row);
  // The "all" item has no data, so Filter leaves the kind unset. Each other item carries its enum
  // value as an int, for every value from ekCopy to ekTiltLeft.
  kind_->addItem(QCoreApplication::translate("Overview", "alle Arten"));
  for (int k = ekCopy; k <= ekTiltLeft; ++k)
    kind_->addItem(ShownKindWord(static_cast<TExerciseKind>(k)), k);
  from_ = DateEdit(row);
  to_ = DateEdit(row);
  label(QCoreApplication::translate("Overview", "&Kind:"), child_);
  label(QCoreApplication::translate("Overview", "&Muster:"), pattern_);
  label(QCoreApplication::translate("Overview", "&Art:"), kind_);
  label(QCoreApplication::translate("Overview", "&von:"), from_);
  label(QCoreApplication::translate("Overview", "&bis:"), to_);
  auto* reset = new QPushButton(QCoreApplication::translate("Overview", "Alle &zeigen"), row);
  layout->addWidget(reset);
  layout->addStretch(1);

  // Any change of a choice, including one made by FillChoice, goes to FilterChanged, which returns
  // early while filling_ is set.
  for (QComboBox* box : {child_, pattern_, kind_})
    connect(box, &QComboBox::currentIndexChanged, this, &OverviewWindow::FilterChanged);
  // A first day after the last moves the last along, and the other way round.
  connect(from_, &QDateEdit::dateChanged, this, [this](QDate day) {
    // Example: with the last day 05.12, choosing 10.12 as the first moves the last day to 10.12 as
    // well. That setDate fires the other edit's dateChanged, so FilterChanged runs twice. While
    // filling, FillChoices sets both days itself.
    if (!filling_ && day > to_->date()) to_->setDate(day);
    FilterChanged();
  });
  connect(to_, &QDateEdit::dateChanged, this, [this](QDate day) {
    if (!filling_ && day < from_->date()) from_->setDate(day);
    FilterChanged();
  });
  connect(reset, &QPushButton::clicked, this, &OverviewWindow::ResetFilter);
  return row;
}

void OverviewWindow::ReadFolder(const QString& folder) {
  // An empty folder is ignored.
  if (folder.isEmpty()) return;
  if (folder != folder_) {
    // Nothing of the folder shown before is taken for the new one's.
    folder_ = folder;
    // A new folder is shown empty at once, and found until the read says otherwise. Reading the
    // same folder again keeps its table visible until the new read arrives.
    Show(folder, true, {});
  }
  reader_.Start(folder);
  // This runs after Start, so Reading() is already true and the status shows the reading text.
  UpdateStatus();
}

bool OverviewWindow::Reading() const {
  return reader_.Reading();
}

void OverviewWindow::Show(const QString& folder, bool found, ResultsFolderRead read) {
  // Show is the reader's callback and is also called directly for the empty states. SetResults
  // must come before FillChoices, which collects its names and days from the model. FilterChanged
  // must come after, once the choices hold their new items.
  folder_ = folder;
  found_ = found;
  folderLabel_->setText(
      folder.isEmpty()
          ? QCoreApplication::translate("Overview", "Ergebnisordner: keiner eingestellt")
          : QCoreApplication::translate("Overview", "Ergebnisordner: %1")
                .arg(QDir::toNativeSeparators(folder)));
  // The tally is taken while read is still whole, before its results are moved into the model.
  read_ = TallyOf(read);
  model_->SetResults(std::move(read.results));
  FillChoices();
  FilterChanged();
  FitColumns(*table_);
}

void OverviewWindow::FillChoices() {
  filling_ = true;
  std::set<std::string> children, patterns;
  std::string first, last;
  for (const TResult& r : model_->Results()) {
    children.insert(r.Child);
    patterns.insert(r.Pattern);
    // Dates compare as text. ISO dates such as "2026-12-01" < "2026-12-14" sort in the same order
    // as the days. With no results, first and last stay empty.
    if (first.empty() || r.Date < first) first = r.Date;
    if (last.empty() || r.Date > last) last = r.Date;
  }
  FillChoice(*child_, QCoreApplication::translate("Overview", "alle Kinder"),
             Alphabetical(children));
  FillChoice(*pattern_, QCoreApplication::translate("Overview", "alle Muster"),
             Alphabetical(patterns));
  // The days run over those of the results read, all of them chosen.
  const QDate firstDay = DateOf(first), lastDay = DateOf(last);
  // Empty or malformed first and last dates leave the date edits disabled, and Filter then sets no
  // days at all.
  const bool days = firstDay.isValid() && lastDay.isValid();
  for (QDateEdit* edit : {from_, to_}) {
    edit->setEnabled(days);
    // The range is set before the dates, so the new first and last day lie inside it.
    if (days) edit->setDateRange(firstDay, lastDay);
  }
  if (days) {
    from_->setDate(firstDay);
    to_->setDate(lastDay);
  }
  filling_ = false;
}

ResultsFilter OverviewWindow::Filter() const {
  ResultsFilter filter;
  // Any field left unset puts no limit on that part of the filter.
  filter.child = Chosen(*child_);
  filter.pattern = Chosen(*pattern_);
  if (kind_->currentData().isValid())
    filter.kind = static_cast<TExerciseKind>(kind_->currentData().toInt());
  // The days are passed as ISO text, the same form the results use, so the filter can compare them
  // directly.
  if (from_->isEnabled()) {
    filter.from = from_->date().toString(Qt::ISODate).toStdString();
    filter.to = to_->date().toString(Qt::ISODate).toStdString();
  }
  return filter;
}

void OverviewWindow::FilterChanged() {
  if (filling_) return;
  // The proxy takes the filter first; the summaries, the chart and the status then all work from
  // its shown rows.
  proxy_->SetFilter(Filter());
  const std::vector<TResult> shown = proxy_->ShownResults();
  std::vector<TChildSummary> summaries = SummariesByChild(shown);
  // In the order of the choice of children, which is alphabetical in the language shown; the
  // summary's table sorts its names by that order.
  std::vector<TChildSummary> ordered;
  ordered.reserve(summaries.size());
  // Index 0 is "all". Each further item's data holds the exact bytes of a child's name, so the
  // summaries are ordered by the child choice's collated order.
  for (int i = 1; i < child_->count(); ++i) {
    const std::string name = child_->itemData(i).toByteArray().toStdString();
    const auto found = std::find_if(summaries.begin(), summaries.end(),
                                    [&name](const TChildSummary& s) { return s.Child == name; });
    if (found != summaries.end()) ordered.push_back(*found);
  }
  summary_->SetSummaries(std::move(ordered));
  FitColumns(*summaryTable_);

  // The chart shows the child chosen, or else the first of the summary.
  QString child;
  // A chosen child is charted even if none of its exercises are shown; the chart then says that
  // child has none. With "all" chosen and no summaries, child stays empty and the chart shows its
  // message for an empty selection.
  if (const std::optional<std::string> chosen = Chosen(*child_))
    child = Text(*chosen);
  else if (!summary_->Summaries().empty())
    child = Text(summary_->Summaries().front().Child);
  chart_->SetExercises(child, ExercisesOf(shown, child.toStdString()));
  UpdateStatus();
}

void OverviewWindow::ResetFilter() {
  // With filling_ set, the five control changes below give a single FilterChanged. The minimum and
  // maximum dates are the first and last days FillChoices took from the results.
  filling_ = true;
  child_->setCurrentIndex(0);
  pattern_->setCurrentIndex(0);
  kind_->setCurrentIndex(0);
  from_->setDate(from_->minimumDate());
  to_->setDate(to_->maximumDate());
  filling_ = false;
  FilterChanged();
}

QString OverviewWindow::StatusText() const {
  return status_->text();
}

void OverviewWindow::UpdateStatus() {
  // Save and print are only enabled when a folder has been found and is not being read. Reread is
  // enabled whenever any folder is set.
  const bool reading = reader_.Reading();
  const bool shown = !folder_.isEmpty() && !reading && found_;
  if (reread_) {
    reread_->setEnabled(!folder_.isEmpty());
    saveTable_->setEnabled(shown);
    print_->setEnabled(shown);
    savePdf_->setEnabled(shown);
  }
  // The texts are checked in order: reading, no folder set, folder not found, and otherwise the
  // tally with the proxy's row count.
  if (reading)
    status_->setText(QCoreApplication::translate("Overview", "Ergebnisse werden gelesen …"));
  else if (folder_.isEmpty())
    status_->setText(
        QCoreApplication::translate("Overview",
                                    "Es ist kein Ergebnisordner eingestellt. Mit „Ordner wählen …“ "
                                    "lässt sich einer wählen."));
  else if (!found_)
    status_->setText(
        QCoreApplication::translate(
            "Overview", "Den Ordner „%1“ gibt es nicht, oder er kann nicht gelesen werden.")
            .arg(QDir::toNativeSeparators(folder_)));
  else
    status_->setText(ReadStatusText(read_, proxy_->rowCount()));
}

SummarySheet OverviewWindow::Sheet() const {
  SummarySheet sheet;
  sheet.filter = FilterDescription(proxy_->Filter());
  sheet.folder = QDir::toNativeSeparators(folder_);
  sheet.day = QDate::currentDate();
  // Each row of the sorted view is mapped back to its row in summary_, so the sheet lists the
  // children in the order the teacher has sorted the table.
  for (int row = 0; row < summaryOrder_->rowCount(); ++row)
    sheet.summaries.push_back(summary_->Summaries()[static_cast<std::size_t>(
        summaryOrder_->mapToSource(summaryOrder_->index(row, 0)).row())]);
  return sheet;
}

QString OverviewWindow::SaveTable(const QString& path) {
  // An empty text means success. A path that LiesInFolder places in the results folder is turned
  // away before anything is written.
  if (LiesInFolder(path, folder_))
    return QCoreApplication::translate("Overview",
                                       "In den Ergebnisordner speichert die Übersicht nichts: Die "
                                       "Datei würde beim nächsten Lesen als Ergebnisse "
                                       "mitgezählt. Bitte einen anderen Ordner wählen.");
  const std::vector<TResult> shown = proxy_->ShownResults();
  if (!WriteResultsFile(path, shown))
    return QCoreApplication::translate("Overview",
                                       "Die Datei „%1“ konnte nicht gespeichert werden.")
        .arg(QDir::toNativeSeparators(path));
  // Example: 1234 rows give "Gespeichert: 1.234 Zeilen in „x.csv“". The message stays in the
  // status bar for 10 seconds.
  statusBar()->showMessage(QCoreApplication::translate("Overview", "Gespeichert: %1 in „%2“")
                               .arg(CountText(static_cast<qsizetype>(shown.size()),
                                              QCoreApplication::translate("Overview", "Zeile"),
                                              QCoreApplication::translate("Overview", "Zeilen")),
                                    QFileInfo(path).fileName()),
                           10000);
  return {};
}

QString OverviewWindow::SaveSummaryPdf(const QString& path) {
  if (LiesInFolder(path, folder_))
    return QCoreApplication::translate("Overview",
                                       "In den Ergebnisordner speichert die Übersicht nichts. "
                                       "Bitte einen anderen Ordner wählen.");
  // The PDF is an A4 page at high resolution, and PrintSummary lays the Sheet out on it.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setPageSize(QPageSize(QPageSize::A4));
  if (!PrintSummary(printer, Sheet()))
    return QCoreApplication::translate("Overview",
                                       "Die Datei „%1“ konnte nicht gespeichert werden.")
        .arg(QDir::toNativeSeparators(path));
  statusBar()->showMessage(
      QCoreApplication::translate("Overview", "Gespeichert: „%1“").arg(QFileInfo(path).fileName()),
      10000);
  return {};
}

void OverviewWindow::Tell(const QString& problem) {
  // The box gets its own OK button, whose text is translated under the "MessageBox" context.
  QMessageBox box(QMessageBox::Warning, windowTitle(), problem, QMessageBox::NoButton, this);
  box.addButton(QCoreApplication::translate("MessageBox", "OK"), QMessageBox::AcceptRole);
  box.exec();
}

void OverviewWindow::ChooseFolder() {
  // Choosing starts in the configured folder, then in the one shown, then in the home folder.
  const QString start = !configuredFolder_.isEmpty() ? configuredFolder_
                        : !folder_.isEmpty()         ? folder_
                                                     : QDir::homePath();
  const QString folder = QFileDialog::getExistingDirectory(
      this, QCoreApplication::translate("Overview", "Ergebnisordner wählen"), start,
      QFileDialog::ShowDirsOnly);
  if (!folder.isEmpty()) ReadFolder(folder);
}

void OverviewWindow::SaveTableWithDialog() {
  QString path = QFileDialog::getSaveFileName(
      this, QCoreApplication::translate("Overview", "Tabelle als CSV speichern"),
      DocumentsFile(DefaultSaveName(QDate::currentDate(), QStringLiteral("csv"))),
      QCoreApplication::translate("Overview", "CSV-Dateien (*.csv)"));
  if (path.isEmpty()) return;
  // A name without a suffix gets ".csv": "Liste" is saved as "Liste.csv". A name with any suffix,
  // such as "Liste.txt", is kept as typed.
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".csv");
  const QString problem = SaveTable(path);
  if (!problem.isEmpty()) Tell(problem);
}

void OverviewWindow::PrintWithDialog() {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(QCoreApplication::translate("Overview", "Zusammenfassung drucken"));
  // A cancelled dialog prints nothing and says nothing.
  if (dialog.exec() != QDialog::Accepted) return;
  if (!PrintSummary(printer, Sheet()))
    Tell(QCoreApplication::translate(
        "Overview",
        "Der Drucker hat die Zusammenfassung nicht angenommen. Ist ein "
        "Drucker eingerichtet? Mit „Als PDF speichern …“ lässt sie sich "
        "als Datei sichern."));
}

void OverviewWindow::SavePdfWithDialog() {
  QString path = QFileDialog::getSaveFileName(
      this, QCoreApplication::translate("Overview", "Zusammenfassung als PDF speichern"),
      DocumentsFile(DefaultSaveName(QDate::currentDate(), QStringLiteral("pdf"))),
      QCoreApplication::translate("Print", "PDF-Dateien (*.pdf)"));
  if (path.isEmpty()) return;
  // As with the table: a name without a suffix gets ".pdf", and a name with one is kept.
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
  const QString problem = SaveSummaryPdf(path);
  if (!problem.isEmpty()) Tell(problem);
}
