#include "curve_presets.h"

#include "ui_text.h"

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

std::string CurvePresetTitle(TCurvePreset Preset) {
  // The same words as CurvePresetName, each a pressure curve's feel in the "Curve presets" menu.
  switch (Preset) {
  case TCurvePreset::Softest:
    //: A curve preset: the pen reacts most strongly to light pressure.
    return Translate("CurvePresets", "Softest");
  case TCurvePreset::Softer:
    //: A curve preset, between "Softest" and "Soft".
    return Translate("CurvePresets", "Softer");
  case TCurvePreset::Soft:
    //: A curve preset, a little softer than "Linear".
    return Translate("CurvePresets", "Soft");
  case TCurvePreset::Linear:
    //: A curve preset: output in proportion to pressure, the driver's default.
    return Translate("CurvePresets", "Linear");
  case TCurvePreset::Firm:
    //: A curve preset, a little firmer than "Linear".
    return Translate("CurvePresets", "Firm");
  case TCurvePreset::Firmer:
    //: A curve preset, between "Firm" and "Firmest".
    return Translate("CurvePresets", "Firmer");
  case TCurvePreset::Firmest:
    //: A curve preset: the pen needs the most pressure.
    return Translate("CurvePresets", "Firmest");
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
