/*
 * Checks TryParseInteger against one table of texts, each paired with the number it must give or
 * with nullopt where it must be refused.
 */
#include "integer_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct TIntegerCase {
  std::string Text;
  std::optional<std::int32_t> Expected;
};

TEST(TryParseInteger, AcceptsOnlyStrictDecimalsWithinThirtyTwoBits) {
  // Leading blanks, one sign and leading zeros pass; a tab, or a blank after the sign or the
  // digits, does not. Both limits are tried from each side. 4294967296 is 2 to the power of 32 and
  // would turn into 0 if it were merely cut to 32 bits.
  const TIntegerCase Cases[] = {
      {"0", 0},
      {"1023", 1023},
      {" 12", 12},
      {"   8191", 8191},
      {"+5", 5},
      {"-5", -5},
      {"-0", 0},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"12 ", std::nullopt},
      {"1 2", std::nullopt},
      {"- 5", std::nullopt},
      {"+-5", std::nullopt},
      {"\t5", std::nullopt},
      {"5\n", std::nullopt},
      {"1e3", std::nullopt},
      {"0x10", std::nullopt},
      {"1.0", std::nullopt},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"\xef\xbc\x91", std::nullopt}, // a full-width digit one
      {"4294967296", std::nullopt},
      {"   ", std::nullopt},
      {"--5", std::nullopt},
      {"abc", std::nullopt},
      {"12ab", std::nullopt},
      {"12,5", std::nullopt},
      {"$10", std::nullopt},
      {"\xd9\xa1\xd9\xa2", std::nullopt}, // Arabic-Indic digits one and two
      {"\xc2\xb2", std::nullopt},         // superscript two
  };
  for (const TIntegerCase& Case : Cases) {
    SCOPED_TRACE("text \"" + Case.Text + "\"");
    // Comparing optionals keeps a refused text apart from a parsed 0.
    EXPECT_EQ(TryParseInteger(Case.Text), Case.Expected);
  }
}

} // namespace
