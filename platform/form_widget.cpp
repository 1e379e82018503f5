#include "platform/form_widget.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

#include "platform/surface_image.h"

MouseButton ToMouseButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton:
      return MouseButton::Right;
    case Qt::MiddleButton:
      return MouseButton::Middle;
    default:
      return MouseButton::Left;
  }
}

FormWidget::FormWidget(QWidget* parent) : QWidget(parent) {
  setWindowFlag(Qt::FramelessWindowHint);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setWindowTitle(QCoreApplication::translate("Program", "Malen mit Zimbalu"));
  // The form itself holds the keyboard focus whenever no shown control has it: keys must never
  // reach a control that is hidden.
  setFocusPolicy(Qt::StrongFocus);
  // Touch screens need nothing of their own: the form accepts no touch events, so Qt turns the
  // first finger into the mouse (a tap is a left click, a swipe a drag with the button held)
  // and further fingers reach nothing.
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    connect(app, &QGuiApplication::commitDataRequest, this, [this] { sessionEnding_ = true; });
}

Canvas& FormWidget::OwnSurface() const {
  if (window_.Image().isNull() || QSize(window_.Width(), window_.Height()) != surfaceSize_)
    window_.SetSize(surfaceSize_.width(), surfaceSize_.height());
  return window_;
}

const Canvas& FormWidget::Window() const {
  return Shown() ? *shown_ : OwnSurface();
}

bool FormWidget::FitsSurface(const Canvas& canvas) const {
  return canvas.Ratio() == window_.Ratio() &&
         canvas.Image().size() == window_.ToDevice(Surface()).size();
}

void FormWidget::SetSurfaceSize(int width, int height) {
  surfaceSize_ = QSize(std::max(width, 0), std::max(height, 0));
  window_.SetRatio(PixelRatio());
  window_.Image() = QImage();
  shown_ = nullptr;
}

void FormWidget::CopyToWindow(const Canvas& source, const QRect& rect) {
  if (FitsSurface(source)) {
    shown_ = &source;
  } else {
    // A canvas of another size: its part is copied onto a surface of the window's own, which
    // starts as what the window showed.
    if (Shown()) OwnSurface().CopyImage(0, 0, shown_->Image(), Surface());
    shown_ = &window_;
    OwnSurface().CopyRect(rect, source, rect);
  }
  update(rect);
}

void FormWidget::AddShape(Shape& shape) {
  shapes_.push_back(&shape);
  shape.changed = [this](const QRect& area) {
    update(area.adjusted(-2, -2, 2, 2));
    RequestFormPaint(area);
  };
}

Shape* FormWidget::ShapeAt(const QPoint& pos) const {
  for (auto it = shapes_.rbegin(); it != shapes_.rend(); ++it)
    if ((*it)->Visible() && (*it)->Rect().contains(pos)) return *it;
  return nullptr;
}

void FormWidget::RequestFormPaint(const QRegion& area) {
  if ((area - painting_).isEmpty()) return;
  invalid_ += area;
  if (paintRequested_) return;
  paintRequested_ = true;
  QTimer::singleShot(0, this, [this] {
    paintRequested_ = false;
    const QRegion area = invalid_;
    invalid_ = QRegion();
    if (!onFormPaint) return;
    // Outside the area that needed repainting a window of its own surface keeps what it
    // showed. The picture before is kept by sharing: drawing on the window afterwards leaves it
    // as it was. A window that shows a canvas whole shows all of it.
    const QRegion outside = QRegion(Surface()) - area;
    const QImage before = outside.isEmpty() || Shown() ? QImage() : Window().Image();
    painting_ = area;
    onFormPaint();
    painting_ = QRegion();
    if (!before.isNull() && !Shown())
      for (const QRect& kept : outside) OwnSurface().CopyImage(kept.x(), kept.y(), before, kept);
    handlerPainted_ = true;
    update();
  });
}

