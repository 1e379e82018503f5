/*
 * Draws one child's exercises as two stacked plots over a shared row of slots: the seconds as a
 * line with dots above, the errors as bars below, with day labels and day dividers underneath.
 * ExercisesOf picks one child's results and orders them by date and time; SetExercises stores them
 * and schedules a repaint. paintEvent lays everything out again from the widget's size and font on
 * each paint. ScaleFor gives each plot a round top and step, and Plot turns values into heights
 * inside a frame. The legend and the plots share kSecondsColour and kErrorsColour.
 */
#include "overview/progress_chart.h"

#include <QCoreApplication>
#include <QDate>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <tuple>

#include "overview/overview_texts.h"

// Tries the steps 1, 2, 5, 10, 20, 50 and so on, and returns the first that reaches the largest
// value in at most five steps, with top = steps × step. Example: 37 needs 37 steps of 1, 19 of 2
// and 8 of 5, but 4 of 10, so it gives top 40 and step 10. Zero or less is treated as 1, giving
// {1, 1}.
ChartScale ScaleFor(int largest) {
  const long long most = std::max(largest, 1);
  for (long long power = 1;; power *= 10)
    for (const long long multiple : {1, 2, 5}) {
      const long long step = multiple * power;
      const long long steps = (most + step - 1) / step;
      if (steps <= 5) return {static_cast<int>(steps * step), static_cast<int>(step)};
    }
}

std::vector<TResult> ExercisesOf(const std::vector<TResult>& results, const std::string& child) {
  // Only results whose child matches byte for byte are kept. The stable sort on the Date and Time
  // texts keeps the input order of exercises with the same date and time.
  std::vector<TResult> own;
  for (const TResult& r : results)
    if (r.Child == child) own.push_back(r);
  std::stable_sort(own.begin(), own.end(), [](const TResult& a, const TResult& b) {
    return std::tie(a.Date, a.Time) < std::tie(b.Date, b.Time);
  });
  return own;
}

ProgressChart::ProgressChart(QWidget* parent) : QWidget(parent) {
  // No automatic background; paintEvent fills the whole widget white itself.
  setAutoFillBackground(false);
}

void ProgressChart::SetExercises(const QString& child, std::vector<TResult> exercises) {
  child_ = child;
  exercises_ = std::move(exercises);
  // update() schedules a repaint; nothing is drawn here.
  update();
}

QSize ProgressChart::minimumSizeHint() const {
  return {420, 320};
}

QSize ProgressChart::sizeHint() const {
  return {900, 520};
}

namespace {

// One of the two plots: its frame and its scale, and where a value stands in it.
struct Plot {
  QRectF frame;
  ChartScale scale;
  double Y(int value) const {
    // A value is clamped to the scale's top and mapped linearly up from the frame's bottom.
    // Example: bottom 400, height 200, top 40, value 10 gives 400 − 200·10/40 = 350. ScaleFor
    // never returns a top of 0.
    return frame.bottom() - frame.height() * std::min(value, scale.top) / scale.top;
  }
};

// The scale's lines and numbers on the left, and the plot's name above it.
void DrawScale(QPainter& p, const Plot& plot, const QString& name, const QFontMetrics& metrics,
               const QColor& text) {
  // Light grid lines at each step are drawn first, so the numbers and axes lie over them.
  p.setPen(QPen(QColor(225, 225, 225), 1));
  for (int value = 0; value <= plot.scale.top; value += plot.scale.step)
    p.drawLine(QPointF(plot.frame.left(), plot.Y(value)),
               QPointF(plot.frame.right(), plot.Y(value)));
  p.setPen(text);
  for (int value = 0; value <= plot.scale.top; value += plot.scale.step) {
    const QString label = DecimalText(value, 0);
    // Each number is right-aligned in a box from the widget's left edge to 6 px short of the
    // frame, vertically centred on its grid line.
    const QRectF box(0, plot.Y(value) - metrics.height() / 2.0, plot.frame.left() - 6,
                     metrics.height());
    p.drawText(box, Qt::AlignRight | Qt::AlignVCenter, label);
  }
  p.drawText(QPointF(plot.frame.left(), plot.frame.top() - metrics.descent() - 4), name);
  p.setPen(QPen(text, 1));
  p.drawLine(plot.frame.bottomLeft(), plot.frame.bottomRight());
  p.drawLine(plot.frame.bottomLeft(), plot.frame.topLeft());
}

void DrawDot(QPainter& p, QPointF at, double radius, bool finished) {
  p.setPen(QPen(QColor(kSecondsColour), 1.5));
  // A filled dot marks a finished exercise; an unfinished one gets a white centre with the same
  // outline.
  p.setBrush(finished ? QBrush(QColor(kSecondsColour)) : QBrush(Qt::white));
  p.drawEllipse(at, radius, radius);
}

}  // namespace

void ProgressChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), Qt::white);
  const QColor text(40, 40, 40);
  const QFont base = font();
  const QFontMetrics metrics(base);
  const int line = metrics.height();
  // The margin is one line wide on the left and right and three quarters of a line at the top and
  // bottom.
  const QRectF area = QRectF(rect()).adjusted(line, line * 0.75, -line, -line * 0.75);
  p.setFont(base);
  p.setPen(text);

  if (exercises_.empty()) {
    // An empty child_ means the selection had no child to show at all.
    p.drawText(
        area, Qt::AlignCenter | Qt::TextWordWrap,
        child_.isEmpty()
            ? QCoreApplication::translate("Overview", "Für diese Auswahl gibt es keine Übungen.")
            : QCoreApplication::translate("Overview", "%1 hat in dieser Auswahl keine Übungen.")
                  .arg(child_));
    return;
  }

  // The title: whose exercises, how many, over which days.
  QFont titleFont = base;
  titleFont.setBold(true);
  titleFont.setPointSizeF(base.pointSizeF() * 1.3);
  const QFontMetrics titleMetrics(titleFont);
  p.setFont(titleFont);
  p.drawText(QPointF(area.left(), area.top() + titleMetrics.ascent()),
             QCoreApplication::translate("Overview", "Verlauf von %1").arg(child_));
  p.setFont(base);
  const std::size_t n = exercises_.size();
  const QString first = ShownDate(exercises_.front().Date);
  const QString last = ShownDate(exercises_.back().Date);
  // All exercises on a single day give " am …"; otherwise the first and last day are shown as a
  // range.
  const QString days =
      first == last ? QCoreApplication::translate("Overview", " am %1").arg(first)
                    : QCoreApplication::translate("Overview", " vom %1 bis %2").arg(first, last);
  // The baseline of the count line sits under the title's full height.
  double y = area.top() + titleMetrics.height() + metrics.ascent() + 2;
  p.drawText(QPointF(area.left(), y),
             CountText(static_cast<qsizetype>(n), QCoreApplication::translate("Overview", "Übung"),
                       QCoreApplication::translate("Overview", "Übungen", "counted")) +
                 days);

  // The scales, and how much room each exercise has: where it has too little, its dots are
  // left out and the legend does not offer them.
  int mostSeconds = 0, mostErrors = 0;
  for (const TResult& r : exercises_) {
    mostSeconds = std::max(mostSeconds, r.Seconds);
    mostErrors = std::max(mostErrors, r.Errors);
  }
  Plot seconds{{}, ScaleFor(mostSeconds)};
  Plot errors{{}, ScaleFor(mostErrors)};
  // The label column is as wide as the wider of the two plots' top numbers, plus 10 px.
  const double labels = std::max(metrics.horizontalAdvance(DecimalText(seconds.scale.top, 0)),
                                 metrics.horizontalAdvance(DecimalText(errors.scale.top, 0))) +
                        10;
  const double left = area.left() + labels;
  // Every exercise gets an equal slot. Example: 740 px for 100 exercises gives 7.4 px, enough for
  // dots; 200 exercises give 3.7 px and no dots.
  const double slot = (area.right() - left) / static_cast<double>(n);
  const bool dots = slot >= 7;
  const auto X = [&](std::size_t i) { return left + (static_cast<double>(i) + 0.5) * slot; };

  // The legend, on a line of its own.
  y += line * 1.4;
  double x = area.left();
  // mid is the vertical centre of the legend's text, where its samples are drawn.
  const double mid = y - metrics.ascent() / 2.0 + 1;
  const auto legendText = [&](const QString& words) {
    p.setPen(text);
    p.setBrush(Qt::NoBrush);
    p.drawText(QPointF(x, y), words);
    x += metrics.horizontalAdvance(words) + line * 1.5;
  };
  p.setPen(QPen(QColor(kSecondsColour), 2));
  p.drawLine(QPointF(x, mid), QPointF(x + line * 1.6, mid));
  if (dots) DrawDot(p, QPointF(x + line * 0.8, mid), 4, true);
  x += line * 2.1;
  legendText(QCoreApplication::translate("Overview", "Sekunden (oben)"));
  p.fillRect(QRectF(x, mid - line * 0.4, line * 0.7, line * 0.8), QColor(kErrorsColour));
  x += line * 1.1;
  legendText(QCoreApplication::translate("Overview", "Fehler (unten)"));
  if (dots) {
    DrawDot(p, QPointF(x + 4, mid), 4, true);
    x += line * 0.9;
    legendText(QCoreApplication::translate("Overview", "fertig"));
    DrawDot(p, QPointF(x + 4, mid), 4, false);
    x += line * 0.9;
    legendText(QCoreApplication::translate("Overview", "nicht fertig"));
  }

  // Two plots over the same exercises, the seconds' larger; under them the days.
  const double top = y + line * 2;
  const double bottom = area.bottom() - line * 2.6;
  const double gap = line * 2.2;
  // The plots keep 40 px between them even in a very small widget. The seconds get 60 % of the
  // height and the errors 40 %.
  const double height = std::max(40.0, bottom - top - gap);
  seconds.frame = QRectF(left, top, area.right() - left, height * 0.6);
  errors.frame = QRectF(left, seconds.frame.bottom() + gap, area.right() - left, height * 0.4);
  DrawScale(p, seconds, QCoreApplication::translate("Overview", "Sekunden je Übung"), metrics,
            text);
  DrawScale(p, errors, QCoreApplication::translate("Overview", "Fehler je Übung"), metrics, text);

  // A day's date under its exercises where there is room for it, and a faint line through
  // both plots where that day begins.
  double freeFrom = left - 1e9;
  const double dayLabelY = errors.frame.bottom() + metrics.ascent() + 4;
  for (std::size_t begin = 0; begin < n;) {
    std::size_t end = begin + 1;
    while (end < n && exercises_[end].Date == exercises_[begin].Date) ++end;
    const double from = X(begin) - slot / 2, to = X(end - 1) + slot / 2;
    //: A day on the chart's axis, without its year: German "17.12."
    const QString day =
        QDate::fromString(QString::fromStdString(exercises_[begin].Date), Qt::ISODate)
            .toString(QCoreApplication::translate("Overview", "dd.MM."));
    const double width = metrics.horizontalAdvance(day);
    // The label is centred under its day's slots and clamped to stay inside the plots. A label
    // that would overlap the previous one, plus two spaces, is skipped along with its divider.
    const double at = std::clamp((from + to - width) / 2, left, area.right() - width);
    if (at >= freeFrom) {
      p.setPen(text);
      p.drawText(QPointF(at, dayLabelY), day);
      freeFrom = at + width + metrics.horizontalAdvance(QStringLiteral("  "));
      // The first day gets no divider, since the plots' left axis already stands there.
      if (begin > 0) {
        p.setPen(QPen(QColor(200, 200, 200), 1, Qt::DashLine));
        p.drawLine(QPointF(from, seconds.frame.top()), QPointF(from, seconds.frame.bottom()));
        p.drawLine(QPointF(from, errors.frame.top()), QPointF(from, errors.frame.bottom()));
      }
    }
    begin = end;
  }
  p.setPen(text);
  p.drawText(QRectF(left, dayLabelY + metrics.descent(), errors.frame.width(), line * 1.3),
             Qt::AlignHCenter | Qt::AlignVCenter,
             QCoreApplication::translate("Overview", "Übungen nach Datum und Uhrzeit"));

  // The errors as bars.
  const double bar = std::max(1.0, slot * 0.6);
  for (std::size_t i = 0; i < n; ++i) {
    if (exercises_[i].Errors == 0) continue;
    const double top = errors.Y(exercises_[i].Errors);
    p.fillRect(QRectF(X(i) - bar / 2, top, bar, errors.frame.bottom() - top),
               QColor(kErrorsColour));
  }

  // The seconds as a line with a dot for each exercise, where the dots have room.
  QPainterPath path;
  // The line joins every exercise even when there is no room for dots. Seconds above the scale's
  // top are clamped by Y.
  for (std::size_t i = 0; i < n; ++i) {
    const QPointF at(X(i), seconds.Y(exercises_[i].Seconds));
    if (i == 0)
      path.moveTo(at);
    else
      path.lineTo(at);
  }
  p.setPen(QPen(QColor(kSecondsColour), 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  if (dots) {
    // The dot radius is a third of the slot, at most 4.5: a 9 px slot gives dots of radius 3.
    const double radius = std::min(4.5, slot / 3);
    for (std::size_t i = 0; i < n; ++i)
      DrawDot(p, QPointF(X(i), seconds.Y(exercises_[i].Seconds)), radius, exercises_[i].Finished);
  }
}
