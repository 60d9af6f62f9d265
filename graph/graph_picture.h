// The graph's picture without its control: the grid, the corner marks and the
// curve layer painted into an RGB32 picture. The graph control paints through
// these, and so does the command line's plot, so both give the same pixels.
#pragma once

#include "graph_mapping.h"
#include "tt_typedef.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QSize>

#include <array>
#include <cstdint>
#include <vector>

class TNotXorPainter;

// What the desktop lends the picture.
struct TGraphLook {
  QColor BackColor; // around the plot area
  QFont Font;       // the application's font; the corner labels take it at 7 points
  int Dpi = 96;     // the screen's logical resolution, which the labels' distances follow
};

// The curve layer's figures in pixels: the polyline, the three points and the thresholds' rows.
struct TCurveLayer {
  TCurvePolyline Vertices{};
  std::array<QPoint, 3> PointPx{};
  std::int32_t UpperThresholdY = 0;
  std::int32_t LowerThresholdY = 0;
};

// The pixels of Curve's three control points on a picture of Size, on the scale of Resolution.
std::array<QPoint, 3> ControlPointsPx(const Pen& Curve, std::int32_t Resolution, QSize Size, int Margin);

// The empty graph: frame, plot area and grid.
void PaintGraphGrid(QImage& Picture, const QColor& BackColor, int Margin);
// The "[0,0]" and "[R,R]" labels and the rings at the plot area's two corners.
void PaintCornerMarks(QImage& Picture, std::int32_t Resolution, const TGraphLook& Look, int Margin);
// The curve as the file holds it, faint, for under an edited curve: part of the
// base picture, so the curve layer above it still erases bit for bit. Drawn on
// the scale of Resolution, the resolution of the curve it lies under.
void PaintSavedCurve(QImage& Picture, const Pen& Saved, std::int32_t Resolution, int Margin);

// What the fit shows on the graph: the proposed curve (same resolution as the
// shown one) and a histogram of the forces of the three rounds (light, normal,
// hard): Bins[i][r] is how many forces of round r fell in the i-th of
// Bins.size() equal slices of 0..resolution, the first slice at force 0.
struct TFitPreview {
  Pen Proposal;
  std::vector<std::array<int, 3>> Bins;
  bool operator==(const TFitPreview&) const = default;
};
// The fit's preview, for the base picture like the saved curve, painted after
// it. The histogram lies under everything: a bar per round and slice from the
// plot area's left edge along the slice's rows, the largest count 3/10 of the
// plot width long, coloured only where the picture is still white, so grid,
// frame and saved curve stay as they were. The proposal is a dashed polyline
// through the vertices of its curve, and its thresholds dashed lines across
// the plot area, all on the scale of Resolution.
void PaintFitPreview(QImage& Picture, const TFitPreview& Preview, std::int32_t Resolution, int Margin);

// Painted so that painting it a second time erases it.
void PaintCurveLayer(QImage& Picture, TNotXorPainter& Painter, const TCurveLayer& Layer, int Margin);

// The curve layer of Curve on a picture of Size.
TCurveLayer CurveLayerOf(const Pen& Curve, QSize Size, int Margin);

// The whole picture the graph control shows with Curve on show and nothing dragged.
QImage GraphPicture(const Pen& Curve, QSize Size, const TGraphLook& Look, int Margin);