QRegion FormWidget::CopiedStraight(const QRegion& region, const Canvas& surface) const {
  // Painted on an image (Qt's backing store) at the window's own place.
  QPoint offset;
  QPaintDevice* target = redirected(&offset);
  if (surface.Image().isNull() || !target || target->devType() != QInternal::Image ||
      !offset.isNull())
    return {};
  QRegion copied;
  for (const QRect& r : region) {
    const QRect device = surface.ToDevice(r);
    constexpr qint64 kLarge = qint64{1} << 20;  // device pixels
    if (qint64{device.width()} * device.height() >= kLarge &&
        CopySurfacePart(*static_cast<QImage*>(target), surface.Image(), device))
      copied += r;
  }
  return copied;
}

void FormWidget::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const Canvas& surface = Shown() ? *shown_ : window_;
  const QImage& image = surface.Image();
  // Only the rectangles that need it: a press repaints a cell and a counter far apart, and their
  // bounding rectangle would be most of the screen.
  const QRegion rest = event->region() - CopiedStraight(event->region(), surface);
  if (image.isNull()) {
    for (const QRect& r : rest) p.fillRect(r, Qt::white);
  } else if (surface.Ratio() == 1.0) {
    for (const QRect& r : rest) p.drawImage(r.topLeft(), image, r);
  } else {
    // The surface holds device pixels: they go onto the window one to one, unscaled.
    p.save();
    p.setWorldTransform(
        QTransform::fromScale(1.0 / devicePixelRatioF(), 1.0 / devicePixelRatioF()));
    for (const QRect& r : rest) {
      const QRect device = surface.ToDevice(r).intersected(image.rect());
      p.drawImage(QRectF(device), image, QRectF(device));
    }
    p.restore();
  }
  // Shapes with a visible pen show their outline, drawn inside their rectangle.
  for (const Shape* s : shapes_) {
    if (!s->Visible() || s->OutlinePen().style == PenStyle::Clear) continue;
    const Pen& pen = s->OutlinePen();
    QPen qpen(ToQColor(pen.color), pen.width);
    qpen.setStyle(pen.style == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    qpen.setJoinStyle(Qt::MiterJoin);
    p.setPen(qpen);
    p.setBrush(Qt::NoBrush);
    const qreal half = pen.width / 2.0;
    p.drawRect(QRectF(s->Rect()).adjusted(half, half, -half, -half));
  }
  // The focus rings: black, yellow, black, from the rectangle's edge outwards, so that one of
  // the colours stands out on the background and on every cell colour.
  for (const QRect& around : rings_) {
    p.setBrush(Qt::NoBrush);
    const QColor colours[] = {Qt::black, Qt::yellow, Qt::yellow, Qt::yellow, Qt::black};
    for (int i = 0; i < kRingWidth; ++i) {
      QPen pen(colours[i], 1);
      pen.setJoinStyle(Qt::MiterJoin);
      p.setPen(pen);
      const int d = i + 1;
      p.drawRect(around.adjusted(-d, -d, d - 1, d - 1));
    }
  }
  if (handlerPainted_ && !firstPictureTold_) {
    firstPictureTold_ = true;
    // Told once the window system has the picture (a round trip to it): work begun earlier
    // would compete with it for the processors while it puts the picture on the screen.
    if (onFirstPicture)
      QTimer::singleShot(0, this, [this] {
        QGuiApplication::sync();
        onFirstPicture();
      });
  }
  sent_ += event->region();
  if (!waitAsked_) {
    waitAsked_ = true;
    QTimer::singleShot(0, this, [this] {
      waitAsked_ = false;
      WaitForTheShownPicture();
      if (onPictureSent) onPictureSent();
    });
  }
}

