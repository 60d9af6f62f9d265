/*
 * Turns a received pressure into the pen's force, inverting the applied curve where the platform's
 * pressure has already gone through it.
 */
#include "pen_force.h"

#include "curve_response.h"

#include <algorithm>

TPressureArrives DefaultPressureArrives() {
#ifdef _WIN32
  return TPressureArrives::ThroughAppliedCurve;
#else
  return TPressureArrives::Unchanged;
#endif
}

double ForceFraction(double Pressure, TPressureArrives Arrives, const Pen* Applied) {
  const double Held = std::clamp(Pressure, 0.0, 1.0);
  if (Arrives == TPressureArrives::Unchanged || !Applied || Applied->PressureResolution <= 0)
    return Held;
  const double Full = Applied->PressureResolution;
  // The lookup is in the curve's units: with a resolution of 2048, a pressure of 0.5 asks for
  // output 1024.
  return std::clamp(ForcesFor(*Applied, Held * Full).Low / Full, 0.0, 1.0);
}
