#pragma once
// An invisible clickable region over the drawn screen: a name, a Tag, a rectangle, visibility,
// cursor, hint and pen. Only a shape whose pen is not clear shows anything: its outline.
#include <QRect>
#include <QString>
#include <functional>

#include "platform/canvas.h"

enum class MouseButton { Left, Right, Middle };

class Shape {
  QString name_;

 public:
  using MouseHandler = std::function<void(Shape& sender, MouseButton button, int x, int y)>;

  Shape(QString name, int tag) : name_(std::move(name)), Tag(tag) {}
  Shape(const Shape&) = delete;
  Shape& operator=(const Shape&) = delete;

  const QString& Name() const { return name_; }
  int Tag;

  const QRect& Rect() const { return rect_; }
  int Left() const { return rect_.left(); }
  int Top() const { return rect_.top(); }
  int Width() const { return rect_.width(); }
  int Height() const { return rect_.height(); }
  void SetBounds(int left, int top, int width, int height);
  void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
  void MoveTo(int left, int top) { SetBounds(left, top, Width(), Height()); }

  bool Visible() const { return visible_; }
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  void SetVisible(bool visible);

  // The outline: red and two pixels wide for the kind frames, clear for every other shape.
  const Pen& OutlinePen() const { return pen_; }
  void SetPen(const Pen& pen);
  void SetPenStyle(PenStyle style);

  Qt::CursorShape cursor = Qt::PointingHandCursor;
  QString hint;
  bool showHint = true;

  MouseHandler onMouseDown;
  MouseHandler onMouseMove;
  MouseHandler onMouseUp;

  // Told whenever the shape appears, disappears, moves or changes its outline: the window
  // system then repaints the form where the shape was and is.
  std::function<void(const QRect& area)> changed;

 private:
  void Changed(const QRect& before);
  QRect rect_;
  bool visible_ = false;
  Pen pen_{0, 1, PenStyle::Clear};
};
