/*
 * Checks the arithmetic between curve values and pixels: both directions on both axes, the
 * rounding beneath them, the distance between the threshold lines and the vertices of the drawn
 * curve. The margin is 16 pixels on each side throughout, so a 500-pixel image has 468 pixels for
 * the full scale. Y runs against the values, with 0 at the bottom. The functions are called with
 * plain numbers, and the tests share no state.
 */
#include "graph_mapping.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
// The rows marked Extended fall on a half only in 80-bit arithmetic; where
// long double is plain double (MSVC) they round the other way.
constexpr bool HasExtended = std::numeric_limits<long double>::digits >= 64;

// Names the function a table row goes through, so that one table can hold all four.
enum class TMapping { ValueToX, ValueToY, XToValue, YToValue };

struct TMappingCase {
  const char* Name;
  TMapping Mapping;
  std::int32_t In;
  std::int32_t Resolution;
  std::int32_t Size;
  std::int32_t Expected;
  bool Extended = false;
};

// Runs the row's function with the fixed margin of 16.
std::int32_t Map(const TMappingCase& Case) {
  switch (Case.Mapping) {
  case TMapping::ValueToX:
    return ValueToX(Case.In, Case.Resolution, Case.Size, 16);
  case TMapping::ValueToY:
    return ValueToY(Case.In, Case.Resolution, Case.Size, 16);
  case TMapping::XToValue:
    return XToValue(Case.In, Case.Resolution, Case.Size, 16);
  case TMapping::YToValue:
    return YToValue(Case.In, Case.Resolution, Case.Size, 16);
  }
  // Not reached for the four enumerators. The switch has no default, so a compiler can warn when a
  // new one lacks its case.
  return 0;
}

TEST(GraphMapping, MapsValuesAndPixelsBothWays) {
  using enum TMapping;
  // Across, 300 of 1023 is 300 * 468 / 1023 = 137.2, so pixel 16 + 137 = 153. Going back, 137 *
  // 1023 / 468 = 299.5 falls just under the half and gives 299: with fewer pixels than values a
  // round trip may lose one. The extended rows also hold the order of operations: 5 / 24 taken
  // first and then multiplied by 468 ends just below 97.5 and gives 97 + 16 = 113, while
  // multiplying first would hit 97.5 exactly and give 114.
  const TMappingCase Cases[] = {
      {"0 to the left edge", ValueToX, 0, 1023, 500, 16},
      {"0 to the bottom edge", ValueToY, 0, 1023, 500, 484},
      {"full scale to the right edge", ValueToX, 1023, 1023, 500, 484},
      {"full scale to the top edge", ValueToY, 1023, 1023, 500, 16},
      {"300 across", ValueToX, 300, 1023, 500, 153},
      {"300 up", ValueToY, 300, 1023, 500, 347},
      {"x 153 back to 299", XToValue, 153, 1023, 500, 299},
      {"y 347 back to 299", YToValue, 347, 1023, 500, 299},
      {"x 250: 511.5 rounds to even 512", XToValue, 250, 1023, 500, 512},
      {"y 250: 1023 - 512", YToValue, 250, 1023, 500, 511},
      {"128 of 1024: 58.5 rounds to even 58", ValueToX, 128, 1024, 500, 74},
      {"128 of 1024 up", ValueToY, 128, 1024, 500, 426},
      {"2000 of 1023 lies beyond the image", ValueToX, 2000, 1023, 500, 931},
      {"a negative value lies left of the plot", ValueToX, -100, 1023, 500, -30},
      {"a pixel left of the plot gives a negative value", XToValue, 0, 1023, 500, -35},
      {"a pixel below the plot gives a negative value", YToValue, 500, 1023, 500, -35},
      {"625 wide: full scale", ValueToX, 1023, 1023, 625, 609},
      {"625 wide: 300", ValueToX, 300, 1023, 625, 190},
      {"625 wide: x 190 back", XToValue, 190, 1023, 625, 300},
      {"resolution 0, value 0", ValueToX, 0, 0, 500, 16},
      {"resolution 0, value 5 placed like 0 across", ValueToX, 5, 0, 500, 16},
      {"resolution 0, value -5 placed like 0 up", ValueToY, -5, 0, 500, 484},
      {"resolution 0, pixel to 0", XToValue, 300, 0, 500, 0},
      {"resolution 0, row to 0", YToValue, 100, 0, 500, 0},
      {"a huge value is held far right", ValueToX, Int32Max, 1, 500, FarPixel},
      {"a huge value is held far up", ValueToY, Int32Max, 1, 500, -FarPixel},
      {"a far pixel saturates the value", XToValue, FarPixel, Int32Max, 500, Int32Max},
      {"a far row saturates the value", YToValue, -FarPixel, Int32Max, 500, Int32Max},
      {"extended: 97.49999 rounds down", ValueToX, 5, 24, 500, 113, true},
      {"extended: exactly 214.5 rounds to even", ValueToX, 11, 24, 500, 230, true},
      {"extended: the same row up", ValueToY, 5, 24, 500, 387, true},
      {"extended: exactly 7.5 rounds to even", XToValue, 286, 13, 500, 8, true},
      {"extended: 3.49999 rounds down", XToValue, 58, 39, 500, 3, true},
      {"extended: exactly 12.5 rounds to even", XToValue, 166, 39, 500, 12, true},
  };
  for (const TMappingCase& Case : Cases) {
    // Skipped where long double is too short, as the expected values hold only for the longer
    // format.
    if (Case.Extended && !HasExtended)
      continue;
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(Map(Case), Case.Expected);
  }
}

