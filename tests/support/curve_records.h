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
