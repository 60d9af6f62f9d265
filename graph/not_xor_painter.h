// The curve layer's painting: figures whose every pixel is inverted NOT-XOR
// style, once per figure, so that painting a figure again restores the picture.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstddef>
#include <vector>

// One row of pixels, Left to Right inclusive.
struct TPixelSpan {
  int Y = 0;
  int Left = 0;
  int Right = 0;

  bool operator==(const TPixelSpan&) const = default;
};

// The pixels of a 3-pixel stroke with round caps and joins along the
// polyline through Vertices, as one figure: every pixel whose centre lies
// within 1.5 pixels of the path, each once. A vertex (x, y) is the centre of
// pixel (x, y). Only pixels inside Clip are given, row by row from the top,
// left to right within a row.
void StrokeSpans(const QPoint* Vertices, std::size_t Count, const QRect& Clip, std::vector<TPixelSpan>& Spans);

// The pixels of the 3-pixel outline that Qt's raster engine draws for an
// ellipse in a box of this size (QPainter::drawEllipse), relative to the
// box's top-left corner.
const std::vector<TPixelSpan>& EllipseOutline(QSize Box);

// Paints into an RGB32 picture: where a figure covers a pixel, the pixel
// becomes NOT (colour XOR pixel), byte by byte. A white fill would change
// nothing and is left out. Qt's own NOT-XOR painting strokes and rasterises
// every figure afresh and hands large fills to worker threads; this painter
// keeps a drag step to a small fraction of a whole repaint.
class TNotXorPainter {
public:
  void Polyline(QImage& Picture, const QPoint* Vertices, std::size_t Count, QRgb Colour);
  void Ellipse(QImage& Picture, const QRect& Box, QRgb Colour);
  // One pixel high, from X1 to X2 with the end pixel left out.
  void HorizontalLine(QImage& Picture, int X1, int X2, int Y, QRgb Colour);

private:
  // A drag step erases the stroke painted just before it: the same polyline
  // on the same picture size, whose pixels are kept from last time.
  std::vector<QPoint> StrokeVertices;
  QRect StrokeClip;
  std::vector<TPixelSpan> Stroke;
};
