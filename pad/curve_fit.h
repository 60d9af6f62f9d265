// A curve fitted to the user's own hand: from the forces of three short rounds
// of strokes (the lightest touch that should still register, normal drawing,
// the hardest comfortable press), thresholds and a middle point that fit them.
#pragma once

#include "tt_typedef.h"

#include <array>
#include <string>
#include <vector>

enum class TFitRound { Light, Normal, Hard };
inline constexpr std::array<TFitRound, 3> FitRounds = {TFitRound::Light, TFitRound::Normal, TFitRound::Hard};

// Every force of each round's strokes, as fractions of full force (0..1).
struct TFitForces {
  std::array<std::vector<float>, 3> Rounds; // by TFitRound

  std::vector<float>& Of(TFitRound Round) { return Rounds[static_cast<std::size_t>(Round)]; }
  const std::vector<float>& Of(TFitRound Round) const { return Rounds[static_cast<std::size_t>(Round)]; }
};

// How the proposal reads the rounds (fractions of full force).
inline constexpr double FitLowPercentile = 0.05;  // the light round's low end
inline constexpr double FitHighPercentile = 0.95; // the hard round's high end
inline constexpr double FitTouchMargin = 0.02;    // taken off the low end, so the lightest touch registers

struct TCurveFit {
  bool Ok = false;
  std::string Problem; // why there is no proposal, for the user in the current language
  Pen Curve;           // the proposal: Current with its eight curve values replaced
};

// The proposal for Current (its resolution, name, application and tablet kept),
// in values a driver file holds: the touch (upper) threshold just below the
// light round's low end (its low percentile less a margin, whole units rounded
// down, at least 1), the lower threshold a 128th of the range below it (not
// below 0), as the driver keeps them; the lower point at (0, touch threshold),
// where the threshold lock would put it, the upper point at (full, the hard
// round's high end), so that the hard press gives full output, and the middle
// point such that the normal round's median force gives half of full output,
// as far as a rising curve allows.
TCurveFit FitCurve(const TFitForces& Forces, const Pen& Current);

// The P-th percentile (0..1) of Values, by linear interpolation between the
// sorted values; 0 for none.
double Percentile(std::vector<float> Values, double P);

// The forces of the three rounds counted in Slices equal slices of 0..1, the
// first slice at 0: [slice][round].
std::vector<std::array<int, 3>> ForceHistogram(const TFitForces& Forces, int Slices);
