#include "curve_values.h"

#include "integer_text.h"

#include <optional>

std::int32_t ClampCurveValue(std::int32_t Value, std::int32_t Resolution) {
  if (Value < 0)
    return 0;
  return Value > Resolution ? Resolution : Value;
}

std::optional<std::size_t> FirstNonNumber(const std::array<std::string, 8>& Texts) {
  for (std::size_t I = 0; I < Texts.size(); ++I)
    if (!TryParseInteger(Texts[I]))
      return I;
  return std::nullopt;
}

TStoredTexts StoreCurveTexts(const std::array<std::string, 8>& Texts, Pen& Record) {
  if (Record.PressureResolution <= 0)
    return {TStoreOutcome::NoResolution};
  for (std::size_t I = 0; I < CurveFields.size(); ++I) {
    const std::optional<std::int32_t> Value = TryParseInteger(Texts[I]);
    if (!Value)
      return {TStoreOutcome::NotANumber, I};
    Record.*CurveFields[I] = ClampCurveValue(*Value, Record.PressureResolution);
  }
  return {};
}
