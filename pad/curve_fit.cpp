#include "curve_fit.h"

#include "curve_response.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

double Percentile(std::vector<float> Values, double P) {
  if (Values.empty())
    return 0;
  std::sort(Values.begin(), Values.end());
  const double At = std::clamp(P, 0.0, 1.0) * double(Values.size() - 1);
  const auto Below = static_cast<std::size_t>(std::floor(At));
  const std::size_t Above = std::min(Below + 1, Values.size() - 1);
  return Values[Below] + ((At - double(Below)) * (Values[Above] - Values[Below]));
}

TCurveFit FitCurve(const TFitForces& Forces, const Pen& Current) {
  TCurveFit Fit;
  Fit.Curve = Current;
  const std::int32_t Full = Current.PressureResolution;
  if (Full < 4) {
    Fit.Problem = QCoreApplication::translate("CurveFit", "This curve has no valid pressure resolution.").toStdString();
    return Fit;
  }
  for (const TFitRound Round : FitRounds) {
    if (Forces.Of(Round).empty()) {
      Fit.Problem = QCoreApplication::translate("CurveFit", "Every round needs at least one stroke.").toStdString();
      return Fit;
    }
  }
  const double LowEnd = Percentile(Forces.Of(TFitRound::Light), FitLowPercentile);
  const double HighEnd = Percentile(Forces.Of(TFitRound::Hard), FitHighPercentile);
  const double Median = Percentile(Forces.Of(TFitRound::Normal), 0.5);

  if (HighEnd <= LowEnd) {
    Fit.Problem = QCoreApplication::translate(
                      "CurveFit", "The hard strokes were no harder than the light ones: try the rounds again.")
                      .toStdString();
    return Fit;
  }
  // Whole units at or below a fraction: the touch stays below the light round's
  // low end, and the hard round's high end reaches full output.
  const auto Units = [Full](double Fraction) { return std::int32_t(std::floor(Fraction * Full)); };
  const std::int32_t Touch = std::clamp(Units(LowEnd - FitTouchMargin), 1, Full - 2);
  const std::int32_t Release = std::max(Touch - ((Full + 1) / 128), 0);
  const std::int32_t FullFrom = std::clamp(Units(HighEnd), Touch + 2, Full);
  // Half of full output where the normal round's median force is: the curve's
  // half-way point, B(1/2) = (P1 + 2 P2 + P3) / 4, put there. The middle point
  // stays between the ends so that the curve keeps rising.
  const std::int32_t Middle = std::clamp(std::int32_t(std::lround(Median * Full)), Touch + 1, FullFrom - 1);
  Pen& Curve = Fit.Curve;
  Curve.P1X = 0;
  Curve.P1Y = Touch;
  Curve.P3X = Full;
  Curve.P3Y = FullFrom;
  Curve.P2X = Full / 2;
  Curve.P2Y = std::clamp((2 * Middle) - ((Touch + FullFrom) / 2), Touch, FullFrom);
  Curve.UpperThreshold = Touch;
  Curve.LowerThreshold = Release;
  Fit.Ok = true;
  return Fit;
}

std::vector<std::array<int, 3>> ForceHistogram(const TFitForces& Forces, int Slices) {
  std::vector<std::array<int, 3>> Bins(std::size_t(std::max(Slices, 1)), {0, 0, 0});
  for (std::size_t Round = 0; Round < Forces.Rounds.size(); ++Round)
    for (const float Force : Forces.Rounds[Round]) {
      const auto Slice =
          std::size_t(std::clamp(int(std::floor(double(Force) * double(Bins.size()))), 0, int(Bins.size()) - 1));
      ++Bins[Slice][Round];
    }
  return Bins;
}
