#include "curve_presets.h"

#include <gtest/gtest.h>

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
      const TPresetPoints Points = CurvePresetPoints(CurvePresets[I], Case.Resolution);
      EXPECT_EQ(TMiddle(Points.P2X, Points.P2Y), Case.Middles[I]);
    }
  }
}

TEST(CurvePresets, KeepTheCurveRisingAndSymmetricAboutLinear) {
  const struct {
    std::int32_t Resolution;
    std::int32_t Step;
  } Cases[] = {{0, 0},        {1, 0},       {2, 0},         {7, 0},           {8, 1},
               {9, 1},        {1023, 127},  {2047, 255},    {8191, 1023},     {65535, 8191},
               {std::numeric_limits<std::int32_t>::max(), 268435455}};
  for (const auto& Case : Cases) {
    const std::int32_t R = Case.Resolution;
    const std::int32_t Half = R / 2;
    EXPECT_EQ(CurvePresetStep(R), Case.Step) << R;
    for (std::size_t I = 0; I < CurvePresets.size(); ++I) {
      SCOPED_TRACE(std::to_string(R) + " " + std::string(CurvePresetName(CurvePresets[I])));
      const TPresetPoints Points = CurvePresetPoints(CurvePresets[I], R);
      EXPECT_EQ(TMiddle(Points.P1X, Points.P1Y), TMiddle(0, 0));
      EXPECT_EQ(TMiddle(Points.P3X, Points.P3Y), TMiddle(R, R));
      // One step per level away from (h, h), softer towards more opacity.
      const std::int32_t Level = 3 - static_cast<std::int32_t>(I);
      EXPECT_EQ(TMiddle(Points.P2X, Points.P2Y), TMiddle(Half + Level * Case.Step, Half - Level * Case.Step));
      const TPresetPoints Mirror = CurvePresetPoints(CurvePresets[CurvePresets.size() - 1 - I], R);
      EXPECT_EQ(TMiddle(Points.P2X, Points.P2Y), TMiddle(Mirror.P2Y, Mirror.P2X));
      // Both stretches of the curve rise; strictly wherever there is room to move.
      EXPECT_LE(0, Points.P2X);
      EXPECT_LE(0, Points.P2Y);
      EXPECT_LE(Points.P2X, R);
      EXPECT_LE(Points.P2Y, R);
      if (Case.Step > 0) {
        EXPECT_LT(0, Points.P2Y);
        EXPECT_LT(0, Points.P2X);
        EXPECT_LT(Points.P2X, R);
        EXPECT_LT(Points.P2Y, R);
      }
    }
  }
}

TEST(CurvePresets, SetOnlyTheControlPointsOfARecord) {
  Pen Record;
  Record.ButtonName = "Tip";
  Record.PressureResolution = 1023;
  Record.P1X = 5;
  Record.P1Y = 6;
  Record.P2X = 7;
  Record.P2Y = 8;
  Record.P3X = 9;
  Record.P3Y = 10;
  Record.UpperThreshold = 900;
  Record.LowerThreshold = 40;
  Record.ApplicationId = 2;
  Record.TabletIndex = 1;

  Pen Expected = Record;
  Expected.P1X = 0;
  Expected.P1Y = 0;
  Expected.P2X = 638;
  Expected.P2Y = 384;
  Expected.P3X = 1023;
  Expected.P3Y = 1023;
  EXPECT_TRUE(ApplyCurvePreset(TCurvePreset::Soft, Record));
  EXPECT_EQ(Record, Expected);

  Pen Negative = Expected;
  Negative.PressureResolution = -1;
  const Pen Before = Negative;
  EXPECT_FALSE(ApplyCurvePreset(TCurvePreset::Firmest, Negative));
  EXPECT_EQ(Negative, Before);
}

} // namespace
