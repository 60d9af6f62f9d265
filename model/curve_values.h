// The rules for typed curve values, shared by the curve editor and the command
// line: each a whole number, clamped to 0..the curve's pressure resolution.
#pragma once

#include "tt_typedef.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// 0 below 0, Resolution above it, else Value itself.
std::int32_t ClampCurveValue(std::int32_t Value, std::int32_t Resolution);

// Stores the eight texts, in the order of CurveFields, into Record, each read
// as a 32-bit integer and clamped to its resolution. Stops at the first text
// that is not one and returns its position: the values before it are stored,
// it and those after it keep theirs. Returns nothing when all eight were stored.
std::optional<std::size_t> StoreCurveTexts(const std::array<std::string, 8>& Texts, Pen& Record);
