// The curve the graph draws and the response the test pad and the command line
// read from it are one curve: along its whole length they lie within a pixel.
#include "curve_records.h"
#include "curve_response.h"
#include "graph_picture.h"

#include <gtest/gtest.h>

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr int Size = 500, Margin = 16, Span = Size - (2 * Margin);

double DistanceToPolyline(QPointF Point, const TCurvePolyline& Vertices) {
  double Nearest = std::numeric_limits<double>::max();
  for (std::size_t I = 0; I + 1 < Vertices.size(); ++I) {
    const QPointF A = Vertices[I], B = Vertices[I + 1];
    const QPointF Along = B - A;
    const double Length2 = QPointF::dotProduct(Along, Along);
    const double T = Length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(Point - A, Along) / Length2, 0.0, 1.0);
    Nearest = std::min(Nearest, QLineF(Point, A + (T * Along)).length());
  }
  return Nearest;
}

TEST(GraphResponse, TheDrawnCurveAndTheResponseAgreeWithinAPixel) {
  std::vector<Pen> Curves;
  for (const std::int32_t R : {1023, 2047, 8191})
    for (const TCurvePreset Preset : CurvePresets)
      Curves.push_back(CurveOf(R, Preset, 0, R));
  // Points at corners, and a curve pulled far to one side.
  Curves.push_back({"", 1023, 0, 0, 1023, 0, 1023, 1023, 1023, 0});
  Curves.push_back({"", 1023, 0, 0, 0, 1023, 1023, 1023, 1023, 0});
  Curves.push_back({"", 2047, 300, 400, 1900, 500, 1700, 1600, 2047, 0});

  for (const Pen& Curve : Curves) {
    const double R = Curve.PressureResolution;
    SCOPED_TRACE(std::to_string(Curve.PressureResolution) + ": " + std::to_string(Curve.P2X) + " " +
                 std::to_string(Curve.P2Y));
    const TCurveLayer Layer = CurveLayerOf(Curve, QSize(Size, Size), Margin);
    // Every pixel row the curve crosses, from the lower point's to the upper point's.
    for (int Row = Layer.PointPx[0].y(); Row >= Layer.PointPx[2].y(); --Row) {
      const double Force = (Size - Margin - Row) * R / Span;
      const double Output = Response(Curve, Force);
      const QPointF Read(Margin + (Output * Span / R), Row);
      EXPECT_LE(DistanceToPolyline(Read, Layer.Vertices), 1.0) << "row " << Row;
    }
  }
}

} // namespace
