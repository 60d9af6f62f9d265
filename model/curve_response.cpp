#include "curve_response.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using Extended = long double;

// B(T) of the quadratic Bezier curve with the end points A and C and the middle B.
Extended Bezier(Extended T, Extended A, Extended B, Extended C) {
  const Extended Rest = 1 - T;
  return (Rest * Rest * A) + (2 * Rest * T * B) + (T * T * C);
}

// The least T in [0, 1] at which Y(T) = A..B..C reaches Level, if any.
std::optional<Extended> FirstReach(Extended A, Extended B, Extended C, Extended Level) {
  if (A >= Level)
    return Extended(0);
  // Y(T) - Level = P T² + Q T + R with R < 0.
  const Extended P = A - (2 * B) + C, Q = 2 * (B - A), R = A - Level;
  std::optional<Extended> Least;
  const auto Take = [&Least](Extended T) {
    if (T >= 0 && T <= 1 && (!Least || T < *Least))
      Least = T;
  };
  if (std::fabs(P) <= 1e-12L * (std::fabs(Q) + std::fabs(R))) {
    if (Q != 0)
      Take(-R / Q);
  } else {
    const Extended Discriminant = (Q * Q) - (4 * P * R);
    if (Discriminant < 0)
      return std::nullopt;
    // The two roots without the cancellation of -Q ± sqrt when they are far apart.
    const Extended Root = std::sqrt(Discriminant);
    const Extended S = -0.5L * (Q + std::copysign(Root, Q));
    if (S != 0) {
      Take(S / P);
      Take(R / S);
    } else {
      Take(0);
    }
  }
  // A root found a hair past 1 or short of the level is the end of the curve.
  if (!Least && C >= Level)
    Least = Extended(1);
  return Least;
}

} // namespace

double Response(const Pen& Curve, double Force) {
  const std::optional<Extended> T = FirstReach(Curve.P1Y, Curve.P2Y, Curve.P3Y, Force);
  if (!T)
    return Curve.P3X;
  return double(Bezier(*T, Curve.P1X, Curve.P2X, Curve.P3X));
}

bool Touches(const Pen& Curve, double Force, bool Touching) {
  if (!Touching)
    return Force >= Curve.UpperThreshold;
  return Force >= std::min(Curve.LowerThreshold, Curve.UpperThreshold);
}

TForceSpan ForcesFor(const Pen& Curve, double Output) {
  // Forces beyond the resolution do not come from a pen.
  const double Top = std::max(Curve.PressureResolution, 0);
  // Bisection on the response, which rises with the force: the least force that
  // gives at least Output, and the greatest that gives at most Output. Enough
  // halvings to pin a force of any 32-bit resolution to the last bit of a double.
  constexpr int Halvings = 80;
  const auto Least = [&](auto Reaches) {
    double Below = 0, Above = Top;
    if (Reaches(Below))
      return Below;
    if (!Reaches(Above))
      return Above;
    for (int I = 0; I < Halvings && Above - Below > 0; ++I) {
      const double Middle = Below + ((Above - Below) / 2);
      if (Middle <= Below || Middle >= Above)
        break;
      (Reaches(Middle) ? Above : Below) = Middle;
    }
    return Above;
  };
  TForceSpan Span;
  Span.Low = Least([&](double Force) { return Response(Curve, Force) >= Output; });
  // The flat run from Low: the least force past it that gives more than Output.
  const double Past = Least([&](double Force) { return Force > Span.Low && Response(Curve, Force) > Output; });
  Span.High = Response(Curve, Span.Low) > Output ? Span.Low : Past;
  return Span;
}
