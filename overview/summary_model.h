#pragma once
// The summary of each child as Qt's views show it: Kind, Übungen, fertig, Sekunden (Median),
// Fehler je Übung, zuletzt.
#include <QAbstractTableModel>
#include <vector>

#include "core/results.h"

enum SummaryColumn : int {
  scChild,
  scExercises,
  scFinished,
  scMedianSeconds,
  scErrorsPerExercise,
  scLastDate,
  kSummaryColumns
};

// The role a view's proxy sorts the summary by: numbers as numbers, the day as written, a name
// by its row.
inline constexpr int kSummarySortRole = Qt::UserRole;

class SummaryModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit SummaryModel(QObject* parent = nullptr);

  // The children's summaries in the order their names sort.
  void SetSummaries(std::vector<TChildSummary> summaries);
  const std::vector<TChildSummary>& Summaries() const { return summaries_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  std::vector<TChildSummary> summaries_;
};

// A summary's fields as the window and the printed sheet show them.
QString SummaryColumnTitle(int column);
QString SummaryField(const TChildSummary& summary, int column);
