#pragma once
// A raster surface with a pen, a brush and a font that persist between operations, as the
// program's drawing code relies on: each operation sets only what it needs.
//
// Geometry follows the classic window-system rules the layout numbers were made for:
// - a rectangle given by two corners excludes the second corner;
// - with a clear pen a filled rectangle or ellipse covers one pixel less in width and height;
// - a 1-pixel pen outlines on the rectangle's own border pixels;
// - a text's top-left corner is the point given; font sizes are points at 96 dpi.
//
// On a scaled screen the surface holds the screen's device pixels: r of them to a logical pixel
// each way (r the device pixel ratio, 1.25 to 2), while every operation keeps taking logical
// coordinates. The logical edge at x lies at device round(x·r), so neighbouring rectangles share
// their edges at any ratio; fills cover whole device pixels in one colour, never smoothed.
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QTextLayout>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/color.h"

class QPainter;

enum class PenStyle { Solid, Dot, Clear };
enum class BrushStyle { Solid, Clear };

struct Pen {
  TColor color = 0;
  int width = 1;
  PenStyle style = PenStyle::Solid;
};

struct Brush {
  TColor color = MakeColor(255, 255, 255);
  BrushStyle style = BrushStyle::Solid;
};

struct Font {
  QString name = QStringLiteral("Arial");
  int points = 10;
};

// Pixel size of a font of the given points on a 96-dpi screen (10 -> 13, 14 -> 19, 20 -> 27).
int PointsToPixels(int points);

