// A curve's response: the output (the graph's opacity) it gives a force, read
// the way the graph draws the curve, and back from an output to the forces
// that give it; and the tip's contact, which the thresholds switch. Quillmere's
// own reading of a curve, used by the test pad, the graph's live marker, the
// fit to the user's strokes and the command line.
//
// The reading rests on what the driver writes into its own files: both
// thresholds sit near the force where the curve starts, always a 128th of the
// range apart (17 and 1 of 2047 under a curve from 40, 40 and 36 of 511), the
// pair the graph's threshold lock keeps when the lower point is dragged. They
// are the tip's switch with a little hysteresis, not the curve's ends.
#pragma once

#include "tt_typedef.h"

// Forces and outputs are in the curve's units (0..PressureResolution), as real
// numbers: a pen's pressure arrives as a fraction, not a step.
//
// The output comes from the curve alone: at or below the lower control point's
// force it is the lower point's opacity, at or above the upper point's force
// the upper point's; between them it is read off the quadratic Bezier curve from
// the lower to the upper point bent towards the middle one, as the opacity at
// the first place where the curve reaches the force. Whether the pen gives that
// output at all is its contact (below).
double Response(const Pen& Curve, double Force);

// The tip's contact after a force, given whether it touched before: a rising
// force touches once it reaches the upper threshold, a falling one lets go
// once it drops below the lower threshold (below the upper one, should the
// lower lie above it). A pen coming from the air is not touching.
bool Touches(const Pen& Curve, double Force, bool Touching = false);

// What the pen gives: the response while it touches, else nothing.
inline double PenOutput(const Pen& Curve, double Force, bool Touching) {
  return Touching ? Response(Curve, Force) : 0;
}

// The forces that give one output: every force from Low to High. Low == High
// when one force gives it (on the rising part of the curve, or where the output
// jumps past it: the force of the jump). The flat parts give a span: the lower
// point's opacity from 0 to its force, the upper point's from its force to the
// resolution.
struct TForceSpan {
  double Low = 0;
  double High = 0;

  bool operator==(const TForceSpan&) const = default;
};

// The forces that give Output through the curve alone (contact aside), for a
// curve whose response rises (never falls) with the force, as the graph's
// restricted editing keeps it. For a curve that falls somewhere, Low is a force
// where the response crosses Output and High the end of its flat run there. An
// output below all the curve gives is given no force (0), one above it the
// resolution.
TForceSpan ForcesFor(const Pen& Curve, double Output);
