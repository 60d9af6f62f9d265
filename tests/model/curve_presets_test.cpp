/*
 * Checks the built-in pressure curve presets: their order and names, the middle control point each
 * gives at a resolution, and what applying one does to a pen record. The tests walk CurvePresets
 * by position, so the expected tables and the level arithmetic rest on its order, softest first.
 * CurvePresetPoints returns six numbers as x, y pairs, P1 to P3, and ApplyCurvePreset is expected
 * to put such numbers into a record.
 */
#include "curve_presets.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <utility>

namespace {

using TMiddle = std::pair<std::int32_t, std::int32_t>;

TEST(CurvePresets, AreNamedFromSoftestToFirmest) {
  std::string Names;
  for (const TCurvePreset Preset : CurvePresets)
    Names += std::string(CurvePresetName(Preset)) + " ";
  EXPECT_EQ(Names, "Softest Softer Soft Linear Firm Firmer Firmest ");
}

// The middle points the README lists.
TEST(CurvePresets, GiveTheDocumentedMiddlePoints) {
  const struct {
    std::int32_t Resolution;
    std::array<TMiddle, 7> Middles; // Softest first
  } Cases[] = {
      {1023, {{{892, 130}, {765, 257}, {638, 384}, {511, 511}, {384, 638}, {257, 765}, {130, 892}}}},
      {8191, {{{7164, 1026}, {6141, 2049}, {5118, 3072}, {4095, 4095}, {3072, 5118}, {2049, 6141}, {1026, 7164}}}},
  };
  for (const auto& Case : Cases) {
    for (std::size_t I = 0; I < CurvePresets.size(); ++I) {
      SCOPED_TRACE(std::to_string(Case.Resolution) + " " + std::string(CurvePresetName(CurvePresets[I])));
      const auto Points = CurvePresetPoints(CurvePresets[I], Case.Resolution);
      // Elements 2 and 3 are P2X and P2Y. Softest at 1023 lies three steps of 127 from the middle
      // 511: 511 + 381 = 892 and 511 - 381 = 130.
      EXPECT_EQ(TMiddle(Points[2], Points[3]), Case.Middles[I]);
    }
  }
}

TEST(CurvePresets, KeepTheCurveRisingAndSymmetricAboutLinear) {
  const struct {
    std::int32_t Resolution;
    std::int32_t Step;
  } Cases[] = {{0, 0},
               {1, 0},
               {2, 0},
               {7, 0},
               {8, 1},
               {9, 1},
               {1023, 127},
               {2047, 255},
               {8191, 1023},
               {65535, 8191},
               {std::numeric_limits<std::int32_t>::max(), 268435455}};
  for (const auto& Case : Cases) {
    const std::int32_t R = Case.Resolution;
    const std::int32_t Half = R / 2;
    // The step is an eighth of the resolution rounded down: 1023 / 8 gives 127. Below 8 it is 0,
    // so the seven presets share one middle point.
    EXPECT_EQ(CurvePresetStep(R), Case.Step) << R;
    for (std::size_t I = 0; I < CurvePresets.size(); ++I) {
      SCOPED_TRACE(std::to_string(R) + " " + std::string(CurvePresetName(CurvePresets[I])));
      const auto [P1X, P1Y, P2X, P2Y, P3X, P3Y] = CurvePresetPoints(CurvePresets[I], R);
      EXPECT_EQ(TMiddle(P1X, P1Y), TMiddle(0, 0));
      EXPECT_EQ(TMiddle(P3X, P3Y), TMiddle(R, R));
      // One step per level away from (h, h), softer towards more opacity.
      const std::int32_t Level = 3 - static_cast<std::int32_t>(I);
      // At the largest resolution the sum is 1073741823 + 3 * 268435455 = 1879048188, which still
      // fits in 32 bits.
      EXPECT_EQ(TMiddle(P2X, P2Y), TMiddle(Half + Level * Case.Step, Half - Level * Case.Step));
      const auto Mirror = CurvePresetPoints(CurvePresets[CurvePresets.size() - 1 - I], R);
      // Swapping x and y reflects a point across the diagonal, so a preset must mirror the one
      // equally far from Linear on the other side.
      EXPECT_EQ(TMiddle(P2X, P2Y), TMiddle(Mirror[3], Mirror[2]));
      // Both stretches of the curve rise; strictly wherever there is room to move.
      EXPECT_LE(0, P2X);
      EXPECT_LE(0, P2Y);
      EXPECT_LE(P2X, R);
      EXPECT_LE(P2Y, R);
      // At 8, the smallest resolution with a step, the middle 4 and step 1 keep the coordinates
      // between 1 and 7.
      if (Case.Step > 0) {
        EXPECT_LT(0, P2Y);
        EXPECT_LT(0, P2X);
        EXPECT_LT(P2X, R);
        EXPECT_LT(P2Y, R);
      }
    }
  }
}

TEST(CurvePresets, SetOnlyTheControlPointsOfARecord) {
  Pen Record{.ButtonName = "Tip",
             .PressureResolution = 1023,
             .P1X = 5,
             .P1Y = 6,
             .P2X = 7,
             .P2Y = 8,
             .P3X = 9,
             .P3Y = 10,
             .UpperThreshold = 900,
             .LowerThreshold = 40,
             .ApplicationId = 2,
             .TabletIndex = 1};
  const Pen Expected{.ButtonName = "Tip",
                     .PressureResolution = 1023,
                     .P1X = 0,
                     .P1Y = 0,
                     .P2X = 638,
                     .P2Y = 384,
                     .P3X = 1023,
                     .P3Y = 1023,
                     .UpperThreshold = 900,
                     .LowerThreshold = 40,
                     .ApplicationId = 2,
                     .TabletIndex = 1};
  EXPECT_TRUE(ApplyCurvePreset(TCurvePreset::Soft, Record));
  EXPECT_EQ(Record, Expected);

  Pen Negative = Expected;
  Negative.PressureResolution = -1;
  const Pen Before = Negative;
  EXPECT_FALSE(ApplyCurvePreset(TCurvePreset::Firmest, Negative));
  EXPECT_EQ(Negative, Before);
  // Dividing -8 by 8 would give a step of -1, so the zeros show that a negative resolution is
  // handled apart from the formula.
  EXPECT_EQ(CurvePresetPoints(TCurvePreset::Firmest, -8), (std::array<std::int32_t, 6>{0, 0, 0, 0, 0, 0}));
}

} // namespace
