/*
 * Holds the read results for Qt's views. SetResults precomputes, for each row, a moment number and
 * the collated rank of each name column, so the proxy's lessThan compares integers rather than
 * collating strings on every comparison. The proxy keeps a pointer to the model, filters rows with
 * Accepts and sorts by those keys. The keys are valid only because SetResults recomputes them
 * inside the same reset that replaces the rows.
 */
#include "overview/results_table_model.h"

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "overview/overview_texts.h"

namespace {

// The columns' titles as shown; the results file's header stays German (core/results.h).
const char* const kTitles[kResultColumns] = {
    QT_TRANSLATE_NOOP("Overview", "Datum"),    QT_TRANSLATE_NOOP("Overview", "Uhrzeit"),
    QT_TRANSLATE_NOOP("Overview", "Kind"),     QT_TRANSLATE_NOOP("Overview", "Konto"),
    QT_TRANSLATE_NOOP("Overview", "Rechner"),  QT_TRANSLATE_NOOP("Overview", "Muster"),
    QT_TRANSLATE_NOOP("Overview", "Art"),      QT_TRANSLATE_NOOP("Overview", "Felder"),
    QT_TRANSLATE_NOOP("Overview", "Richtige"), QT_TRANSLATE_NOOP("Overview", "Fehler"),
    QT_TRANSLATE_NOOP("Overview", "Sekunden"), QT_TRANSLATE_NOOP("Overview", "Fertig")};

// The length is passed explicitly, so the conversion does not depend on a terminating zero byte.
QString Text(const std::string& utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Slots 0 to 3 follow the order of rcChild to rcPattern, so NameSlot(column) picks the matching
// field; any slot above 2 yields the pattern.
const std::string& NameField(const TResult& r, int slot) {
  switch (slot) {
    case 0:
      return r.Child;
    case 1:
      return r.Account;
    case 2:
      return r.Computer;
    default:
      return r.Pattern;
  }
}

// The digits of a date and a time read as one number; a result read from a file has them in
// their places ("YYYY-MM-DD", "hh:mm").
std::int64_t MomentOf(const TResult& r) {
  // Only digits count and separators are skipped. A time "09:41" adds the digits 0, 9, 4 and 1, so
  // the moment equals the date's digits times 10000 plus 941. Texts with other lengths do not line
  // up this way, which is why lessThan compares the texts when two moments are equal.
  std::int64_t moment = 0;
  for (const std::string* text : {&r.Date, &r.Time})
    for (const char ch : *text)
      if (ch >= '0' && ch <= '9') moment = moment * 10 + (ch - '0');
  return moment;
}

int NameSlot(ResultColumn column) {
  // Depends on the four name columns being adjacent in ResultColumn.
  return column - rcChild;  // rcChild, rcAccount, rcComputer, rcPattern follow each other
}

}  // namespace

ResultsTableModel::ResultsTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void ResultsTableModel::SetResults(std::vector<TResult> results) {
  beginResetModel();
  results_ = std::move(results);
  // Few names are told apart among many rows: each is collated once, and the rows keep the
  // rank of theirs.
  ranks_.assign(results_.size(), {});
  moments_.resize(results_.size());
  for (std::size_t row = 0; row < results_.size(); ++row) moments_[row] = MomentOf(results_[row]);
  // In numeric mode runs of digits compare by value, so "Gruppe 2" sorts before "Gruppe 10".
  QCollator collator{ShownLocale()};
  collator.setNumericMode(true);
  for (int slot = 0; slot < 4; ++slot) {
    std::unordered_map<std::string_view, int> rankOf;
    // Collects each distinct name once; the string_views point into results_, which stays
    // unchanged while the map is in use.
    for (const TResult& r : results_) rankOf.emplace(NameField(r, slot), 0);
    std::vector<std::pair<QString, std::string_view>> names;
    names.reserve(rankOf.size());
    for (const auto& [name, rank] : rankOf) names.emplace_back(Text(std::string(name)), name);
    // When the collator calls two names equal, their bytes decide. Distinct names thus get
    // distinct ranks in a strict order, which std::sort requires.
    std::sort(names.begin(), names.end(), [&collator](const auto& a, const auto& b) {
      const int order = collator.compare(a.first, b.first);
      return order != 0 ? order < 0 : a.second < b.second;
    });
    // A name's rank is its position in the sorted list, so rows with the same name share one rank.
    for (std::size_t i = 0; i < names.size(); ++i) rankOf[names[i].second] = static_cast<int>(i);
    for (std::size_t row = 0; row < results_.size(); ++row)
      ranks_[row][static_cast<std::size_t>(slot)] = rankOf[NameField(results_[row], slot)];
  }
  endResetModel();
}

int ResultsTableModel::NameRank(int row, ResultColumn column) const {
  return ranks_[static_cast<std::size_t>(row)][static_cast<std::size_t>(NameSlot(column))];
}

int ResultsTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(results_.size());
}

int ResultsTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kResultColumns;
}

QVariant ResultsTableModel::data(const QModelIndex& index, int role) const {
  // Rows outside the model and invalid indexes give an empty value rather than reading past
  // results_.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const TResult& r = Result(index.row());
  const auto column = static_cast<ResultColumn>(index.column());
  if (role == Qt::TextAlignmentRole) {
    // Cells through seconds are the four numeric columns, which are adjacent in the enum.
    const bool number = column >= rcCells && column <= rcSeconds;
    return QVariant::fromValue(Qt::Alignment(number ? Qt::AlignRight | Qt::AlignVCenter
                                                    : Qt::AlignLeft | Qt::AlignVCenter));
  }
  if (role != Qt::DisplayRole) return {};
  switch (column) {
    case rcDate:
      return ShownDate(r.Date);
    case rcTime:
      return Text(r.Time);
    case rcChild:
      return Text(r.Child);
    case rcAccount:
      return Text(r.Account);
    case rcComputer:
      return Text(r.Computer);
    case rcPattern:
      return Text(r.Pattern);
    case rcKind:
      return ShownKindWord(r.Kind);
    case rcCells:
      return r.Cells;
    case rcRight:
      return r.Right;
    case rcErrors:
      return r.Errors;
    case rcSeconds:
      return r.Seconds;
    case rcFinished:
      return r.Finished ? QCoreApplication::translate("Overview", "ja")
                        : QCoreApplication::translate("Overview", "nein");
    // kResultColumns is not a real column; listing it lets the switch name every enumerator.
    case kResultColumns:
      break;
  }
  return {};
}

QVariant ResultsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= kResultColumns)
    return QAbstractTableModel::headerData(section, orientation, role);
  // kTitles holds untranslated keys; translating here on each call lets the titles follow the
  // currently installed language.
  return QCoreApplication::translate("Overview", kTitles[section]);
}

ResultsProxy::ResultsProxy(ResultsTableModel* results, QObject* parent)
    : QSortFilterProxyModel(parent), results_(results) {
  setSourceModel(results);
}

void ResultsProxy::SetFilter(const ResultsFilter& filter) {
  // An equal filter returns early so the proxy does not refilter every row for nothing.
  if (filter == filter_) return;
  filter_ = filter;
  invalidateFilter();
}

std::vector<TResult> ResultsProxy::ShownResults() const {
  std::vector<TResult> shown;
  const int rows = rowCount();
  shown.reserve(static_cast<std::size_t>(rows));
  for (int row = 0; row < rows; ++row)
    shown.push_back(results_->Result(mapToSource(index(row, 0)).row()));
  return shown;
}

bool ResultsProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  // The table is flat, so rows under a parent index are refused.
  if (sourceParent.isValid()) return false;
  return Accepts(filter_, results_->Result(sourceRow));
}

bool ResultsProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  const TResult& a = results_->Result(left.row());
  const TResult& b = results_->Result(right.row());
  // Both indexes come from the same sort column, so the left index's column decides the
  // comparison.
  const auto column = static_cast<ResultColumn>(left.column());
  switch (column) {
    case rcDate:
      if (results_->Moment(left.row()) != results_->Moment(right.row()))
        return results_->Moment(left.row()) < results_->Moment(right.row());
      return std::tie(a.Date, a.Time) < std::tie(b.Date, b.Time);
    case rcTime:
      return a.Time < b.Time;
    case rcChild:
    case rcAccount:
    case rcComputer:
    case rcPattern:
      // Equal ranks compare as not less, so rows with the same name keep the order the stable sort
      // leaves them in.
      return results_->NameRank(left.row(), column) < results_->NameRank(right.row(), column);
    case rcKind:
      // Kinds compare by their enumerator values.
      return a.Kind < b.Kind;
    case rcCells:
      return a.Cells < b.Cells;
    case rcRight:
      return a.Right < b.Right;
    case rcErrors:
      return a.Errors < b.Errors;
    case rcSeconds:
      return a.Seconds < b.Seconds;
    case rcFinished:
      // Unfinished rows sort before finished ones.
      return a.Finished < b.Finished;
    case kResultColumns:
      break;
  }
  return false;
}
