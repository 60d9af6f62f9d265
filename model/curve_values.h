// The rules for typed curve values, shared by the curve editor and the command
// line: each a whole number, clamped to 0..the curve's pressure resolution. A
// curve without a positive resolution has no such range and takes none.
#pragma once

#include "tt_typedef.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// 0 below 0, Resolution above it, else Value itself.
std::int32_t ClampCurveValue(std::int32_t Value, std::int32_t Resolution);

enum class TStoreOutcome {
  Stored,       // all eight texts
  NoResolution, // the curve's resolution is not positive: nothing was stored
  NotANumber,   // the text at Refused is no 32-bit whole number
};

struct TStoredTexts {
  TStoreOutcome Outcome = TStoreOutcome::Stored;
  std::size_t Refused = 0; // where NotANumber stopped the store

  bool operator==(const TStoredTexts&) const = default;
};

// Where the first of the eight texts is that is no 32-bit whole number; nothing
// when all eight are. The command line checks its words so before any curve is read.
std::optional<std::size_t> FirstNonNumber(const std::array<std::string, 8>& Texts);

// Stores the eight texts, in the order of CurveFields, into Record, each read
// as a 32-bit integer and clamped to its resolution. Stops at the first text
// that is not one: the values before it are stored, it and those after it keep
// theirs. A record without a positive resolution is left as it is.
TStoredTexts StoreCurveTexts(const std::array<std::string, 8>& Texts, Pen& Record);
