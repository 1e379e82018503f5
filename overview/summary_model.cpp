/*
 * Presents a list of child summaries as a flat Qt table with one row per child and one column per
 * SummaryColumn value. SummaryColumnTitle and SummaryField turn a column number into header and
 * cell text, and the printed sheet uses the same two functions. SetSummaries replaces the whole
 * list at once inside a model reset. The data method gives display text, alignment, and under
 * kSummarySortRole the raw value to sort by.
 */
#include "overview/summary_model.h"

#include <QCoreApplication>

#include "overview/overview_texts.h"

namespace {

// Only marked here for the translation tools; SummaryColumnTitle translates each title when it is
// called. The order must follow SummaryColumn, because a column number indexes this array
// directly.
const char* const kTitles[kSummaryColumns] = {QT_TRANSLATE_NOOP("Overview", "Kind"),
                                              QT_TRANSLATE_NOOP("Overview", "Übungen"),
                                              QT_TRANSLATE_NOOP("Overview", "fertig"),
                                              QT_TRANSLATE_NOOP("Overview", "Sekunden (Median)"),
                                              QT_TRANSLATE_NOOP("Overview", "Fehler je Übung"),
                                              QT_TRANSLATE_NOOP("Overview", "zuletzt")};

}  // namespace

QString SummaryColumnTitle(int column) {
  // A column outside 0..5, such as -1 or kSummaryColumns itself, yields an empty string instead of
  // reading past the array.
  return column >= 0 && column < kSummaryColumns
             ? QCoreApplication::translate("Overview", kTitles[column])
             : QString();
}

QString SummaryField(const TChildSummary& s, int column) {
  switch (column) {
    case scChild:
      return QString::fromStdString(s.Child);
    case scExercises:
      return DecimalText(s.Exercises, 0);
    case scFinished:
      return DecimalText(s.Finished, 0);
    case scMedianSeconds:
      // A median of an even count may end in a half.
      return DecimalText(s.MedianSeconds, 1, true);
    case scErrorsPerExercise:
      return DecimalText(s.ErrorsPerExercise, 1);
    case scLastDate:
      return ShownDate(s.LastDate);
    default:
      return {};
  }
}

SummaryModel::SummaryModel(QObject* parent) : QAbstractTableModel(parent) {}

void SummaryModel::SetSummaries(std::vector<TChildSummary> summaries) {
  // The reset brackets the swap so that views drop every index into the old list before it is
  // replaced.
  beginResetModel();
  summaries_ = std::move(summaries);
  endResetModel();
}

int SummaryModel::rowCount(const QModelIndex& parent) const {
  // A plain table: only the invisible root has rows, and no cell has children.
  return parent.isValid() ? 0 : static_cast<int>(summaries_.size());
}

int SummaryModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kSummaryColumns;
}

QVariant SummaryModel::data(const QModelIndex& index, int role) const {
  // Rows past the end give an empty variant. Columns are not checked here: SummaryField's default
  // and the sort switch's fall-through both return empty for them.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const TChildSummary& s = summaries_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      return SummaryField(s, index.column());
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::Alignment(index.column() == scChild
                                                   ? Qt::AlignLeft | Qt::AlignVCenter
                                                   : Qt::AlignRight | Qt::AlignVCenter));
    case kSummarySortRole:
      switch (index.column()) {
        case scChild:
          // The rows come in alphabetical order.
          return index.row();
        case scExercises:
          return s.Exercises;
        case scFinished:
          return s.Finished;
        case scMedianSeconds:
          return s.MedianSeconds;
        case scErrorsPerExercise:
          return s.ErrorsPerExercise;
        case scLastDate:
          // The day is compared as text, in whatever form the record stores it.
          return QString::fromStdString(s.LastDate);
      }
      return {};
    default:
      return {};
  }
}

QVariant SummaryModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Vertical headers and roles other than display are left to the base class.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return QAbstractTableModel::headerData(section, orientation, role);
  return SummaryColumnTitle(section);
}
