// The one reader of integer texts in the preference file: a strict 32-bit
// signed decimal, so that nothing half-numeric slips into a curve.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Optional leading blanks (spaces only), an optional sign, at least one digit and
// nothing after the digits, within the 32-bit range; anything else gives nothing.
std::optional<std::int32_t> TryParseInteger(std::string_view Text);
