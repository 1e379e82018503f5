/*
 * Keeps a drawing surface in logical pixels, backed by a QImage at a device-pixel ratio. Fills,
 * dotted lines, copies and single pixels write the image's bytes directly. Ellipses, lines and
 * text go through one QPainter that is created on demand and ended before the image is handed out,
 * replaced or re-clipped. An optional clip in logical pixels limits both paths. Widths and shaped
 * layouts are cached per font, and pictures of text on a plain ground are kept so that a repeated
 * label is copied rather than drawn again.
 */
#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/surface_image.h"
#include "platform/text_in_box.h"

namespace {

QRgb ToRgb(TColor color) {
  return qRgb(RedOf(color), GreenOf(color), BlueOf(color));
}

QFont ToQFont(const Font& font) {
  QFont f(font.name);
  // The pixel size comes from the points at 96 pixels per inch.
  f.setPixelSize(PointsToPixels(font.points));
  return f;
}

// The logical length of a device length at the ratio: the inverse of rounding the logical one.
int ToLogical(int device, double ratio) {
  // At ratio 1.5 a device width of 150 gives 100 logical pixels.
  return static_cast<int>(std::lround(device / ratio));
}

}  // namespace

QSize LogicalSize(const QImage& image) {
  const double ratio = image.devicePixelRatio();
  return QSize(ToLogical(image.width(), ratio), ToLogical(image.height(), ratio));
}

int PointsToPixels(int points) {
  // Points at 96 pixels per inch, rounded to nearest (36 is half of 72): 10 points give (960 + 36)
  // / 72 = 13 pixels.
  return (points * 96 + 36) / 72;
}

