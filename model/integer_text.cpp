/*
 * Walks the text once from left to right and gathers the digits as a positive 64-bit magnitude, to
 * which the sign is applied last.
 */
#include "integer_text.h"

#include <limits>

std::optional<std::int32_t> TryParseInteger(std::string_view Text) {
  std::size_t Position = 0;
  while (Position < Text.size() && Text[Position] == ' ')
    ++Position;

  bool Negative = false;
  if (Position < Text.size() && (Text[Position] == '+' || Text[Position] == '-')) {
    Negative = Text[Position] == '-';
    ++Position;
  }
  if (Position == Text.size())
    return std::nullopt;

  // The magnitude of the most negative value is one more than the largest positive one.
  constexpr std::int64_t Limit = -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min());
  std::int64_t Magnitude = 0;
  for (; Position < Text.size(); ++Position) {
    const char Digit = Text[Position];
    if (Digit < '0' || Digit > '9')
      return std::nullopt;
    Magnitude = Magnitude * 10 + (Digit - '0');
    // Checking after each digit keeps Magnitude far inside 64 bits, however long the text is.
    if (Magnitude > Limit)
      return std::nullopt;
  }
  // 2147483648 gets through the loop for the sake of -2147483648 and is refused here without the
  // minus.
  if (!Negative && Magnitude > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(Negative ? -Magnitude : Magnitude);
}
