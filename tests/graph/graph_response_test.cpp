// The curve the graph draws and the response the test pad and the command line
// read from it are one curve: along its whole length they lie within a pixel.
#include "curve_records.h"
#include "curve_response.h"
#include "graph_picture.h"
#include "polyline_distance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int Size = 500, Margin = 16, Span = Size - (2 * Margin);

TEST(GraphResponse, TheDrawnCurveAndTheResponseAgreeWithinAPixel) {
  std::vector<Pen> Curves;
  for (const std::int32_t R : {1023, 2047, 8191})
    for (const TCurvePreset Preset : CurvePresets)
      Curves.push_back(CurveOf(R, Preset, 0, R));
  // Points at corners, and a curve pulled far to one side.
  Curves.push_back({"", 1023, 0, 0, 1023, 0, 1023, 1023, 1023, 0});
  Curves.push_back({"", 1023, 0, 0, 0, 1023, 1023, 1023, 1023, 0});
  Curves.push_back({"", 2047, 300, 400, 1900, 500, 1700, 1600, 2047, 0});
  // Curves as the driver writes them, starting and ending inside the range.
  for (const Pen& Driver : {DriverCurves::EditedTip(), DriverCurves::DefaultEraser(), DriverCurves::OlderTip()})
    Curves.push_back(Driver);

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
