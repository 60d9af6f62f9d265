// Where the test pad's force comes from: the pressure a program receives from
// the tablet, turned back into the pen's force.
#pragma once

#include "tt_typedef.h"

enum class TPressureArrives {
  // On Windows the driver hands every program the pressure after its own
  // applied curve for that program: the force is that curve's inverse.
  ThroughAppliedCurve,
  // Elsewhere the pressure is the force itself.
  Unchanged,
};

// What a new test pad assumes on this system.
TPressureArrives DefaultPressureArrives();

// The pen's force as a fraction of full (0..1) for a Pressure of 0..1. Through
// the applied curve, the least force that gives that output of Applied (an
// output its flat parts give is reached from the start of the flat part);
// without an applied curve, or with one without a valid resolution, the
// pressure is taken as it is.
double ForceFraction(double Pressure, TPressureArrives Arrives, const Pen* Applied);
