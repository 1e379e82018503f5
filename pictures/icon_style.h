#pragma once
// The shared look of every picture the program loads, and the one rule that turns a drawing into
// a picture with a transparent colour.
//
// The program draws its pictures with pure black (0, 0, 0) as the transparent colour, always over
// the tiled background. So a picture is drawn antialiased over the background's mean colour,
// every pixel the drawing does not touch is made pure black, and no touched pixel is left pure
// black. Edges then blend into the background instead of into black, and no dark fringe appears.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QSize>
#include <functional>

namespace pictures {

// One palette for all pictures: warm, strong and flat. Outlines are near-black, never black.
inline const QColor kInk{40, 30, 30};
inline const QColor kPaper{255, 253, 244};
inline const QColor kPaperShade{228, 222, 208};
inline const QColor kGridLine{200, 192, 180};
inline const QColor kRed{232, 62, 58};
inline const QColor kOrange{248, 146, 38};
inline const QColor kYellow{255, 210, 52};
inline const QColor kGreen{72, 180, 70};
inline const QColor kBlue{52, 128, 220};
inline const QColor kPurple{150, 84, 196};
inline const QColor kWood{238, 196, 128};
inline const QColor kBrown{176, 108, 58};
inline const QColor kMetal{178, 186, 198};
inline const QColor kHighlight{255, 255, 255, 150};

using Drawing = std::function<void(QPainter&)>;

// Draws `draw` antialiased into a picture of `size`: touched pixels carry the drawing blended
// over `backdrop`, untouched ones are pure black (transparent). Format_RGB888. At a `ratio`
// other than 1 the picture holds round(size·ratio) device pixels and carries the ratio, while the
// drawing keeps its coordinates.
QImage RenderKeyed(QSize size, QColor backdrop, const Drawing& draw, qreal ratio = 1);

// A round-jointed near-black pen of `width` pixels.
QPen InkPen(qreal width);

// Fills `path` with `fill` and outlines it with an ink pen of `width` pixels.
void FillOutlined(QPainter& p, const QPainterPath& path, QColor fill, qreal width);

// Strokes `path` as a coloured band of `width` pixels with an ink rim of `rim` pixels each side.
void StrokeOutlined(QPainter& p, const QPainterPath& path, QColor colour, qreal width, qreal rim);

// A thick ink-rimmed arrow along `shaft`; the head sits beyond the shaft's end (and beyond its
// start too when `both_ends`), pointing along the shaft's direction there.
void DrawArrow(QPainter& p, const QPainterPath& shaft, QColor colour, qreal width, qreal head,
               bool both_ends = false);

// A star of `points` points and outer radius `radius` around `centre`, one point straight up; the
// inner corners lie at `inner_ratio` times the radius.
QPainterPath StarPath(QPointF centre, qreal radius, int points, qreal inner_ratio);

}  // namespace pictures
