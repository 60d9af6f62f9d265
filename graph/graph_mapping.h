// The pressure graph's arithmetic: pressure units to pixels and back, and the
// vertices of the curve's polyline. Pure functions, no painting.
#pragma once

#include <QPoint>

#include <array>
#include <cstdint>

// Both directions work in 80-bit extended precision where the compiler has it
// (long double), in the order written, and round halves to the even neighbour.
// Size is the image's width (for X) or height (for Y), Margin the frame around
// the plot area, Resolution the curve's PressureResolution. Nothing is clamped:
// a value outside 0..Resolution lands outside the plot area. A value need not
// be whole (a pen's force, the output a curve gives it); a record's values are.
std::int32_t ValueToX(double Value, std::int32_t Resolution, std::int32_t Size, std::int32_t Margin);
std::int32_t ValueToY(double Value, std::int32_t Resolution, std::int32_t Size, std::int32_t Margin);
std::int32_t XToValue(std::int32_t X, std::int32_t Resolution, std::int32_t Size, std::int32_t Margin);
std::int32_t YToValue(std::int32_t Y, std::int32_t Resolution, std::int32_t Size, std::int32_t Margin);

// Pixels further out than this are held at it: a point a billion pixels away
// is as invisible as one further still, and the graph's own pixel arithmetic
// (boxes around points, half-way points) then cannot overflow.
inline constexpr std::int32_t FarPixel = 1 << 30;

// Round(Value) with halves to even, held to the 32-bit range (NaN gives 0).
std::int32_t RoundHalfEven(long double Value);

// The gap in pixels between the two thresholds when they follow the lower point.
std::int32_t ThresholdGap(std::int32_t Height, std::int32_t Margin);

// The quadratic Bezier curve from Lower to Upper bent towards Middle, as the
// polyline the graph draws: Lower, then 25 samples at t = 0, 0.04, ... 0.96,
// then Upper.
inline constexpr std::size_t CurveVertexCount = 27;
using TCurvePolyline = std::array<QPoint, CurveVertexCount>;
TCurvePolyline CurvePolyline(QPoint Lower, QPoint Middle, QPoint Upper);
