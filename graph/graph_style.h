// The graph's look in numbers: the colours it paints with, and how near the
// pointer must come to a handle to take it. Its tests read them from here.
#pragma once

#include <QRgb>

#include <array>

namespace GraphStyle {

// The frame and the plot area.
inline constexpr QRgb FrameColor = 0x000000;
inline constexpr QRgb PlotAreaColor = 0xFFFFFF;
inline constexpr QRgb GridColor = 0xD0D0D0;
inline constexpr QRgb LabelColor = 0xA0A0A0;

// The curve layer: the curve, the rings round its points, the two thresholds.
inline constexpr QRgb CurveColor = 0x2A72A0;
inline constexpr QRgb RingColor = 0xD00000;
inline constexpr QRgb UpperThresholdColor = 0x008000;
inline constexpr QRgb LowerThresholdColor = 0x0000FF;
// Lighter than the labels, darker than the grid, so it shows where it crosses the grid lines.
inline constexpr QRgb SavedCurveColor = 0xB8B8B8;

// The fit's preview. The proposal is a colour none of the curve layer's
// figures nor the saved curve have; the histogram's rounds are pale tints,
// light blue, normal green, hard orange, all of them apart from the grid's grey.
inline constexpr QRgb FitCurveColor = 0xB040C0;
inline constexpr QRgb FitThresholdColor = 0xDDB0E6;
inline constexpr std::array<QRgb, 3> RoundColors = {0xD4E4F7, 0xD3EFD3, 0xFADFC2};

// Apart from everything the picture holds: the steel-blue curve, the red rings,
// the green and blue thresholds, the greys of the grid, labels and saved curve.
inline constexpr QRgb PenMarkColor = 0xFF8C00;

// How near, in pixels and short of the value, the pointer must be: to a
// control point, across and down, to press or hover it.
inline constexpr int PointTolerance = 5;
// To a threshold's grip: across, and down for a press and for hovering, which
// is the stricter.
inline constexpr int GripToleranceX = 3;
inline constexpr int GripPressToleranceY = 5;
inline constexpr int GripHoverToleranceY = 3;
// How far a grip stands out of the plot area: the upper one left of it, the
// lower one right of it.
inline constexpr int GripOffset = 7;

} // namespace GraphStyle