void FormWidget::WaitForTheShownPicture() {
  // On X11 Qt hands the window system what a paint painted as shared memory, and before it paints
  // over any of those pixels again it waits for the window system to have read them: a round
  // trip to the X server. A press paints its counter where the last press painted it, so every
  // press would wait so before its paint. Waited for here, once the paint is sent and nothing
  // else is to be done, the next paint finds nothing to wait for. Beginning a paint of a pixel
  // the last paints sent, and ending it without drawing, is that wait and changes nothing.
  QBackingStore* store = backingStore();
  const QRegion sent = sent_;
  sent_ = QRegion();
  if (!store || sent.isEmpty() || !isVisible()) return;
  const QRect first = *sent.begin();
  store->beginPaint(QRegion(first.x(), first.y(), 1, 1));
  store->endPaint();
}

void FormWidget::SetFocusRings(const std::vector<QRect>& around) {
  if (around == rings_) return;
  const int d = kRingWidth;
  for (const QRect& r : rings_) update(r.adjusted(-d, -d, d, d));
  rings_ = around;
  for (const QRect& r : rings_) update(r.adjusted(-d, -d, d, d));
}

void FormWidget::mousePressEvent(QMouseEvent* event) {
  if (onPointerPress) onPointerPress();
  const QPoint pos = event->position().toPoint();
  if (!captured_) captured_ = ShapeAt(pos);
  if (captured_ && captured_->onMouseDown)
    captured_->onMouseDown(*captured_, ToMouseButton(event->button()), pos.x() - captured_->Left(),
                           pos.y() - captured_->Top());
}

void FormWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  mousePressEvent(event);
}

void FormWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  UpdateCursor(pos);
  Shape* target = captured_ ? captured_ : ShapeAt(pos);
  if (target && target->onMouseMove)
    target->onMouseMove(*target, ToMouseButton(event->button()), pos.x() - target->Left(),
                        pos.y() - target->Top());
}

void FormWidget::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  Shape* target = captured_ ? captured_ : ShapeAt(pos);
  if (event->buttons() == Qt::NoButton) captured_ = nullptr;
  if (target && target->onMouseUp)
    target->onMouseUp(*target, ToMouseButton(event->button()), pos.x() - target->Left(),
                      pos.y() - target->Top());
}

void FormWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!shownOnce_) {
    shownOnce_ = true;
    RequestFormPaint(QRegion(rect()));
  }
}

void FormWidget::UpdateCursor(const QPoint& pos) {
  const Shape* s = ShapeAt(pos);
  setCursor(s ? s->cursor : Qt::ArrowCursor);
}

bool FormWidget::TellKey(QEvent* event) {
  if (event->type() != QEvent::KeyPress || !onKey) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (!onKey(key->key(), key->modifiers())) return false;
  event->accept();
  return true;
}

bool FormWidget::event(QEvent* event) {
  // Seen before Qt's own handling, which would take Tab to move the focus between controls.
  if (TellKey(event)) return true;
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const Shape* s = ShapeAt(help->pos());
    if (s && s->showHint && !s->hint.isEmpty())
      QToolTip::showText(help->globalPos(), s->hint, this, s->Rect());
    else
      QToolTip::hideText();
    return true;
  }
  return QWidget::event(event);
}

bool FormWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched->parent() == this && TellKey(event)) return true;
  // A double click's second press comes as a double click, not as a press.
  const bool press =
      event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
  if (press && onPointerPress) onPointerPress();
  // A control over the form that is hidden uncovers the form, which the window system
  // then asks the program to repaint; and it gives the keyboard focus back to the form (a hidden
  // list would otherwise go on taking the arrow keys and letters).
  if (event->type() == QEvent::Hide && watched->parent() == this)
    if (auto* control = qobject_cast<QWidget*>(watched)) {
      RequestFormPaint(control->geometry());
      if (focusWidget() == control || control->hasFocus()) setFocus(Qt::OtherFocusReason);
    }
  return QWidget::eventFilter(watched, event);
}

void FormWidget::closeEvent(QCloseEvent* event) {
  if (sessionEnding_ || !onCloseRequest || onCloseRequest())
    event->accept();
  else
    event->ignore();
}
