#pragma once
// The results as Qt's views show them: one row for each line read, the columns of a results
// file, and beside it the proxy that filters and sorts them for the overview's table.
#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <array>
#include <cstdint>
#include <vector>

#include "core/results.h"
#include "overview/results_filter.h"

// The columns in the order of a results file.
enum ResultColumn : int {
  rcDate,
  rcTime,
  rcChild,
  rcAccount,
  rcComputer,
  rcPattern,
  rcKind,
  rcCells,
  rcRight,
  rcErrors,
  rcSeconds,
  rcFinished,
  kResultColumns
};

class ResultsTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ResultsTableModel(QObject* parent = nullptr);

  // The rows anew; views and proxies are told the model was reset.
  void SetResults(std::vector<TResult> results);
  const std::vector<TResult>& Results() const { return results_; }
  const TResult& Result(int row) const { return results_[static_cast<std::size_t>(row)]; }

  // Where a row's name (child, account, computer or pattern) stands among all names of its
  // column in the language's alphabetical order (German: umlauts beside their vowels); the proxy
  // sorts by it.
  int NameRank(int row, ResultColumn column) const;
  // A row's day and time as one number, 202612170941 for "2026-12-17" "09:41", which orders the
  // rows as their texts do; the proxy sorts by it.
  std::int64_t Moment(int row) const { return moments_[static_cast<std::size_t>(row)]; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  // The fields as read, the date as "17.12.2026", Fertig as "ja" or "nein"; numbers stand
  // on the right.
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  std::vector<TResult> results_;
  // For each row the ranks of its child, account, computer and pattern.
  std::vector<std::array<int, 4>> ranks_;
  std::vector<std::int64_t> moments_;
};

// The filtered and sorted rows. Numbers sort as numbers, the date with its time, a kind in the
// kinds' order, names alphabetically; rows that sort alike keep the order they were read in.
class ResultsProxy : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  explicit ResultsProxy(ResultsTableModel* results, QObject* parent = nullptr);

  void SetFilter(const ResultsFilter& filter);
  const ResultsFilter& Filter() const { return filter_; }

  // The results shown, in the order shown.
  std::vector<TResult> ShownResults() const;

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

 private:
  ResultsTableModel* results_;
  ResultsFilter filter_;
};