QColor ToQColor(TColor color) {
  return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

TColor FromQColor(const QColor& color) {
  return MakeColor(color.red(), color.green(), color.blue());
}

Canvas::Canvas(int width, int height) {
  SetSize(width, height);
}

// The painter ends before the surface it paints on goes.
Canvas::~Canvas() {
  kept_.End();
}

Canvas::KeptPainter::KeptPainter() = default;

// Copying or moving ends the other's painter and leaves this one empty, so no two KeptPainters
// ever hold a painter; the next Painter() call makes a new one for its own image.
Canvas::KeptPainter::KeptPainter(const KeptPainter& other) {
  other.End();
}

Canvas::KeptPainter::KeptPainter(KeptPainter&& other) noexcept {
  other.End();
}

Canvas::KeptPainter::~KeptPainter() = default;

void Canvas::KeptPainter::End() const {
  painter_.reset();
}

Canvas::KeptPainter& Canvas::KeptPainter::operator=(const KeptPainter& other) {
  End();
  other.End();
  return *this;
}

Canvas::KeptPainter& Canvas::KeptPainter::operator=(KeptPainter&& other) noexcept {
  End();
  other.End();
  return *this;
}

QImage& Canvas::Image() {
  // Ending the painter first means no painter is still active on an image the caller may read,
  // replace or resize.
  kept_.End();
  return image_;
}

const QImage& Canvas::Image() const {
  kept_.End();
  return image_;
}

QPainter& Canvas::Painter() {
  if (!kept_.painter_) {
    // The painter is created on first use and kept until something ends it. The clip is applied
    // only here, at creation, which is why a changed clip has to end it.
    kept_.painter_ = std::make_unique<QPainter>(&image_);
    ClipPainter(*kept_.painter_);
  }
  return *kept_.painter_;
}

void Canvas::SetSize(int width, int height) {
  SetSizeUndrawn(width, height);
  // A new canvas starts white.
  image_.fill(Qt::white);
}

void Canvas::SetSizeUndrawn(int width, int height) {
  kept_.End();
  // The painter was ended before its image is replaced.
  image_ = NewSurfaceImage(ToDevice(width), ToDevice(height));
  image_.setDevicePixelRatio(ratio_);
}

int Canvas::Width() const {
  return ToLogical(image_.width(), ratio_);
}

int Canvas::Height() const {
  return ToLogical(image_.height(), ratio_);
}

void Canvas::SetRatio(double ratio) {
  const double was = ratio_;
  ratio_ = ratio > 0 ? ratio : 1.0;
  // Kept text pictures hold device pixels at the old ratio, so they are dropped when the ratio
  // changes. A ratio of zero or below falls back to 1.
  if (ratio_ != was) textPictures_.clear();
}

int Canvas::ToDevice(int x) const {
  // Rounds half up: at ratio 1.5, x = 3 gives 4.5 and so 5 device pixels.
  return static_cast<int>(std::floor(x * ratio_ + 0.5));
}

QRect Canvas::ToDevice(const QRect& rect) const {
  if (rect.isEmpty()) return QRect();
  // The edges are mapped, not the size, so neighbouring rects share their device boundary. At 1.5,
  // QRect(0, 0, 3, 3) covers device 0 to ToDevice(3) − 1 = 4, and a rect starting at 3 begins at
  // device 5, with no gap and no overlap.
  return QRect(QPoint(ToDevice(rect.left()), ToDevice(rect.top())),
               QPoint(ToDevice(rect.right() + 1) - 1, ToDevice(rect.bottom() + 1) - 1));
}

void Canvas::SetClip(const QRect& rect) {
  // Only a changed clip ends the painter, because the painter's clip was fixed when it was
  // created.
  if (clip_ != rect) kept_.End();
  clip_ = rect;
}

void Canvas::ClearClip() {
  if (clip_) kept_.End();
  clip_.reset();
}

QRect Canvas::Clipped(const QRect& rect) const {
  return clip_ ? rect.intersected(*clip_) : rect;
}

QRect Canvas::DrawableDevice() const {
  return clip_ ? ToDevice(*clip_).intersected(image_.rect()) : image_.rect();
}

void Canvas::ClipPainter(QPainter& p) const {
  if (!clip_) return;
  // The clip's device pixels, given in the painter's logical coordinates.
  const QRect d = ToDevice(*clip_);
  p.setClipRect(QRectF(d.x() / ratio_, d.y() / ratio_, d.width() / ratio_, d.height() / ratio_));
}

bool Canvas::TextMayReach(int x, int y, const QString& text, bool rightAligned) const {
  if (!clip_) return true;
  // No letter of Arial is wider than its pixel size, nor a line higher than twice of it.
  const int size = PointsToPixels(font.points);
  const int widest = static_cast<int>(text.size()) * size + 2;
  return Reaches(QRectF(rightAligned ? x - widest : x, y, widest, 2 * size));
}

bool Canvas::Reaches(const QRectF& rect) const {
  // The rect is widened by one logical pixel on every side, so one that just touches the clip's
  // edge still counts. Without a clip, everything reaches.
  return !clip_ || QRectF(*clip_).intersects(rect.adjusted(-1, -1, 1, 1));
}

Canvas::MeasuredFont& Canvas::Measured() const {
  // Searched linearly by name and points. A font not yet seen gets its QFont and metrics built
  // once and kept.
  for (MeasuredFont& m : measured_)
    if (m.font.name == font.name && m.font.points == font.points) return m;
  const QFont qt = ToQFont(font);
  return measured_.emplace_back(MeasuredFont{font, qt, QFontMetrics(qt), {}, {}});
}

void Canvas::FillDevice(const QRect& device, TColor color) {
  // Limited to the clip and the image, then filled row by row straight into the bits, without a
  // painter.
  const QRect r = device.intersected(DrawableDevice());
  if (r.isEmpty()) return;
  const QRgb rgb = ToRgb(color);
  uchar* bits = image_.bits();  // one detach check, not one a row
  const qsizetype stride = image_.bytesPerLine();
  for (int y = r.top(); y <= r.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
    std::fill(line + r.left(), line + r.right() + 1, rgb);
  }
}

void Canvas::FillRect(const QRect& rect) {
  // Uses the brush's colour whatever the brush's style.
  FillDevice(ToDevice(rect), brush.color);
}

void Canvas::DotLine(int x1, int y1, int x2, int y2) {
  // One device pixel on, one off; the phase follows x + y, so neighbouring lines stay regular.
  // Clipped to the canvas once; then only the pixels that are on are visited.
  const QRect band = ToDevice(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                                    QPoint(std::max(x1, x2), std::max(y1, y2))));
  const QRect r = band.intersected(DrawableDevice());
  if (r.isEmpty()) return;
  const int left = r.left();
  const int right = r.right();
  const QRgb rgb = ToRgb(pen.color);
  uchar* bits = image_.bits();
  const qsizetype stride = image_.bytesPerLine();
  for (int y = r.top(); y <= r.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
    // Starts on the first x where x + y is even: for left 4 on row 7, 4 + 7 is odd, so the row
    // starts at 5 and then steps by two.
    for (int x = left + ((left + y) & 1); x <= right; x += 2) line[x] = rgb;
  }
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (pen.style == PenStyle::Clear) {
    // Without a pen the fill is one pixel smaller each way: Rectangle(0, 0, 10, 10) fills 9 × 9
    // here, but 10 × 10 under a pen.
    if (brush.style == BrushStyle::Solid) FillRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    return;
  }
  if (brush.style == BrushStyle::Solid) FillRect(QRect(x1, y1, x2 - x1, y2 - y1));
  const int w = std::max(pen.width, 1);
  // A wide pen is drawn as that many one-pixel frames, nested inward from the outer edge. The loop
  // stops once a frame would cross itself.
  for (int i = 0; i < w; ++i) {
    const int l = x1 + i, t = y1 + i, r = x2 - 1 - i, b = y2 - 1 - i;
    if (l > r || t > b) break;
    if (pen.style == PenStyle::Dot) {
      DotLine(l, t, r, t);
      DotLine(l, b, r, b);
      DotLine(l, t, l, b);
      DotLine(r, t, r, b);
    } else {
      // FillRect takes the brush's colour, so the pen's colour is lent to the brush for the frame
      // and then given back.
      const TColor keep = brush.color;
      brush.color = pen.color;
      FillRect(QRect(QPoint(l, t), QPoint(r, t)));
      FillRect(QRect(QPoint(l, b), QPoint(r, b)));
      FillRect(QRect(QPoint(l, t), QPoint(l, b)));
      FillRect(QRect(QPoint(r, t), QPoint(r, b)));
      brush.color = keep;
    }
  }
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  // A shape that cannot reach the clip returns before any painter is created.
  if (!Reaches(QRectF(x1, y1, x2 - x1, y2 - y1))) return;
  QPainter& p = Painter();
  const bool clearPen = pen.style == PenStyle::Clear;
  if (clearPen) {
    p.setPen(Qt::NoPen);
  } else {
    QPen qpen(ToQColor(pen.color), std::max(pen.width, 1));
    qpen.setStyle(pen.style == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    p.setPen(qpen);
  }
  p.setBrush(brush.style == BrushStyle::Solid ? QBrush(ToQColor(brush.color)) : QBrush());
  // Same edge convention as Rectangle without a pen: the right and bottom edges lie at x2 − 1 and
  // y2 − 1.
  p.drawEllipse(QRectF(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void Canvas::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void Canvas::LineTo(int x, int y) {
  // Normalized so that lines drawn leftward or upward test the same box, then widened by the pen's
  // width for the stroke's thickness.
  const QRectF reach = QRectF(QPointF(penX_, penY_), QPointF(x, y)).normalized();
  if (pen.style != PenStyle::Clear &&
      Reaches(reach.adjusted(-pen.width, -pen.width, pen.width, pen.width))) {
    QPainter& p = Painter();
    QPen qpen(ToQColor(pen.color), std::max(pen.width, 1));
    qpen.setStyle(pen.style == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    // Flat caps end the stroke at its endpoints, without extending past each end by half the
    // width.
    qpen.setCapStyle(Qt::FlatCap);
    p.setPen(qpen);
    p.drawLine(QPoint(penX_, penY_), QPoint(x, y));
  }
  // The pen position moves to the end even when nothing was drawn, so the next LineTo continues
  // from there.
  penX_ = x;
  penY_ = y;
}

void Canvas::TextOut(int x, int y, const QString& text) {
  // The observer hears of every TextOut, even one clipped away, before any early return.
  if (textWritten) textWritten(QRect(x, y, TextWidth(text), TextHeight(text)), text);
  // With a clear brush nothing but the letters would be painted, so text that cannot reach the
  // clip ends here; a solid brush still fills its box below.
  if (brush.style == BrushStyle::Clear && !TextMayReach(x, y, text)) return;
  MeasuredFont& m = Measured();
  const QFontMetrics& fm = m.metrics;
  const int width = TextWidth(text);
  if (brush.style == BrushStyle::Solid) FillRect(QRect(x, y, width, fm.height()));
  if (text.isEmpty() || !Reaches(QRectF(x, y, width + 2, fm.height() + 2))) return;
  QPainter& p = Painter();
  p.setPen(Qt::black);
  // The line's baseline where drawText at (x, y + ascent) puts it.
  const QTextLayout& shaped = Shaped(m, text);
  shaped.draw(&p, QPointF(x, y + fm.ascent() - shaped.lineAt(0).ascent()));
}

// Every key field must match; the kept pixels themselves are not compared.
bool Canvas::TextPicture::Is(const TextPicture& other) const {
  return font.name == other.font.name && font.points == other.font.points &&
         ground == other.ground && offset == other.offset && colour == other.colour &&
         text == other.text;
}

void Canvas::PrepareTextOnGround(const QRect& ground, TColor colour, int x, int y,
                                 const QString& text) {
  // The key is the font, the ground's size, the text's offset within the ground, the colour and
  // the text. The ground's position is not part of it.
  TextPicture wanted{font, ground.size(), QPoint(x, y) - ground.topLeft(), colour, text, {}};
  // Already kept: nothing to draw.
  if (Kept(wanted)) return;
  MeasuredFont& m = Measured();
  // The line, with room for the soft edge of its last letter.
  if (!ground.contains(QRect(x, y, TextWidth(text) + 2, m.metrics.height()))) return;
  // The ground's device pixels, the text drawn where it lies on the whole surface: the same
  // scaling as there, shifted by whole device pixels, so every letter falls as it falls there.
  const QRect device = ToDevice(ground);
  // Sized in device pixels and filled with the ground's colour before the text goes on.
  wanted.pixels = QImage(device.size(), QImage::Format_RGB32);
  wanted.pixels.fill(ToRgb(colour));
  if (!text.isEmpty()) {
    QPainter p(&wanted.pixels);
    p.setWorldTransform(QTransform(ratio_, 0, 0, ratio_, -device.x(), -device.y()));
    p.setPen(Qt::black);
    const QTextLayout& shaped = Shaped(m, text);
    shaped.draw(&p, QPointF(x, y + m.metrics.ascent() - shaped.lineAt(0).ascent()));
  }
  constexpr std::size_t kKept = 12;
  // At most twelve pictures are kept; the oldest is dropped first.
  if (textPictures_.size() >= kKept) textPictures_.erase(textPictures_.begin());
  textPictures_.push_back(std::move(wanted));
}

const Canvas::TextPicture* Canvas::Kept(const TextPicture& wanted) const {
  for (const TextPicture& kept : textPictures_)
    if (kept.Is(wanted)) return &kept;
  return nullptr;
}

void Canvas::TextOnGround(const QRect& ground, TColor colour, int x, int y, const QString& text) {
  const TextPicture wanted{font, ground.size(), QPoint(x, y) - ground.topLeft(), colour, text, {}};
  const TextPicture* kept = Kept(wanted);
  if (!kept) {
    // Nothing prepared: the ground is filled and the text drawn over it with a clear brush. The
    // caller's brush style is put back afterwards.
    FillDevice(ToDevice(ground), colour);
    const BrushStyle style = brush.style;
    brush.style = BrushStyle::Clear;
    TextOut(x, y, text);
    brush.style = style;
    return;
  }
  // The observer is told here as well, as TextOut would have told it.
  if (textWritten) textWritten(QRect(x, y, TextWidth(text), TextHeight(text)), text);
  // The picture's device pixels go one to one onto the ground's, under the clip.
  const QRect device = ToDevice(ground);
  const QRect to = device.intersected(DrawableDevice());
  if (to.isEmpty()) return;
  const qsizetype stride = image_.bytesPerLine();
  const auto pixel = static_cast<qsizetype>(sizeof(QRgb));
  uchar* bits = image_.bits();
  // Each row that is visible under the clip is copied whole from the kept picture, offset by how
  // far the clip cut into the ground.
  for (int row = to.top(); row <= to.bottom(); ++row)
    std::memcpy(
        bits + row * stride + to.left() * pixel,
        kept->pixels.constScanLine(row - device.top()) + (to.left() - device.left()) * pixel,
        static_cast<std::size_t>(to.width() * pixel));
}

void Canvas::TextInBox(const QRectF& box, const QString& text, TColor ink) {
  // A box outside the clip returns before any painter is created.
  if (!Reaches(box)) return;
  QPainter& p = Painter();
  PaintTextInBox(p, box, text, ink);
}

int Canvas::TextWidth(const QString& text) const {
  // The numbers of the counters change on every press: the kept widths and shapes are let go
  // now and then.
  MeasuredFont& m = Measured();
  // Widths are cached per font by text. Past 512 entries the whole map is cleared, not trimmed.
  if (const auto known = m.widths.constFind(text); known != m.widths.constEnd()) return *known;
  if (m.widths.size() > 512) m.widths.clear();
  // The line's horizontal advance, rounded to whole pixels.
  return m.widths[text] = qRound(Shaped(m, text).lineAt(0).horizontalAdvance());
}

const QTextLayout& Canvas::Shaped(MeasuredFont& m, const QString& text) {
  // Layouts are shaped once per text and kept. Past 256 entries the whole map is cleared.
  if (const auto known = m.shaped.constFind(text); known != m.shaped.constEnd()) return **known;
  if (m.shaped.size() > 256) m.shaped.clear();
  auto layout = std::make_shared<QTextLayout>(text, m.qt);
  layout->setCacheEnabled(true);  // keeps the glyphs for drawing
  layout->beginLayout();
  // A single line is created; callers read its advance and ascent through lineAt(0).
  layout->createLine();
  layout->endLayout();
  m.shaped.insert(text, layout);
  return *layout;
}

QString Canvas::ElidedText(const QString& text, int width) const {
  // A negative width is treated as zero.
  return Measured().metrics.elidedText(text, Qt::ElideRight, std::max(width, 0));
}

// The font's line height, whatever the text.
int Canvas::TextHeight(const QString&) const {
  return Measured().metrics.height();
}

void Canvas::CopyImage(int x, int y, const QImage& src, const QRect& source) {
  // A picture of another ratio is brought to this one first, each device pixel taken whole.
  if (!src.isNull() && src.devicePixelRatio() != ratio_) {
    const QSize logical = LogicalSize(src);
    QImage scaled = src.scaled(ToDevice(logical.width()), ToDevice(logical.height()),
                               Qt::IgnoreAspectRatio, Qt::FastTransformation);
    scaled.setDevicePixelRatio(ratio_);
    CopyImage(x, y, scaled, source);
    return;
  }
  // Clip the source to the picture and the target to this canvas, in logical pixels.
  QRect s = source.intersected(QRect(QPoint(0, 0), LogicalSize(src)));
  // The target moves by as much as the source was cut on the left or at the top.
  QRect d(x + (s.left() - source.left()), y + (s.top() - source.top()), s.width(), s.height());
  const QRect clipped = d.intersected(QRect(0, 0, Width(), Height()));
  if (clipped.isEmpty()) return;
  // The source then moves by as much as the target was cut by the canvas.
  s.translate(clipped.left() - d.left(), clipped.top() - d.top());
  // In device pixels the target decides the size; at a fractional ratio the source's part may
  // be a pixel narrower or shorter, and its last column or row then stands in for the missing.
  const QRect whole = ToDevice(clipped).intersected(image_.rect());
  // Under a clip only its part is copied, each device pixel from where the whole copy takes it.
  const QRect to = whole.intersected(DrawableDevice());
  if (to.isEmpty()) return;
  // ARGB32 has the same 32-bit layout and is copied as it is; any other format is converted to
  // RGB32 first.
  const QImage& from = src.format() == QImage::Format_RGB32 || src.format() == QImage::Format_ARGB32
                           ? src
                           : src.convertToFormat(QImage::Format_RGB32);
  // Capped at the picture's last column, so a rounding overshoot never starts past its right edge.
  const int fromLeft = std::min(ToDevice(s.left()) + (to.left() - whole.left()), from.width() - 1);
  const int fromTop = ToDevice(s.top()) + (to.top() - whole.top());
  const int width = to.width();
  const int copied = std::min(width, from.width() - fromLeft);
  // Row pointers from one detach check each, not one a row.
  const qsizetype toStride = image_.bytesPerLine();
  const qsizetype fromStride = from.bytesPerLine();
  const auto pixel = static_cast<qsizetype>(sizeof(QRgb));
  uchar* toBits = image_.bits() + to.top() * toStride + to.left() * pixel;
  const uchar* fromBits = from.constBits() + fromLeft * pixel;
  const auto rowBytes = static_cast<std::size_t>(copied * pixel);
  for (int row = 0; row < to.height(); ++row) {
    const int fromRow = std::min(fromTop + row, from.height() - 1);
    auto* line = reinterpret_cast<QRgb*>(toBits + row * toStride);
    std::memcpy(line, fromBits + fromRow * fromStride, rowBytes);
    if (copied < width) std::fill(line + copied, line + width, line[copied - 1]);
  }
}

void Canvas::CopyRect(const QRect& dest, const Canvas& src, const QRect& source) {
  // The source is trimmed to the smaller of the two sizes, so `dest`'s size can only shorten the
  // copy.
  CopyImage(dest.left(), dest.top(), src.image_,
            QRect(source.topLeft(), QSize(std::min(dest.width(), source.width()),
                                          std::min(dest.height(), source.height()))));
}

TColor Canvas::Pixel(int x, int y) const {
  // Outside the canvas gives 0.
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
  // The device pixel under the logical pixel's centre, kept inside the logical pixel.
  const auto centre = [this](int v) {
    // At 1.5, logical 2 covers device 3 and 4, and its centre, 2.5 · 1.5 = 3.75, falls in device
    // 3. The clamp keeps the result inside the logical pixel's own device range.
    const int at = static_cast<int>(std::floor((v + 0.5) * ratio_));
    return std::clamp(at, ToDevice(v), ToDevice(v + 1) - 1);
  };
  const int dx = centre(x);
  const int dy = centre(y);
  if (!image_.rect().contains(dx, dy)) return 0;
  const QRgb rgb = reinterpret_cast<const QRgb*>(image_.constScanLine(dy))[dx];
  return MakeColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

void Canvas::SetPixel(int x, int y, TColor color) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  // Fills every device pixel of the logical one: at 1.5 that is one or two in each direction.
  FillDevice(ToDevice(QRect(x, y, 1, 1)), color);
}
