#pragma once
// The borderless main window. It shows the window surface, the picture a person sees, and
// turns Qt's events into the program's: shape mouse events (with capture), the repaint
// requests of the window system, and the tooltips and cursors of the shapes.
#include <QRegion>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/canvas.h"
#include "platform/shape.h"

class FormWidget : public QWidget {
 public:
  explicit FormWidget(QWidget* parent = nullptr);

  // The window surface: what the window shows, white until something is put on it. Size it to
  // the form's size; it holds the screen's device pixels at the ratio the form has then. Once a
  // canvas of the surface's size and ratio was copied to the window, the surface is that canvas:
  // the window shows its pixels, and a copy of a part of it only repaints that part.
  const Canvas& Window() const;
  void SetSurfaceSize(int width, int height);
  // The device pixels to a logical pixel of the screen the form is on (2 at 200 %).
  double PixelRatio() const { return devicePixelRatioF(); }

  // Copies a rectangle of a canvas to the same place on the window surface and repaints it. A
  // canvas of the surface's size and ratio becomes the surface (see Window), and nothing is
  // copied: the window and the buffer it shows are alike wherever the buffer was brought to the
  // window, and a surface of its own would cost a screen's memory, and a screen-sized copy in
  // the first press after every new screen. Such a canvas must outlive the form's painting.
  void CopyToWindow(const Canvas& source, const QRect& rect);

  // Shapes lie over the window in the order they were added; the last added lies on top.
  void AddShape(Shape& shape);
  Shape* ShapeAt(const QPoint& pos) const;

  // The program's paint handler. The window system asks for it when the window is first shown
  // and when a shape or a control over the form appears, disappears or moves. Requests are
  // merged and run from the event loop; as on a real window system, what the handler puts on
  // the window takes effect only inside the area that needed repainting.
  // A change inside the area that the handler is painting at that moment is part of that paint
  // and asks for no second one.
  std::function<void()> onFormPaint;
  void RequestFormPaint(const QRegion& area);
  // Whether the paint handler runs at this moment. What it draws straight onto the window is
  // overwritten at its end (inside the area by its last copy, outside by what the window
  // showed), so drawing code may leave the window alone then.
  bool InPaintHandler() const { return !painting_.isEmpty(); }

  // Runs once, from the event loop, when the window system has the paint handler's first
  // picture: the moment for work that the start screen need not wait for.
  std::function<void()> onFirstPicture;

  // Runs from the event loop after the window system was handed what a paint painted, once
  // nothing else waits: the moment to make ready what the next press will draw.
  std::function<void()> onPictureSent;

  // A key pressed while the form or one of the controls over it has the keyboard focus, Tab and
  // Shift+Tab included: true when the program used it, and then no control sees it.
  std::function<bool(int key, Qt::KeyboardModifiers modifiers)> onKey;

  // Told when a mouse button goes down on the form or on a control over it, before anything
  // else hears of the press.
  std::function<void()> onPointerPress;

  // Rings drawn over the window just outside each rectangle: the keyboard's focus frame and
  // cell cursor. They are no part of the window surface, so they leave nothing behind when they
  // go, and nothing that draws on the surface wipes them out.
  void SetFocusRings(const std::vector<QRect>& around);
  const std::vector<QRect>& FocusRings() const { return rings_; }
  // How far a ring reaches outside its rectangle.
  static constexpr int kRingWidth = 5;

  // Asked when the window system wants to close the window (Alt+F4, the window manager's close):
  // true lets it close. Not asked when the desktop session ends, which must not be held up.
  std::function<bool()> onCloseRequest;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // The form draws its own focus rings. QWidget's own handling of the focus would repaint the
  // whole window each time it gains or loses the focus (on the start screen, right after the
  // first picture), and at 4K that is 33 MB to copy for nothing.
  void focusInEvent(QFocusEvent*) override {}
  void focusOutEvent(QFocusEvent*) override {}
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool TellKey(QEvent* event);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void UpdateCursor(const QPoint& pos);
  QRect Surface() const { return QRect(QPoint(0, 0), surfaceSize_); }
  // Whether the canvas has the surface's size and ratio, so that it can be the surface.
  bool FitsSurface(const Canvas& canvas) const;
  // Whether the window shows a canvas copied to it whole rather than a surface of its own.
  bool Shown() const { return shown_ && shown_ != &window_ && FitsSurface(*shown_); }
  // The part of the region of a paint that was copied from the surface straight into the image
  // the window is painted on: large parts, in bands side by side on a few threads (at 4K the
  // first picture is 33 MB of the window system's fresh memory). The rest is left to a painter.
  QRegion CopiedStraight(const QRegion& region, const Canvas& surface) const;
  // Lets the window system catch up with what the last paints sent to it (see the definition).
  void WaitForTheShownPicture();
  // The window's own surface, made white at the surface's size when it is needed.
  Canvas& OwnSurface() const;
  mutable Canvas window_;          // the own surface: no pixels until something is put on it
  const Canvas* shown_ = nullptr;  // the canvas the window shows: window_ or one copied whole
  QRegion sent_;                   // what the paints since the last wait sent to the window system
  bool waitAsked_ = false;
  QSize surfaceSize_;
  std::vector<Shape*> shapes_;
  std::vector<QRect> rings_;
  Shape* captured_ = nullptr;
  QRegion invalid_;
  QRegion painting_;  // the area the paint handler is painting now
  bool paintRequested_ = false;
  bool shownOnce_ = false;
  bool handlerPainted_ = false;
  bool firstPictureTold_ = false;
  bool sessionEnding_ = false;
};

MouseButton ToMouseButton(Qt::MouseButton button);
