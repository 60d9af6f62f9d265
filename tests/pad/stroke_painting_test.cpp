#include "stroke_painting.h"

#include "curve_records.h"

#include <gtest/gtest.h>

namespace {

// P1X P1Y P2X P2Y P3X P3Y UPPER LOWER
const Pen Linear = CurveOf(1023, {0, 0, 511, 511, 1023, 1023, 1023, 0});
const Pen Soft = CurveOf(1023, {0, 0, 900, 120, 1023, 1023, 1023, 0});
const Pen Firm = CurveOf(1023, {0, 0, 120, 900, 1023, 1023, 1023, 300});

// A level stroke across the picture at row 40, every force the same.
TPenStrokes LevelStroke(float Force) {
  TPenStrokes Strokes;
  Strokes.Begin({20, 40, Force}, false);
  for (int X = 24; X <= 180; X += 4)
    Strokes.Add({float(X), 40, Force});
  Strokes.End();
  return Strokes;
}

// Rows of column X that are not white, and the darkest grey among them.
struct TInk {
  int Rows = 0;
  int Darkest = 255;
};
TInk InkAt(const QImage& Picture, int X, int FromY, int ToY) {
  TInk Ink;
  for (int Y = FromY; Y <= ToY; ++Y) {
    const int Grey = qGray(Picture.pixel(X, Y));
    if (Grey < 250) {
      ++Ink.Rows;
      Ink.Darkest = std::min(Ink.Darkest, Grey);
    }
  }
  return Ink;
}

QImage Painted(const TPenStrokes& Strokes, const TStrokeCurves& Curves) {
  QImage Picture(200, 80, QImage::Format_RGB32);
  PaintStrokes(Picture, Strokes, Curves);
  return Picture;
}

TEST(StrokePainting, TheShownCurvesOutputMakesTheStrokeWiderAndDarker) {
  const TPenStrokes Strokes = LevelStroke(0.25f);
  const TInk Light = InkAt(Painted(Strokes, {&Firm, nullptr, 1}), 100, 20, 50);
  const TInk Middle = InkAt(Painted(Strokes, {&Linear, nullptr, 1}), 100, 20, 50);
  const TInk Heavy = InkAt(Painted(Strokes, {&Soft, nullptr, 1}), 100, 20, 50);
  // The firm curve's lower threshold (300 of 1023) is above this force: no ink.
  EXPECT_EQ(Light.Rows, 0);
  EXPECT_GT(Middle.Rows, 1);
  EXPECT_GT(Heavy.Rows, Middle.Rows);
  EXPECT_LT(Heavy.Darkest, Middle.Darkest);
  // Twice the scale, about twice the width.
  const TInk Scaled = InkAt(Painted(Strokes, {&Linear, nullptr, 2}), 100, 0, 79);
  EXPECT_GE(Scaled.Rows, 2 * Middle.Rows - 2);
}

TEST(StrokePainting, TheSavedCurveRunsAsAThinLineBelow) {
  const TPenStrokes Strokes = LevelStroke(0.25f);
  const int Below = 40 + int(SavedLineGap);
  const TInk Without = InkAt(Painted(Strokes, {&Firm, nullptr, 1}), 100, Below - 2, Below + 2);
  const TInk With = InkAt(Painted(Strokes, {&Firm, &Soft, 1}), 100, Below - 2, Below + 2);
  EXPECT_EQ(Without.Rows, 0);
  EXPECT_GE(With.Rows, 1);
  EXPECT_LE(With.Rows, 3);
}

} // namespace
