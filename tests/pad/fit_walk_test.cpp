#include "fit_walk.h"

#include <gtest/gtest.h>

namespace {

TPenStroke StrokeOf(std::initializer_list<float> Forces) {
  TPenStroke Stroke;
  for (const float Force : Forces)
    Stroke.Samples.push_back({0, 0, Force});
  return Stroke;
}

TEST(FitWalk, ThreeStrokesARoundThenTheNextAndBackForgetsARound) {
  TFitWalk Walk;
  EXPECT_EQ(Walk.Prompt(), "Round 1 of 3: the lightest touch you still want to register. Draw 3 strokes (0 of 3 "
                           "drawn).");
  Walk.AddStroke(StrokeOf({0.1f, 0.2f}));
  Walk.AddStroke(TPenStroke{}); // a stroke without samples is none
  EXPECT_EQ(Walk.StrokesDrawn(), 1);
  Walk.AddStroke(StrokeOf({0.15f}));
  Walk.AddStroke(StrokeOf({0.12f}));
  EXPECT_EQ(Walk.RoundIndex(), 1);
  EXPECT_EQ(Walk.Forces().Of(TFitRound::Light), (std::vector<float>{0.1f, 0.2f, 0.15f, 0.12f}));
  EXPECT_EQ(Walk.Prompt(), "Round 2 of 3: your normal drawing. Draw 3 strokes (0 of 3 drawn).");

  // Back with no stroke of round 2 goes to round 1 and forgets it.
  Walk.AddStroke(StrokeOf({0.4f}));
  Walk.Back();
  EXPECT_EQ(Walk.RoundIndex(), 1);
  EXPECT_TRUE(Walk.Forces().Of(TFitRound::Normal).empty());
  Walk.Back();
  EXPECT_EQ(Walk.RoundIndex(), 0);
  EXPECT_TRUE(Walk.Forces().Of(TFitRound::Light).empty());
  Walk.Back(); // nothing before the first round
  EXPECT_EQ(Walk.RoundIndex(), 0);

  for (int I = 0; I < 3 * TFitWalk::StrokesPerRound; ++I)
    Walk.AddStroke(StrokeOf({0.1f * float(I)}));
  EXPECT_TRUE(Walk.Finished());
  Walk.AddStroke(StrokeOf({0.9f})); // after the last round: not counted
  EXPECT_EQ(Walk.Forces().Of(TFitRound::Hard).size(), 3u);
  Walk.Back(); // from the end, the hard round again
  EXPECT_EQ(Walk.RoundIndex(), 2);
  EXPECT_TRUE(Walk.Forces().Of(TFitRound::Hard).empty());
  EXPECT_EQ(Walk.Forces().Of(TFitRound::Normal).size(), 3u);
}

} // namespace
