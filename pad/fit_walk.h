// The walk through the three rounds of "Fit to my strokes": which round is on,
// how many of its strokes are drawn, the way back, and what to tell the user.
#pragma once

#include "curve_fit.h"
#include "pen_strokes.h"

#include <string>

class TFitWalk {
public:
  // Strokes each round asks for.
  static constexpr int StrokesPerRound = 3;

  // A stroke drawn with the pen joins the round on; when the round has all its
  // strokes the next begins. Strokes after the last round are not counted.
  void AddStroke(const TPenStroke& Stroke);
  // Forgets the round on's strokes, or, when it has none, goes back to the
  // round before and forgets its strokes.
  void Back();

  bool Finished() const { return Round >= int(FitRounds.size()); }
  int RoundIndex() const { return Round; } // 0..2, 3 once finished
  int StrokesDrawn() const { return Drawn; }
  const TFitForces& Forces() const { return All; }
  // What the user is asked to do now in the current language, e.g. "Round 1 of 3:
  // the lightest touch you still want to register. Draw 3 strokes (1 of 3 drawn)."
  std::string Prompt() const;

private:
  TFitForces All;
  int Round = 0;
  int Drawn = 0;
};
