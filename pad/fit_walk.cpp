/*
 * Gathers the forces of drawn strokes round by round, moving on after every third counted stroke,
 * and can step back to draw a round again.
 */
#include "fit_walk.h"

#include <array>

namespace {

const std::array<const char*, 3> RoundAsks = {"the lightest touch you still want to register", "your normal drawing",
                                              "the hardest press you use comfortably"};

} // namespace

void TFitWalk::AddStroke(const TPenStroke& Stroke) {
  if (Finished() || Stroke.Samples.empty())
    return;
  std::vector<float>& Forces = All.Rounds[std::size_t(Round)];
  for (const TPenSample& Sample : Stroke.Samples)
    Forces.push_back(Sample.Force);
  if (++Drawn == StrokesPerRound) {
    ++Round;
    Drawn = 0;
  }
}

void TFitWalk::Back() {
  // With strokes drawn, the round stays and is only emptied; otherwise the index steps back first,
  // so a finished walk goes from 3 to 2, a valid index into Rounds.
  if (Drawn == 0 && Round > 0)
    --Round;
  All.Rounds[std::size_t(Round)].clear();
  Drawn = 0;
}

std::string TFitWalk::Prompt() const {
  if (Finished())
    return "All three rounds are drawn.";
  return "Round " + std::to_string(Round + 1) + " of 3: " + RoundAsks[std::size_t(Round)] + ". Draw " +
         std::to_string(StrokesPerRound) + " strokes (" + std::to_string(Drawn) + " of " +
         std::to_string(StrokesPerRound) + " drawn).";
}
