/*
 * Places a preset's middle point by a signed offset from the centre, a whole number of steps that
 * is added to one axis and taken from the other.
 */
#include "curve_presets.h"

#include <algorithm>

namespace {

// Levels of softness: positive is softer, negative firmer.
std::int32_t Softness(TCurvePreset Preset) {
  // Rests on the order of the enumerators: Softest gives 3 - 0 = 3, Linear 0 and Firmest 3 - 6 =
  // -3.
  return static_cast<std::int32_t>(TCurvePreset::Linear) - static_cast<std::int32_t>(Preset);
}

} // namespace

std::string_view CurvePresetName(TCurvePreset Preset) {
  switch (Preset) {
  case TCurvePreset::Softest:
    return "Softest";
  case TCurvePreset::Softer:
    return "Softer";
  case TCurvePreset::Soft:
    return "Soft";
  case TCurvePreset::Linear:
    return "Linear";
  case TCurvePreset::Firm:
    return "Firm";
  case TCurvePreset::Firmer:
    return "Firmer";
  case TCurvePreset::Firmest:
    return "Firmest";
  }
  return {};
}

std::int32_t CurvePresetStep(std::int32_t Resolution) {
  return std::max<std::int32_t>(Resolution, 0) / 2 / 4;
}

std::array<std::int32_t, 6> CurvePresetPoints(TCurvePreset Preset, std::int32_t Resolution) {
  const std::int32_t R = std::max<std::int32_t>(Resolution, 0);
  const std::int32_t Half = R / 2;
  // For Softest at 2047, Half is 1023 and the step 255, so the offset is 765 and the middle point
  // (1788, 258); Firmest gives (258, 1788).
  const std::int32_t Offset = Softness(Preset) * CurvePresetStep(R);
  return {0, 0, Half + Offset, Half - Offset, R, R};
}

bool ApplyCurvePreset(TCurvePreset Preset, Pen& Record) {
  if (Record.PressureResolution < 0)
    return false;
  const std::array<std::int32_t, 6> Points = CurvePresetPoints(Preset, Record.PressureResolution);
  for (std::size_t I = 0; I < Points.size(); ++I)
    Record.*CurveFields[I] = Points[I];
  return true;
}
