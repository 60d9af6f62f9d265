#include "curve_response.h"
#include "curve_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Named(const Pen& Curve) {
  std::string Text = "R" + std::to_string(Curve.PressureResolution) + ":";
  for (const auto Field : CurveFields)
    Text += " " + std::to_string(Curve.*Field);
  return Text;
}

// Rising curves of every kind the window makes: linear, soft and firm presets at
// three resolutions, hand-made curves whose points sit at the corners or that
// start and end inside the range, and curves as the driver writes them.
std::vector<Pen> RisingCurves() {
  std::vector<Pen> Curves;
  for (const std::int32_t R : {1023, 2047, 8191})
    for (const TCurvePreset Preset :
         {TCurvePreset::Softest, TCurvePreset::Soft, TCurvePreset::Linear, TCurvePreset::Firm, TCurvePreset::Firmest}) {
      Curves.push_back(CurveOf(R, Preset, 0, R));
      Curves.push_back(CurveOf(R, Preset, R / 10, R - (R / 8)));
    }
  // P1X P1Y P2X P2Y P3X P3Y UPPER LOWER
  Curves.push_back(CurveOf(1023, {0, 0, 1023, 0, 1023, 1023, 1023, 0}));         // middle at a corner
  Curves.push_back(CurveOf(1023, {0, 0, 0, 1023, 1023, 1023, 1023, 0}));         // the other corner
  Curves.push_back(CurveOf(2047, {300, 400, 900, 1000, 1700, 1600, 1900, 200})); // flat below and above
  for (const Pen& Driver : {DriverCurves::EditedTip(), DriverCurves::DefaultEraser(), DriverCurves::OlderTip()})
    Curves.push_back(Driver);
  return Curves;
}

struct TForceCase {
  const char* Name;
  Pen Curve;
  double Force;
  double Output;
};

// The output comes from the curve alone: the thresholds, however far from the
// curve's ends, change nothing of it.
TEST(CurveResponse, GivesTheOutputOfEachPartOfTheCurve) {
  const Pen Tip = DriverCurves::EditedTip();
  const Pen Flat = CurveOf(2047, {300, 400, 900, 1000, 1700, 1600, 1900, 200});
  const Pen Linear = CurveOf(8191, TCurvePreset::Linear, 0, 8191);
  const Pen Soft = CurveOf(1023, TCurvePreset::Soft, 0, 1023);
  const TForceCase Cases[] = {
      {"no force: the lower point's opacity", Flat, 0, 300},
      {"past the thresholds, below the lower point", Flat, 250, 300},
      {"at the lower point", Flat, 400, 300},
      // Half way along the curve: (P1 + 2 P2 + P3) / 4 on both axes.
      {"half way along the curve", Flat, (400 + 2000 + 1600) / 4.0, (300 + 1800 + 1700) / 4.0},
      {"at the upper point", Flat, 1600, 1700},
      {"at and past the upper threshold: still the upper point's", Flat, 1950, 1700},
      {"at the resolution", Flat, 2047, 1700},
      {"linear gives the force", Linear, 1234.5, 1234.5},
      {"linear at zero", Linear, 0, 0},
      {"soft, half way along", Soft, (0 + 2 * 384 + 1023) / 4.0, (0 + 2 * 638 + 1023) / 4.0},
      {"middle point at the lower right corner", CurveOf(1023, {0, 0, 1023, 0, 1023, 1023, 1023, 0}), 1023 / 4.0,
       1023 * 0.75},
      // The driver's file: thresholds 1 and 17, the curve from force 40 to 1407.
      {"driver's tip: touching, below the curve's start", Tip, 17, 0},
      {"driver's tip: at the curve's start", Tip, 40, 0},
      // Y(T) = 40 (1-T)² + 478 T (1-T) + 1407 T² = 100, X(T) = 46 T (1-T) + 2047 T².
      {"driver's tip: a light press", Tip, 100, 32.913178262},
      {"driver's tip: half way along", Tip, (40 + 478 + 1407) / 4.0, (0 + 46 + 2047) / 4.0},
      {"driver's tip: full from the upper point", Tip, 1407, 2047},
      {"driver's tip: and above it", Tip, 1800, 2047},
  };
  for (const TForceCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_NEAR(Response(Case.Curve, Case.Force), Case.Output, 1e-6);
  }
}

struct TContactCase {
  const char* Name;
  Pen Curve;
  bool Before;
  double Force;
  bool After;
};

