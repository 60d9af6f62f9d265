// A curve's response: the output (the graph's opacity) it gives a force, read
// the way the graph draws the curve, and back from an output to the forces
// that give it. Quillmere's own reading of a curve, used by the test pad, the
// graph's live marker, the fit to the user's strokes and the command line.
#pragma once

#include "tt_typedef.h"

// Forces and outputs are in the curve's units (0..PressureResolution), as real
// numbers: a pen's pressure arrives as a fraction, not a step.
//
// Below the lower threshold the curve gives nothing; at or above the upper
// threshold it gives full output (the resolution). Between them the output is
// read off the quadratic Bezier curve from the lower to the upper control point
// bent towards the middle one: the opacity at the first place where the curve
// reaches the force. A force below the lower point's gives the lower point's
// opacity, a force above the upper point's the upper point's.
double Response(const Pen& Curve, double Force);

// The forces that give one output: every force from Low to High. Low == High
// when one force gives it (on the rising part of the curve, or where the output
// jumps past it: the force of the jump). The flat parts give a span: below the
// lower threshold the span starts at 0 ("at or below High"), at full output it
// ends at the resolution ("at or above Low").
struct TForceSpan {
  double Low = 0;
  double High = 0;

  bool operator==(const TForceSpan&) const = default;
};

// The forces that give Output, for a curve whose response rises (never falls)
// with the force, as the graph's restricted editing keeps it. For a curve that
// falls somewhere, Low is a force where the response crosses Output and High
// the end of its flat run there. An output the curve never reaches gives the
// span of the forces that come closest.
TForceSpan ForcesFor(const Pen& Curve, double Output);
