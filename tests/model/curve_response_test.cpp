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
// three resolutions, thresholds at the ends and inside, and hand-made curves
// whose points sit at the corners or whose thresholds leave flat parts.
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
  Curves.push_back(CurveOf(8191, {0, 0, 4095, 4095, 8191, 8191, 8191, 8191}));   // thresholds both at the top
  return Curves;
}

struct TForceCase {
  const char* Name;
  Pen Curve;
  double Force;
  double Output;
};

TEST(CurveResponse, GivesTheOutputOfEachPartOfTheCurve) {
  const Pen Flat = CurveOf(2047, {300, 400, 900, 1000, 1700, 1600, 1900, 200});
  const Pen Linear = CurveOf(8191, TCurvePreset::Linear, 0, 8191);
  const Pen Soft = CurveOf(1023, TCurvePreset::Soft, 0, 1023);
  const TForceCase Cases[] = {
      {"below the lower threshold", Flat, 199.99, 0},
      {"at the lower threshold, below the lower point", Flat, 200, 300},
      {"at the lower point", Flat, 400, 300},
      // Half way along the curve: (P1 + 2 P2 + P3) / 4 on both axes.
      {"half way along the curve", Flat, (400 + 2000 + 1600) / 4.0, (300 + 1800 + 1700) / 4.0},
      {"at the upper point", Flat, 1600, 1700},
      {"above the upper point, below the upper threshold", Flat, 1899.5, 1700},
      {"at the upper threshold", Flat, 1900, 2047},
      {"at the resolution", Flat, 2047, 2047},
      {"linear gives the force", Linear, 1234.5, 1234.5},
      {"linear at zero", Linear, 0, 0},
      {"soft, half way along", Soft, (0 + 2 * 384 + 1023) / 4.0, (0 + 2 * 638 + 1023) / 4.0},
      {"middle point at the lower right corner", CurveOf(1023, {0, 0, 1023, 0, 1023, 1023, 1023, 0}), 1023 / 4.0,
       1023 * 0.75},
  };
  for (const TForceCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_NEAR(Response(Case.Curve, Case.Force), Case.Output, 1e-9);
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
    const double Lowest = std::max(Curve.LowerThreshold, Curve.P1Y);
    const double Highest = std::min(Curve.UpperThreshold, Curve.P3Y);
    // Thresholds both at the top leave no rising part; the flat parts have their own test.
    if (Highest <= Lowest)
      continue;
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
  const Pen Ends = CurveOf(1023, TCurvePreset::Linear, 0, 1023);
  const TSpanCase Cases[] = {
      {"no output: at or below the lower threshold", Flat, 0, {0, 200}},
      {"the lower point's output: from the threshold to the point", Flat, 300, {200, 400}},
      {"an output jumped over at the lower threshold", Flat, 150, {200, 200}},
      {"the upper point's output: from the point to the threshold", Flat, 1700, {1600, 1900}},
      {"an output jumped over at the upper threshold", Flat, 1800, {1900, 1900}},
      {"full output: at or above the upper threshold", Flat, 2047, {1900, 2047}},
      {"an output above full: the top", Flat, 5000, {2047, 2047}},
      {"thresholds at the ends: nothing only at zero", Ends, 0, {0, 0}},
      {"thresholds at the ends: full only at the top", Ends, 1023, {1023, 1023}},
  };
  for (const TSpanCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TForceSpan Span = ForcesFor(Case.Curve, Case.Output);
    EXPECT_NEAR(Span.Low, Case.Forces.Low, 1e-9);
    EXPECT_NEAR(Span.High, Case.Forces.High, 1e-9);
  }
}

} // namespace
