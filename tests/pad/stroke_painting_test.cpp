#include "stroke_painting.h"

#include "curve_records.h"

#include <gtest/gtest.h>

namespace {

// P1X P1Y P2X P2Y P3X P3Y UPPER LOWER: the tip touches from 9 and lets go below 1.
const Pen Linear = CurveOf(1023, {0, 0, 511, 511, 1023, 1023, 9, 1});
const Pen Soft = CurveOf(1023, {0, 0, 900, 120, 1023, 1023, 9, 1});
const Pen Firm = CurveOf(1023, {0, 0, 120, 900, 1023, 1023, 9, 1});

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
  EXPECT_GE(Light.Rows, 1);
  EXPECT_LT(Light.Rows, Middle.Rows);
  EXPECT_GT(Light.Darkest, Middle.Darkest);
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

// Columns FromX..ToX of row Y: how many carry any mark, and the darkest grey.
struct TRun {
  int Marked = 0;
  int Columns = 0;
  int Darkest = 255;
};
TRun RunAt(const QImage& Picture, int FromX, int ToX, int Y) {
  TRun Run;
  for (int X = FromX; X <= ToX; ++X) {
    const TInk Ink = InkAt(Picture, X, Y - 1, Y + 1);
    ++Run.Columns;
    Run.Marked += Ink.Rows > 0 ? 1 : 0;
    Run.Darkest = std::min(Run.Darkest, Ink.Darkest);
  }
  return Run;
}

// A stroke along row 40 whose force, by stretch: too light to touch, a normal
// press, a fall below the touch but not below letting go, a fall below that.
TPenStrokes TouchAndLetGo() {
  const struct {
    int From, To;
    float Force;
  } Stretches[] = {{20, 58, 0.005F}, {60, 118, 0.4F}, {120, 140, 0.004F}, {142, 180, 0.0002F}};
  TPenStrokes Strokes;
  for (const auto& Stretch : Stretches)
    for (int X = Stretch.From; X <= Stretch.To; X += 2) {
      if (Strokes.Strokes().empty())
        Strokes.Begin({float(X), 40, Stretch.Force}, false);
      else
        Strokes.Add({float(X), 40, Stretch.Force});
    }
  Strokes.End();
  return Strokes;
}

// The tip of the driver's file touches at 17 of 2047 (0.0083) and lets go below 1
// (0.0005): ink from the normal press until the force falls below 1, dots where
// the tip would not touch. The file's curve below touches at 81 and lets go below
// 65: its line lets go as soon as the force falls.
TEST(StrokePainting, InkRunsWhileTheTipTouchesAndDotsShowWhereItWouldNot) {
  const Pen Tip = DriverCurves::EditedTip();
  const Pen Eraser = DriverCurves::DefaultEraser();
  const QImage Picture = Painted(TouchAndLetGo(), {&Tip, &Eraser, 1});
  const int Below = 40 + int(SavedLineGap);

  const TRun Light = RunAt(Picture, 24, 54, 40);
  const TRun Pressed = RunAt(Picture, 64, 114, 40);
  const TRun Falling = RunAt(Picture, 124, 136, 40);
  const TRun Lifted = RunAt(Picture, 148, 176, 40);
  // Solid ink while touching, the normal press dark.
  EXPECT_EQ(Pressed.Marked, Pressed.Columns);
  EXPECT_LT(Pressed.Darkest, 160);
  EXPECT_EQ(Falling.Marked, Falling.Columns);
  // A faint dotted trace where it would not touch: gaps between light dots.
  for (const TRun& Trace : {Light, Lifted}) {
    EXPECT_GE(Trace.Marked, Trace.Columns / 8);
    EXPECT_LE(Trace.Marked, Trace.Columns * 3 / 4);
    EXPECT_GT(Trace.Darkest, 150);
  }

  // The file's curve: a solid line under the press, dots once the force falls.
  const TRun SavedPressed = RunAt(Picture, 64, 114, Below);
  const TRun SavedFalling = RunAt(Picture, 124, 136, Below);
  EXPECT_EQ(SavedPressed.Marked, SavedPressed.Columns);
  EXPECT_LT(SavedFalling.Marked, SavedFalling.Columns);
  EXPECT_GE(SavedFalling.Marked, 1);
}

// Painting as the samples come and painting the whole stroke again give the
// same picture: the contact is followed through every sample either way.
TEST(StrokePainting, APieceAtATimeAndARedrawPaintTheSame) {
  const Pen Tip = DriverCurves::EditedTip();
  const TStrokeCurves Curves{&Tip, nullptr, 1};
  const TPenStrokes Whole = TouchAndLetGo();
  QImage ByPiece(200, 80, QImage::Format_RGB32);
  ByPiece.fill(Qt::white);
  {
    QPainter Painter(&ByPiece);
    TStrokePainter Stroke;
    const TPenStroke& Only = Whole.Strokes().front();
    for (std::size_t I = 0; I < Only.Samples.size(); ++I)
      Stroke.PaintNext(Painter, Only, I, I + 1 == Only.Samples.size(), Curves);
    EXPECT_FALSE(Stroke.Touching());
  }
  EXPECT_EQ(ByPiece, Painted(Whole, Curves));
}

} // namespace
