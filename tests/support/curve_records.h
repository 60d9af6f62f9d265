// Curves for tests and benchmarks, written as the curve editor orders their
// values, or as a preset with its two thresholds.
#pragma once

#include "curve_presets.h"
#include "tt_typedef.h"

#include <array>
#include <cstdint>

// A curve of Resolution with the eight values in the order of CurveFields:
// P1X P1Y P2X P2Y P3X P3Y UPPER LOWER.
inline Pen CurveOf(std::int32_t Resolution, const std::array<std::int32_t, 8>& Values) {
  Pen Curve;
  Curve.PressureResolution = Resolution;
  for (std::size_t I = 0; I < CurveFields.size(); ++I)
    Curve.*CurveFields[I] = Values[I];
  return Curve;
}

// A curve of Resolution with the preset's points and the two thresholds.
inline Pen CurveOf(std::int32_t Resolution, TCurvePreset Preset, std::int32_t Lower, std::int32_t Upper) {
  const auto Points = CurvePresetPoints(Preset, Resolution);
  return CurveOf(Resolution, {Points[0], Points[1], Points[2], Points[3], Points[4], Points[5], Upper, Lower});
}

// Curves as the driver itself writes them into its files: both thresholds near
// the force where the curve starts, a 128th of the range apart.
namespace DriverCurves {
// "40 0 239 23 1407 2047", thresholds 17 / 1: a tip the user made softer at the start.
inline Pen EditedTip() {
  return CurveOf(2047, {0, 40, 23, 239, 2047, 1407, 17, 1});
}
// "40 0 512 512 2047 2047", thresholds 81 / 65: an eraser with the default curve.
inline Pen DefaultEraser() {
  return CurveOf(2047, {0, 40, 512, 512, 2047, 2047, 81, 65});
}
// "40 0 256 256 511 511", thresholds 40 / 36: an older tablet's tip.
inline Pen OlderTip() {
  return CurveOf(511, {0, 40, 256, 256, 511, 511, 40, 36});
}
} // namespace DriverCurves
