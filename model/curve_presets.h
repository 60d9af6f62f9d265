// Seven one-click curves from soft to firm: the lower point at (0, 0), the upper
// at (R, R) and the middle point moved off the diagonal step by step.
#pragma once

#include "tt_typedef.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

enum class TCurvePreset { Softest, Softer, Soft, Linear, Firm, Firmer, Firmest };

// From the softest to the firmest, the order of the presets' menu.
inline constexpr std::array<TCurvePreset, 7> CurvePresets = {
    TCurvePreset::Softest, TCurvePreset::Softer, TCurvePreset::Soft,   TCurvePreset::Linear,
    TCurvePreset::Firm,    TCurvePreset::Firmer, TCurvePreset::Firmest};

// "Softest", "Softer", "Soft", "Linear", "Firm", "Firmer", "Firmest": the names the
// command line takes and the menu items' object names are made of; never translated.
std::string_view CurvePresetName(TCurvePreset Preset);

// The preset's name as the menu shows it, in the user's language.
std::string CurvePresetTitle(TCurvePreset Preset);

// How far one level moves the middle point along each axis: a quarter of
// h = Resolution / 2 (rounded down), so even the softest and the firmest keep
// the middle point strictly inside the graph and the curve rising. Below a
// resolution of 8 there is no room, the step is 0 and every preset is linear.
std::int32_t CurvePresetStep(std::int32_t Resolution);

// The control points of Preset for Resolution: P1X P1Y P2X P2Y P3X P3Y, the first
// six of CurveFields. Linear is the driver's default 0 0 h h R R; a softer preset
// gives the middle point more opacity for less force (h + n * step, h - n * step),
// a firmer one the mirror image. A negative resolution gives the points of 0.
std::array<std::int32_t, 6> CurvePresetPoints(TCurvePreset Preset, std::int32_t Resolution);

// Sets the three control points of Record for its own resolution; the thresholds
// and every other field stay. A record with a negative resolution is left as it
// is and false is returned.
bool ApplyCurvePreset(TCurvePreset Preset, Pen& Record);
