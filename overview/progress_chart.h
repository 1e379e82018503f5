#pragma once
// One child's exercises over time, drawn with Qt's painter: the seconds of each exercise above,
// its errors below, both on scales of their own, in the order the exercises were painted.
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "core/results.h"

// A scale from 0 to `top` in steps of `step` that holds `largest`: 1, 2 or 5 times a power of
// ten a step, at most five steps, at least one.
struct ChartScale {
  int top = 1;
  int step = 1;
  friend bool operator==(const ChartScale&, const ChartScale&) = default;
};
ChartScale ScaleFor(int largest);

// The child's results among `results`, by date and time; those of one minute as they came.
std::vector<TResult> ExercisesOf(const std::vector<TResult>& results, const std::string& child);

class ProgressChart : public QWidget {
  Q_OBJECT

 public:
  explicit ProgressChart(QWidget* parent = nullptr);

  // The child and its exercises in the order they were painted; an empty name: no child.
  void SetExercises(const QString& child, std::vector<TResult> exercises);
  const QString& Child() const { return child_; }
  const std::vector<TResult>& Exercises() const { return exercises_; }

  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString child_;
  std::vector<TResult> exercises_;
};

// The colours of the two series, for the legend and the tests that find them.
inline constexpr QRgb kSecondsColour = qRgb(30, 100, 190);
inline constexpr QRgb kErrorsColour = qRgb(220, 110, 20);
