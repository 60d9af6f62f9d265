// Typed curve values: the clamping to the curve's resolution, storing eight
// texts up to the first one that is not a whole number, and no store at all
// into a curve without a positive resolution.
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
    TStoredTexts Outcome;
    std::array<std::int32_t, 8> Stored; // in the order of CurveFields
  };
  const TStoredTexts AllStored;
  const auto StopsAt = [](std::size_t At) { return TStoredTexts{TStoreOutcome::NotANumber, At}; };
  const std::vector<TCase> Cases = {
      {"all valid, clamped",
       {"-5", "+12", " 40", "5000", "1023", "0", "900", "30"},
       AllStored,
       {0, 12, 40, 1023, 1023, 0, 900, 30}},
      {"letters in P2Y", {"10", "20", "30", "abc", "50", "60", "70", "80"}, StopsAt(3), {10, 20, 30, 4, 5, 6, 7, 8}},
      {"the first empty", {"", "20", "30", "40", "50", "60", "70", "80"}, StopsAt(0), {1, 2, 3, 4, 5, 6, 7, 8}},
      {"a fraction last",
       {"10", "20", "30", "40", "50", "60", "70", "1.5"},
       StopsAt(7),
       {10, 20, 30, 40, 50, 60, 70, 8}},
      {"beyond 32 bits",
       {"10", "2147483648", "30", "40", "50", "60", "70", "80"},
       StopsAt(1),
       {10, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Pen Record = Original;
    EXPECT_EQ(StoreCurveTexts(Case.Texts, Record), Case.Outcome);
    for (std::size_t I = 0; I < CurveFields.size(); ++I)
      EXPECT_EQ(Record.*CurveFields[I], Case.Stored[I]) << "field " << I;
    EXPECT_EQ(Record.ButtonName, "Tip");
    EXPECT_EQ(Record.PressureResolution, 1023);
    EXPECT_EQ(Record.ApplicationId, 3);
    EXPECT_EQ(Record.TabletIndex, 1);
  }
}

// One text in each of the eight places in turn, the others valid: a whole
// number is clamped and everything is stored; any other text stops the store
// at its place, the fields before it stored and it and those after it kept.
TEST(CurveValuesTest, AnyPlaceClampsOrStopsTheStore) {
  const Pen Original{"Eraser", 1023, 10, 20, 300, 400, 1000, 1010, 900, 30, 0, 0};
  const struct {
    const char* Text;
    std::optional<std::int32_t> Stored; // nothing: not a whole number
  } Texts[] = {{"5000", 1023}, {"-5", 0}, {"abc", std::nullopt}, {"", std::nullopt}};
  for (const auto& [Text, Stored] : Texts) {
    for (std::size_t At = 0; At < CurveFields.size(); ++At) {
      SCOPED_TRACE("\"" + std::string(Text) + "\" at " + std::to_string(At));
      std::array<std::string, 8> Typed;
      for (std::size_t I = 0; I < Typed.size(); ++I)
        Typed[I] = std::to_string(100 + I);
      Typed[At] = Text;
      Pen Record = Original;
      const TStoredTexts Expected = Stored ? TStoredTexts{} : TStoredTexts{TStoreOutcome::NotANumber, At};
      EXPECT_EQ(StoreCurveTexts(Typed, Record), Expected);
      for (std::size_t I = 0; I < CurveFields.size(); ++I) {
        const std::int32_t Value = Record.*CurveFields[I];
        const auto TypedValue = static_cast<std::int32_t>(100 + I);
        if (I < At)
          EXPECT_EQ(Value, TypedValue) << "field " << I;
        else if (I == At)
          EXPECT_EQ(Value, Stored ? *Stored : Original.*CurveFields[I]) << "field " << I;
        else
          EXPECT_EQ(Value, Stored ? TypedValue : Original.*CurveFields[I]) << "field " << I;
      }
    }
  }
}

// A resolution of 0 or below leaves no range to clamp into: valid texts or
// not, the record keeps every value (a clamp to -5 would store -5 everywhere).
TEST(CurveValuesTest, ACurveWithoutAPositiveResolutionTakesNoValue) {
  const std::array<std::string, 8> Valid = {"10", "20", "30", "40", "50", "60", "70", "80"};
  const std::array<std::string, 8> Letters = {"abc", "20", "30", "40", "50", "60", "70", "80"};
  for (const std::int32_t Resolution : {-5, 0, std::numeric_limits<std::int32_t>::min()}) {
    for (const auto& Texts : {Valid, Letters}) {
      SCOPED_TRACE("resolution " + std::to_string(Resolution) + ", first text \"" + Texts[0] + "\"");
      const Pen Original{"Tip", Resolution, 1, 2, 3, 4, 5, 6, 7, 8, 3, 1};
      Pen Record = Original;
      EXPECT_EQ(StoreCurveTexts(Texts, Record), TStoredTexts{TStoreOutcome::NoResolution});
      EXPECT_EQ(Record, Original);
    }
  }
  Pen Smallest{"Tip", 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0};
  EXPECT_EQ(StoreCurveTexts(Valid, Smallest), TStoredTexts{});
  for (std::int32_t Pen::*Field : CurveFields)
    EXPECT_EQ(Smallest.*Field, 1);
}

} // namespace
