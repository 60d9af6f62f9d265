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

// The empty graph: frame, plot area and grid.
void PaintGraphGrid(QImage& Picture, const QColor& BackColor, int Margin);
// The "[0,0]" and "[R,R]" labels and the rings at the plot area's two corners.
void PaintCornerMarks(QImage& Picture, std::int32_t Resolution, const TGraphLook& Look, int Margin);
// The curve as the file holds it, faint, for under an edited curve: part of the
// base picture, so the curve layer above it still erases bit for bit. Drawn on
// the scale of Resolution, the resolution of the curve it lies under.
void PaintSavedCurve(QImage& Picture, const Pen& Saved, std::int32_t Resolution, int Margin);
// Painted so that painting it a second time erases it.
void PaintCurveLayer(QImage& Picture, TNotXorPainter& Painter, const TCurveLayer& Layer, int Margin);

// The curve layer of Curve on a picture of Size.
TCurveLayer CurveLayerOf(const Pen& Curve, QSize Size, int Margin);

// The whole picture the graph control shows with Curve on show and nothing dragged.
QImage GraphPicture(const Pen& Curve, QSize Size, const TGraphLook& Look, int Margin);