// The limits matter because converting an out-of-range or NaN floating-point value to an integer
// is undefined in C++; such input has to be caught before the conversion.
TEST(GraphMapping, RoundsHalvesToEvenAndHoldsTheRange) {
  const struct {
    long double In;
    std::int32_t Expected;
  } Cases[] = {
      {0.5L, 0},
      {1.5L, 2},
      {2.5L, 2},
      {-0.5L, 0},
      {-1.5L, -2},
      {2.4999L, 2},
      {2.5001L, 3},
      {1e12L, Int32Max},
      {-1e12L, std::numeric_limits<std::int32_t>::min()},
      {std::numeric_limits<long double>::quiet_NaN(), 0},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(std::to_string(double(Case.In)));
    EXPECT_EQ(RoundHalfEven(Case.In), Case.Expected);
  }
}

// The fractions are the plot height over 128: (500 - 32) / 128 = 3.65625, and (608 - 32) / 128 =
// 4.5, which goes down to the even 4.
TEST(GraphMapping, ThresholdGapFollowsTheHeight) {
  const struct {
    std::int32_t Height;
    std::int32_t Gap;
  } Cases[] = {
      {500, 4}, // 3.65625
      {625, 5}, // 4.6328125
      {750, 6}, // 5.609375
      {608, 4}, // exactly 4.5, to even
      {736, 6}, // exactly 5.5, to even
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Height);
    EXPECT_EQ(ThresholdGap(Case.Height, 16), Case.Gap);
  }
}

// The start point comes twice, followed by 25 equal steps of 0.04. The middle point is halfway, so
// the curve runs evenly along the line: vertex 2 is at 16 + 468 * 0.04 = 34.7, hence 35.
TEST(GraphMapping, AStraightCurveHas27VerticesOnTheDiagonal) {
  const TCurvePolyline Vertices = CurvePolyline({16, 484}, {250, 250}, {484, 16});
  ASSERT_EQ(Vertices.size(), 27u);
  EXPECT_EQ(Vertices[0], QPoint(16, 484));
  EXPECT_EQ(Vertices[1], QPoint(16, 484));
  EXPECT_EQ(Vertices[2], QPoint(35, 465));
  EXPECT_EQ(Vertices[3], QPoint(53, 447));
  EXPECT_EQ(Vertices[25], QPoint(465, 35));
  EXPECT_EQ(Vertices[26], QPoint(484, 16));
  for (std::size_t i = 0; i < Vertices.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Vertices[i].x() + Vertices[i].y(), 500);
    // Vertices 0 and 1 coincide, so x can only be required to grow from vertex 2 on.
    if (i >= 2) {
      EXPECT_GT(Vertices[i].x(), Vertices[i - 1].x());
    }
  }
}

// The middle point pulls the curve without lying on it. With these corners x is 16 + 468 * t * t
// and y is 16 + 468 * (1 - t) * (1 - t). At t = 0.04, vertex 2, that is 16.7 and 447.3, hence 17,
// 447.
TEST(GraphMapping, ABentCurveSamplesTheBezier) {
  const TCurvePolyline Vertices = CurvePolyline({16, 484}, {16, 16}, {484, 16});
  EXPECT_EQ(Vertices[1], QPoint(16, 484));
  EXPECT_EQ(Vertices[2], QPoint(17, 447));
  EXPECT_EQ(Vertices[3], QPoint(19, 412));
  EXPECT_EQ(Vertices[4], QPoint(23, 378));
  EXPECT_EQ(Vertices[25], QPoint(447, 17));
  EXPECT_EQ(Vertices[26], QPoint(484, 16));
}

} // namespace
