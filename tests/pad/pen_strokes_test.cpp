#include "pen_strokes.h"

#include <gtest/gtest.h>

namespace {

TEST(PenStrokes, KeepEachStrokesForcesAndTheirPeaks) {
  TPenStrokes Strokes;
  Strokes.Add({1, 1, 0.9f}); // no stroke begun: nothing to add to
  EXPECT_TRUE(Strokes.Strokes().empty());

  Strokes.Begin({10, 10, 0.2f}, false);
  Strokes.Add({11, 10, 0.7f});
  Strokes.Add({12, 10, 0.4f});
  Strokes.End();
  Strokes.Add({13, 10, 1.0f}); // after the lift
  EXPECT_FLOAT_EQ(Strokes.LastPeak(), 0.7f);

  Strokes.Begin({20, 20, 0.3f}, true);
  Strokes.Add({21, 20, 0.5f});
  EXPECT_TRUE(Strokes.IsDrawing());
  EXPECT_FLOAT_EQ(Strokes.LastPeak(), 0.5f);
  EXPECT_FLOAT_EQ(Strokes.HighestForce(), 0.7f);
  ASSERT_EQ(Strokes.Strokes().size(), 2u);
  EXPECT_EQ(Strokes.Strokes()[0].Samples.size(), 3u);
  EXPECT_FALSE(Strokes.Strokes()[0].Eraser);
  EXPECT_TRUE(Strokes.Strokes()[1].Eraser);
  EXPECT_EQ(Strokes.SampleCount(), 5u);

  // Clear takes the strokes; the highest force of the session stays.
  Strokes.Clear();
  EXPECT_TRUE(Strokes.Strokes().empty());
  EXPECT_FALSE(Strokes.IsDrawing());
  EXPECT_FLOAT_EQ(Strokes.LastPeak(), 0);
  EXPECT_FLOAT_EQ(Strokes.HighestForce(), 0.7f);
}

} // namespace