class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = default;
  Canvas(Canvas&&) = default;
  Canvas& operator=(const Canvas&) = default;
  Canvas& operator=(Canvas&&) = default;

  // A new white surface of the size.
  void SetSize(int width, int height);
  // A new surface whose pixels are left undefined, for one that is wholly drawn over before it
  // is read: filling a screen-sized surface costs milliseconds at start-up.
  void SetSizeUndrawn(int width, int height);
  // The logical size.
  int Width() const;
  int Height() const;
  // The device pixels to a logical pixel of the surfaces that SetSize and SetSizeUndrawn make
  // from now on; 1 unless set. The image carries it as its device pixel ratio.
  void SetRatio(double ratio);
  double Ratio() const { return ratio_; }
  // The device pixel of a logical edge, and the device pixels that a logical rectangle covers.
  int ToDevice(int x) const;
  QRect ToDevice(const QRect& rect) const;
  // The surface's device pixels, round(width·r) by round(height·r), carrying r as their ratio.
  // What was drawn is all in them whenever they are asked for.
  QImage& Image();
  const QImage& Image() const;

  Pen pen;
  Brush brush;
  Font font;

  // While a clip is set, every operation draws only inside it (logical coordinates); a part of the
  // surface drawn anew under a clip is then the same, pixel for pixel, as the part of the whole
  // drawn at once.
  void SetClip(const QRect& rect);
  void ClearClip();
  const std::optional<QRect>& Clip() const { return clip_; }
  // The part of the rectangle that drawing reaches now: all of it without a clip.
  QRect Clipped(const QRect& rect) const;
  // Whether a text written at (x, y) in the current font, or ending at x (rightAligned), can
  // reach the clip: measured loosely, without shaping the text, so that texts far from a small
  // clip cost nothing.
  bool TextMayReach(int x, int y, const QString& text, bool rightAligned = false) const;

  // Fills with the brush and outlines with the pen; (x2, y2) is excluded.
  void Rectangle(int x1, int y1, int x2, int y2);
  void Ellipse(int x1, int y1, int x2, int y2);
  // Fills the rectangle with the brush colour, no outline, whatever the pen.
  void FillRect(const QRect& rect);
  void MoveTo(int x, int y);
  // Draws from the current position to (x, y), excluding the end point; it becomes current.
  void LineTo(int x, int y);
  // Writes with the top-left corner at (x, y); with a solid brush the text's cell is filled
  // with the brush colour first, with a clear brush the background shows through.
  void TextOut(int x, int y, const QString& text);
  // Told of every text TextOut is asked to write, with the rectangle it takes in the current
  // font: tests see what a screen says and where.
  std::function<void(const QRect& place, const QString& text)> textWritten;
  int TextWidth(const QString& text) const;
  // Fills `ground` with the colour and writes the text on it at (x, y) in the current font, as
  // FillRect and TextOut with a clear brush would, pixel for pixel. Where the picture of this text
  // on this ground was made ready (PrepareTextOnGround), it is copied instead: no shaping and
  // blending of letters then, as a counter's box needs on a press.
  void TextOnGround(const QRect& ground, TColor colour, int x, int y, const QString& text);
  // Draws and keeps the picture TextOnGround copies, drawing nothing on the surface: for the
  // number a counter shows next, while the program waits for the next press. The last few are
  // kept, at the canvas's ratio; a text that would reach outside its ground is not.
  void PrepareTextOnGround(const QRect& ground, TColor colour, int x, int y, const QString& text);
  // Writes the text's letters to fill the box, centred, in one ink (PaintTextInBox).
  void TextInBox(const QRectF& box, const QString& text, TColor ink);
  int TextHeight(const QString& text) const;
  // The text, shortened at its end with an ellipsis where it would be wider than width.
  QString ElidedText(const QString& text, int width) const;
  // Copies the rectangle source of another canvas to dest (same size), clipped to both.
  void CopyRect(const QRect& dest, const Canvas& src, const QRect& source);
  void CopyImage(int x, int y, const QImage& src, const QRect& source);

  // The colour at the centre of the logical pixel; SetPixel colours all of its device pixels.
  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor color);

 private:
  void DotLine(int x1, int y1, int x2, int y2);  // inclusive end points, axis-aligned
  // The device pixels drawing may reach: the surface, or the clip's part of it.
  QRect DrawableDevice() const;
  // A painter on the surface that keeps to the clip. It is kept open from one drawing to the
  // next (a screen is drawn by hundreds of them), until the clip or the surface changes or the
  // pixels are asked for; each drawing sets the pen and brush it draws with.
  QPainter& Painter();
  void ClipPainter(QPainter& p) const;
  // Whether a drawing within the rectangle (logical) can change anything under the clip.
  bool Reaches(const QRectF& rect) const;
  // The current font as Qt draws it, and its measures, made once for each font; the widths of
  // the texts measured in it are kept, and the texts as shaped into glyphs, as the screens
  // write the same texts again and again: shaping is most of what writing a text costs.
  struct MeasuredFont {
    Font font;
    QFont qt;
    QFontMetrics metrics;
    QHash<QString, int> widths;
    QHash<QString, std::shared_ptr<const QTextLayout>> shaped;
  };
  MeasuredFont& Measured() const;
  // The text shaped in the font, as one line that begins at its left edge: measured by its
  // advance, drawn by the same glyphs Qt's drawText places.
  static const QTextLayout& Shaped(MeasuredFont& m, const QString& text);
  // Fills the device pixels of the rectangle, clipped to the surface.
  void FillDevice(const QRect& device, TColor color);
  // A text on a ground of one colour, as TextOnGround keeps it: its ground's device pixels.
  struct TextPicture {
    Font font;
    QSize ground;   // logical
    QPoint offset;  // of the text from the ground's top-left corner, logical
    TColor colour;
    QString text;
    QImage pixels;
    bool Is(const TextPicture& other) const;
  };
  const TextPicture* Kept(const TextPicture& wanted) const;
  std::vector<TextPicture> textPictures_;  // the oldest first
  // The painter kept open. A copy of the canvas starts without one, and the canvas copied or
  // moved from ends its own first: a painter must never draw on pixels another image shares.
  class KeptPainter {
   public:
    KeptPainter();
    KeptPainter(const KeptPainter& other);
    KeptPainter(KeptPainter&& other) noexcept;
    KeptPainter& operator=(const KeptPainter& other);
    KeptPainter& operator=(KeptPainter&& other) noexcept;
    ~KeptPainter();
    void End() const;
    mutable std::unique_ptr<QPainter> painter_;
  };
  // Before the surface: copied and moved first, so that no painter is open on it then.
  KeptPainter kept_;
  QImage image_;
  double ratio_ = 1.0;
  std::optional<QRect> clip_;
  mutable std::vector<MeasuredFont> measured_;
  int penX_ = 0;
  int penY_ = 0;
};

// The logical size of a picture that carries a device pixel ratio.
QSize LogicalSize(const QImage& image);

QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);
