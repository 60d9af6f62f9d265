// Typed curve values: the clamping to the curve's resolution, and storing
// eight texts up to the first one that is not a whole number.
#include "curve_values.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <vector>

namespace {

TEST(CurveValuesTest, ClampsToZeroAndTheResolution) {
  struct TCase {
    std::int32_t Value, Resolution, Expected;
  };
  for (const TCase& Case : std::vector<TCase>{{-5, 1023, 0},
                                              {std::numeric_limits<std::int32_t>::min(), 1023, 0},
                                              {0, 1023, 0},
                                              {512, 1023, 512},
                                              {1023, 1023, 1023},
                                              {1024, 1023, 1023},
                                              {std::numeric_limits<std::int32_t>::max(), 8191, 8191},
                                              {7, 0, 0}}) {
    SCOPED_TRACE(std::to_string(Case.Value) + " at " + std::to_string(Case.Resolution));
    EXPECT_EQ(ClampCurveValue(Case.Value, Case.Resolution), Case.Expected);
  }
}

TEST(CurveValuesTest, StoresUpToTheFirstTextThatIsNoWholeNumber) {
  const Pen Original{"Tip", 1023, 1, 2, 3, 4, 5, 6, 7, 8, 3, 1};
  struct TCase {
    const char* Name;
    std::array<std::string, 8> Texts;
    std::optional<std::size_t> Refused;
    std::array<std::int32_t, 8> Stored; // in the order of CurveFields
  };
  const std::vector<TCase> Cases = {
      {"all valid, clamped",
       {"-5", "+12", " 40", "5000", "1023", "0", "900", "30"},
       std::nullopt,
       {0, 12, 40, 1023, 1023, 0, 900, 30}},
      {"letters in P2Y", {"10", "20", "30", "abc", "50", "60", "70", "80"}, 3, {10, 20, 30, 4, 5, 6, 7, 8}},
      {"the first empty", {"", "20", "30", "40", "50", "60", "70", "80"}, 0, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"a fraction last", {"10", "20", "30", "40", "50", "60", "70", "1.5"}, 7, {10, 20, 30, 40, 50, 60, 70, 8}},
      {"beyond 32 bits", {"10", "2147483648", "30", "40", "50", "60", "70", "80"}, 1, {10, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Pen Record = Original;
    EXPECT_EQ(StoreCurveTexts(Case.Texts, Record), Case.Refused);
    for (std::size_t I = 0; I < CurveFields.size(); ++I)
      EXPECT_EQ(Record.*CurveFields[I], Case.Stored[I]) << "field " << I;
    EXPECT_EQ(Record.ButtonName, "Tip");
    EXPECT_EQ(Record.PressureResolution, 1023);
    EXPECT_EQ(Record.ApplicationId, 3);
    EXPECT_EQ(Record.TabletIndex, 1);
  }
}

} // namespace