// The tip's switch: touch at the upper threshold, let go below the lower one.
TEST(CurveResponse, ContactSwitchesAtTheThresholdsWithHysteresis) {
  const Pen Tip = DriverCurves::EditedTip();                                // 1 / 17
  const Pen Older = DriverCurves::OlderTip();                               // 36 / 40
  const Pen Crossed = CurveOf(2047, {0, 40, 512, 512, 2047, 2047, 17, 30}); // lower above upper
  const TContactCase Cases[] = {
      {"from the air, just below the touch", Tip, false, 16.99, false},
      {"from the air, at the touch", Tip, false, 17, true},
      {"from the air, far above it", Tip, false, 2047, true},
      {"touching, falling between the thresholds", Tip, true, 5, true},
      {"touching, at the lower threshold", Tip, true, 1, true},
      {"touching, just below the lower threshold", Tip, true, 0.99, false},
      {"older tablet: from the air below 40", Older, false, 39.5, false},
      {"older tablet: touching down to 36", Older, true, 36, true},
      {"older tablet: lets go below 36", Older, true, 35.9, false},
      {"crossed thresholds: touching holds down to the upper", Crossed, true, 20, true},
      {"crossed thresholds: and lets go below it", Crossed, true, 16.9, false},
  };
  for (const TContactCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(Touches(Case.Curve, Case.Force, Case.Before), Case.After);
    // Without contact there is no output; with it, the curve's.
    EXPECT_EQ(PenOutput(Case.Curve, Case.Force, Case.After), Case.After ? Response(Case.Curve, Case.Force) : 0.0);
  }
}

TEST(CurveResponse, RisesWithTheForceAndStaysInsideTheResolution) {
  for (const Pen& Curve : RisingCurves()) {
    SCOPED_TRACE(Named(Curve));
    double Last = 0;
    for (int Step = 0; Step <= 4000; ++Step) {
      const double Force = Curve.PressureResolution * Step / 4000.0;
      const double Output = Response(Curve, Force);
      ASSERT_GE(Output, Last) << Force;
      ASSERT_LE(Output, Curve.PressureResolution) << Force;
      Last = Output;
    }
  }
}

TEST(CurveResponse, ForcesForAnOutputOfTheRisingPartIsTheOneForceThatGivesIt) {
  for (const Pen& Curve : RisingCurves()) {
    SCOPED_TRACE(Named(Curve));
    const double Lowest = Curve.P1Y;
    const double Highest = Curve.P3Y;
    int Pinned = 0;
    for (int Step = 1; Step < 200; ++Step) {
      const double Force = Lowest + ((Highest - Lowest) * Step / 200.0);
      const double Output = Response(Curve, Force);
      // Where the curve runs level along the force axis, many forces share one
      // output to the last bit; only the rising places pin one force.
      if (Response(Curve, Force - 1e-6) == Output || Response(Curve, Force + 1e-6) == Output)
        continue;
      ++Pinned;
      const TForceSpan Span = ForcesFor(Curve, Output);
      EXPECT_NEAR(Span.Low, Force, 1e-6 * Curve.PressureResolution) << Force;
      EXPECT_NEAR(Span.High, Force, 1e-6 * Curve.PressureResolution) << Force;
    }
    // A response flat everywhere would pin nothing and pass the loop unseen.
    EXPECT_GT(Pinned, 150);
  }
}

struct TSpanCase {
  const char* Name;
  Pen Curve;
  double Output;
  TForceSpan Forces;
};

TEST(CurveResponse, ForcesForAFlatPartIsItsSpan) {
  const Pen Flat = CurveOf(2047, {300, 400, 900, 1000, 1700, 1600, 1900, 200});
  const Pen Tip = DriverCurves::EditedTip();
  const Pen Ends = CurveOf(1023, TCurvePreset::Linear, 0, 1023);
  const TSpanCase Cases[] = {
      {"the lower point's output: from no force to the point", Flat, 300, {0, 400}},
      {"an output below the curve's lowest: no force", Flat, 150, {0, 0}},
      {"the upper point's output: from the point to the top", Flat, 1700, {1600, 2047}},
      {"an output above the curve's highest: the top", Flat, 1800, {2047, 2047}},
      {"driver's tip: nothing up to the curve's start", Tip, 0, {0, 40}},
      {"driver's tip: full from the upper point", Tip, 2047, {1407, 2047}},
      {"linear from corner to corner: nothing only at zero", Ends, 0, {0, 0}},
      {"linear from corner to corner: full only at the top", Ends, 1023, {1023, 1023}},
  };
  for (const TSpanCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TForceSpan Span = ForcesFor(Case.Curve, Case.Output);
    EXPECT_NEAR(Span.Low, Case.Forces.Low, 1e-9);
    EXPECT_NEAR(Span.High, Case.Forces.High, 1e-9);
  }
}

} // namespace
