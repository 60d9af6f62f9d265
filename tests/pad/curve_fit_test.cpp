#include "curve_fit.h"
#include "curve_response.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Count forces spread evenly from From to To.
std::vector<float> Even(double From, double To, int Count = 201) {
  std::vector<float> Forces;
  Forces.reserve(std::size_t(Count));
  for (int I = 0; I < Count; ++I)
    Forces.push_back(float(From + ((To - From) * I / (Count - 1))));
  return Forces;
}

// The driver's default curve of a resolution, as its files hold it: touch a
// 128th of the range above letting go, the curve starting at the touch.
Pen CurveOf(std::int32_t Resolution) {
  Pen Curve;
  Curve.ButtonName = "Tip";
  Curve.PressureResolution = Resolution;
  Curve.LowerThreshold = 1;
  Curve.UpperThreshold = Curve.P1Y = 1 + ((Resolution + 1) / 128);
  Curve.P2X = Curve.P2Y = (Resolution + 1) / 2;
  Curve.P3X = Curve.P3Y = Resolution;
  Curve.ApplicationId = 7;
  return Curve;
}

TEST(CurveFit, PercentilesInterpolateBetweenTheSortedForces) {
  EXPECT_DOUBLE_EQ(Percentile({}, 0.5), 0);
  EXPECT_DOUBLE_EQ(Percentile({0.3f}, 0.95), 0.3f);
  EXPECT_NEAR(Percentile({0.4f, 0.0f, 0.2f}, 0.5), 0.2, 1e-7);
  EXPECT_NEAR(Percentile({0.4f, 0.0f, 0.2f, 0.6f}, 0.5), 0.3, 1e-7);
  EXPECT_NEAR(Percentile(Even(0, 1), 0.05), 0.05, 1e-6);
}

TEST(CurveFit, ThresholdsFollowTheLightAndHardRoundsAndTheMedianGivesHalf) {
  const struct {
    const char* Name;
    std::int32_t Resolution;
    double LightFrom, LightTo, NormalFrom, NormalTo, HardFrom, HardTo;
  } Cases[] = {
      {"a light hand", 1023, 0.02, 0.10, 0.15, 0.25, 0.40, 0.60},
      {"a middling hand", 2047, 0.10, 0.20, 0.35, 0.45, 0.70, 0.90},
      {"a heavy hand", 8191, 0.25, 0.35, 0.60, 0.70, 0.85, 1.00},
      {"a median near the hard round", 8191, 0.05, 0.10, 0.70, 0.75, 0.70, 0.80},
      {"a feather touch: the touch stays at 1", 2047, 0.0, 0.05, 0.20, 0.30, 0.60, 0.80},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TFitForces Forces;
    Forces.Of(TFitRound::Light) = Even(Case.LightFrom, Case.LightTo);
    Forces.Of(TFitRound::Normal) = Even(Case.NormalFrom, Case.NormalTo);
    Forces.Of(TFitRound::Hard) = Even(Case.HardFrom, Case.HardTo);
    const Pen Current = CurveOf(Case.Resolution);
    const TCurveFit Fit = FitCurve(Forces, Current);
    ASSERT_TRUE(Fit.Ok) << Fit.Problem;
    const Pen& Curve = Fit.Curve;
    const double Full = Case.Resolution;

    const double LowEnd = (Case.LightFrom + (0.05 * (Case.LightTo - Case.LightFrom))) * Full;
    const double HighEnd = (Case.HardFrom + (0.95 * (Case.HardTo - Case.HardFrom))) * Full;
    // The tip touches just below the light round's low end, never above it, and
    // lets go a 128th of the range below, as the driver keeps the pair.
    EXPECT_NEAR(Curve.UpperThreshold, std::max(1.0, LowEnd - (FitTouchMargin * Full)), 1.0);
    EXPECT_LE(Curve.UpperThreshold, LowEnd);
    EXPECT_EQ(Curve.LowerThreshold, std::max(Curve.UpperThreshold - ((Case.Resolution + 1) / 128), 0));
    EXPECT_TRUE(Touches(Curve, LowEnd));
    // The curve starts where the tip touches, and the hard press is full output.
    EXPECT_EQ(Curve.P1X, 0);
    EXPECT_EQ(Curve.P1Y, Curve.UpperThreshold);
    EXPECT_EQ(Curve.P3X, Case.Resolution);
    EXPECT_NEAR(Curve.P3Y, HighEnd, 1.0);
    EXPECT_EQ(Response(Curve, HighEnd), Full);

    // Half of full output at the normal round's median, as near as a rising curve
    // can give it: its half-way point lies between (3 P1 + P3) / 4 and (P1 + 3 P3) / 4.
    const double Median = (Case.NormalFrom + Case.NormalTo) / 2 * Full;
    const double L = Curve.P1Y, U = Curve.P3Y;
    const double Reachable = std::clamp(Median, ((3 * L) + U) / 4, (L + (3 * U)) / 4);
    EXPECT_NEAR(Response(Curve, Reachable), Full / 2, Full * 0.01);

    // Rising everywhere, and only the eight curve values changed.
    double Last = 0;
    for (int Step = 0; Step <= 1000; ++Step) {
      const double Output = Response(Curve, Full * Step / 1000);
      ASSERT_GE(Output, Last) << Step;
      Last = Output;
    }
    EXPECT_EQ(Curve.PressureResolution, Current.PressureResolution);
    EXPECT_EQ(Curve.ButtonName, Current.ButtonName);
    EXPECT_EQ(Curve.ApplicationId, Current.ApplicationId);
  }
}

TEST(CurveFit, SaysWhyWhenTheRoundsGiveNoCurve) {
  TFitForces Good;
  Good.Of(TFitRound::Light) = Even(0.1, 0.2);
  Good.Of(TFitRound::Normal) = Even(0.3, 0.5);
  Good.Of(TFitRound::Hard) = Even(0.7, 0.9);
  TFitForces NoHard = Good;
  NoHard.Of(TFitRound::Hard).clear();
  TFitForces Reversed = Good;
  Reversed.Of(TFitRound::Hard) = Even(0.02, 0.05);
  const struct {
    const char* Name;
    TFitForces Forces;
    Pen Current;
    std::string Problem;
  } Cases[] = {
      {"a round without strokes", NoHard, CurveOf(1023), "Every round needs at least one stroke."},
      {"hard below light", Reversed, CurveOf(1023),
       "The hard strokes were no harder than the light ones: try the rounds again."},
      {"no resolution", Good, CurveOf(0), "This curve has no valid pressure resolution."},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TCurveFit Fit = FitCurve(Case.Forces, Case.Current);
    EXPECT_FALSE(Fit.Ok);
    EXPECT_EQ(Fit.Problem, Case.Problem);
    EXPECT_EQ(Fit.Curve, Case.Current);
  }
}

TEST(CurveFit, TheHistogramCountsEachRoundsForcesBySlice) {
  TFitForces Forces;
  Forces.Of(TFitRound::Light) = {0.0f, 0.05f, 0.24f};
  Forces.Of(TFitRound::Normal) = {0.25f, 0.5f};
  Forces.Of(TFitRound::Hard) = {0.99f, 1.0f, 1.2f};
  const std::vector<std::array<int, 3>> Expected = {{3, 0, 0}, {0, 1, 0}, {0, 1, 0}, {0, 0, 3}};
  EXPECT_EQ(ForceHistogram(Forces, 4), Expected);
}

} // namespace
