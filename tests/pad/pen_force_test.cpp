#include "pen_force.h"
#include "curve_records.h"
#include "curve_response.h"

#include <gtest/gtest.h>

namespace {

TEST(PenForce, ThePressureIsTheForceUnlessItCameThroughTheAppliedCurve) {
  // P1X P1Y P2X P2Y P3X P3Y UPPER LOWER
  const Pen Linear = CurveOf(1023, {0, 0, 511, 511, 1023, 1023, 1023, 0});
  const Pen Soft = CurveOf(2047, {0, 0, 1600, 400, 2047, 2047, 2047, 0});
  // The curve from force 100 to 800; the tip touches at 100, as the driver writes it.
  const Pen Inside = CurveOf(1000, {0, 100, 500, 500, 1000, 800, 100, 92});
  const Pen NoResolution = CurveOf(0, {0, 0, 0, 0, 0, 0, 0, 0});
  const struct {
    const char* Name;
    TPressureArrives Arrives;
    const Pen* Applied;
    double Pressure;
    double Force;
  } Cases[] = {
      {"unchanged", TPressureArrives::Unchanged, &Soft, 0.3, 0.3},
      {"unchanged, held to full", TPressureArrives::Unchanged, nullptr, 1.5, 1.0},
      {"no applied curve", TPressureArrives::ThroughAppliedCurve, nullptr, 0.3, 0.3},
      {"an applied curve without a resolution", TPressureArrives::ThroughAppliedCurve, &NoResolution, 0.3, 0.3},
      {"through a linear curve", TPressureArrives::ThroughAppliedCurve, &Linear, 0.25, 0.25},
      // A soft curve gives much output for little force: the force is less than the pressure.
      {"through a soft curve", TPressureArrives::ThroughAppliedCurve, &Soft, 0.5,
       ForcesFor(Soft, 0.5 * 2047).Low / 2047},
      {"no output: the least force", TPressureArrives::ThroughAppliedCurve, &Inside, 0, 0},
      {"full output: from the upper point", TPressureArrives::ThroughAppliedCurve, &Inside, 1, 0.8},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_NEAR(ForceFraction(Case.Pressure, Case.Arrives, Case.Applied), Case.Force, 1e-9);
  }
  EXPECT_LT(ForceFraction(0.5, TPressureArrives::ThroughAppliedCurve, &Soft), 0.4);
}

} // namespace
