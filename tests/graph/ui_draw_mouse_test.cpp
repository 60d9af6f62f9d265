#include "graph_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// One scripted step. The enumerators live in the scope of TAction, so the helper functions Down,
// Move and Up below can carry the same names.
struct TAction {
  enum TKind { Down, Move, Up, Restrict, Linear, Lock, Show } Kind;
  // For Restrict, Linear and Lock this holds the new flag value, where non-zero means on; for Down
  // and Move it is the pointer's column. Up and Show ignore it.
  int X = 0;
  int Y = 0;
};

TAction Down(int X, int Y) {
  return {TAction::Down, X, Y};
}
TAction Move(int X, int Y) {
  return {TAction::Move, X, Y};
}
TAction Up() {
  return {TAction::Up};
}
TAction SetRestrict(bool On) {
  return {TAction::Restrict, On};
}
TAction ShowAgain() {
  return {TAction::Show};
}

// A case that leaves out its flags gets these defaults: locked thresholds and restricted outer
// points. Cases about dragging a threshold therefore have to switch the lock off.
struct TFlags {
  bool Lock = true;
  bool Linear = false;
  bool Restrict = true;
};
constexpr TFlags Unconstrained{false, false, false};

using TPoints = std::array<QPoint, 3>;
using TFieldValues = std::vector<std::pair<std::int32_t Pen::*, std::int32_t>>;

// The texts while the pointer is over no handle, and again after a release, even if the pointer
// still rests on one.
const TCaptions RestCaptions{"Opacity:", "Force:", "-", "-", "Info"};

using GraphStyle::GripHoverToleranceY;
using GraphStyle::GripPressToleranceY;
using GraphStyle::GripToleranceX;
using GraphStyle::PointTolerance;
// The nearest a press or hover may be to a handle and still miss it.
constexpr int PointMiss = PointTolerance;
constexpr int PointReach = PointTolerance - 1;

// At rest, on the 500-pixel graph with one value per pixel: the lower point at
// (16, 400), the middle at (200, 300), the upper at (484, 100); the upper
// threshold on row 380 with its grip at (9, 380), the lower on row 420 with its
// grip at (491, 420).
Pen RestingPen() {
  // Column 200 is 184 pixels from the plot's left edge at 16, and row 300 is 184 above its lower
  // edge at 484, so the middle point is stored as (184, 184). In the same way the thresholds are
  // stored as 104 and 64.
  return PixelPen({16, 400}, {200, 300}, {484, 100}, 380, 420);
}

// The cases use designated initialisers, which must follow the order of declaration, so a new
// member has to be placed where the existing cases still compile. An optional that is left empty
// is not checked.
struct TMouseCase {
  const char* Name;
  Pen Start = RestingPen();
  TFlags Flags = {};
  std::vector<TAction> Actions;
  int Size = 500;
  // When false, ShowPen is left out and the graph has to ignore the mouse, keeping its texts
  // empty.
  bool Shown = true;
  std::optional<bool> Dragging = {};
  // The handle last hit: 0 lower point, 1 middle, 2 upper, 3 upper grip, 4 lower grip. It starts
  // at 0 and a miss leaves it alone, so 0 together with no drag can also mean that nothing was
  // hit.
  std::optional<int> HitIndex = {};
  std::optional<TPoints> Points = {};
  // The rows of the upper and the lower threshold, in this order.
  std::optional<std::pair<int, int>> ThresholdRows = {};
  TFieldValues Stored = {}; // fields written; every other one must keep its value
  std::optional<TCaptions> Captions = {};
  std::optional<Qt::CursorShape> Cursor = {};
};

void RunCase(const TMouseCase& Case) {
  TGraphOnImage Graph(Case.Size, PensOf({Case.Start}));
  TDrawClass& G = Graph.Graph;
  G.SetLockThresholds(Case.Flags.Lock);
  G.SetLinearCurve(Case.Flags.Linear);
  G.SetRestrictPoints(Case.Flags.Restrict);
  if (Case.Shown)
    Graph.Show(0);
  for (const TAction& Action : Case.Actions) {
    switch (Action.Kind) {
    case TAction::Down:
      G.MouseDown(Action.X, Action.Y);
      break;
    case TAction::Move:
      G.MouseMove(Action.X, Action.Y);
      break;
    case TAction::Up:
      G.MouseUp();
      break;
    case TAction::Restrict:
      G.SetRestrictPoints(Action.X != 0);
      break;
    case TAction::Linear:
      G.SetLinearCurve(Action.X != 0);
      break;
    case TAction::Lock:
      G.SetLockThresholds(Action.X != 0);
      break;
    case TAction::Show:
      Graph.Show(0);
      break;
    }
  }
  if (Case.Dragging) {
    EXPECT_EQ(G.IsDragging(), *Case.Dragging);
  }
  if (Case.HitIndex) {
    EXPECT_EQ(G.GetHitIndex(), *Case.HitIndex);
  }
  if (Case.Points) {
    EXPECT_EQ(G.GetPointPx(), *Case.Points);
  }
  if (Case.ThresholdRows) {
    EXPECT_EQ(std::make_pair(G.GetUpperThresholdY(), G.GetLowerThresholdY()), *Case.ThresholdRows);
  }
  Pen Expected = Case.Start;
  for (const auto& [Field, Value] : Case.Stored)
    Expected.*Field = Value;
  EXPECT_EQ(Graph.Pens[0], Expected);
  if (Case.Captions) {
    EXPECT_EQ(G.GetCaptions(), *Case.Captions);
  }
  if (Case.Cursor) {
    EXPECT_EQ(Graph.Image.cursor().shape(), *Case.Cursor);
  }
}

TEST(GraphMouse, PressZones) {
  const Pen Stacked = PixelPen({200, 300}, {200, 300}, {200, 300}, 380, 420);
  const Pen LowerOnMiddle = PixelPen({200, 300}, {200, 300}, {484, 100}, 380, 420);
  const TMouseCase Cases[] = {
      {.Name = "just within the tolerance right and below a point grabs it",
       .Actions = {Down(200 + PointReach, 300 + PointReach)},
       .Dragging = true,
       .HitIndex = 1},
      {.Name = "just within the tolerance left and above a point grabs it",
       .Actions = {Down(200 - PointReach, 300 - PointReach)},
       .Dragging = true,
       .HitIndex = 1},
      {.Name = "the tolerance right misses", .Actions = {Down(200 + PointMiss, 300)}, .Dragging = false, .HitIndex = 0},
      {.Name = "the tolerance below misses", .Actions = {Down(200, 300 + PointMiss)}, .Dragging = false, .HitIndex = 0},
      {.Name = "the lower point", .Actions = {Down(16, 400)}, .Dragging = true, .HitIndex = 0},
      {.Name = "the upper point", .Actions = {Down(480, 100)}, .Dragging = true, .HitIndex = 2},
      {.Name = "three points on one pixel: the upper wins",
       .Start = Stacked,
       .Actions = {Down(200, 300)},
       .Dragging = true,
       .HitIndex = 2},
      {.Name = "lower on middle: the middle wins",
       .Start = LowerOnMiddle,
       .Actions = {Down(201, 301)},
       .Dragging = true,
       .HitIndex = 1},
      {.Name = "upper grip, just within the tolerances across and down",
       .Flags = Unconstrained,
       .Actions = {Down(UpperGripX + GripToleranceX - 1, 380 + GripPressToleranceY - 1)},
       .Dragging = true,
       .HitIndex = 3},
      {.Name = "upper grip, the tolerance across misses",
       .Flags = Unconstrained,
       .Actions = {Down(UpperGripX + GripToleranceX, 380)},
       .Dragging = false,
       .HitIndex = 0},
      {.Name = "upper grip, the press tolerance up misses",
       .Flags = Unconstrained,
       .Actions = {Down(UpperGripX, 380 - GripPressToleranceY)},
       .Dragging = false,
       .HitIndex = 0},
      {.Name = "lower grip",
       .Flags = Unconstrained,
       .Actions = {Down(LowerGripX - (GripToleranceX - 1), 420 - (GripPressToleranceY - 1))},
       .Dragging = true,
       .HitIndex = 4},
      {.Name = "a locked grip is hit but not dragged",
       .Actions = {Down(UpperGripX, 380)},
       .Dragging = false,
       .HitIndex = 3},
      {.Name = "a locked lower grip too", .Actions = {Down(LowerGripX, 420)}, .Dragging = false, .HitIndex = 4},
      {.Name = "a miss keeps the last hit",
       .Actions = {Down(LowerGripX, 420), Down(300, 200)},
       .Dragging = false,
       .HitIndex = 4},
      {.Name = "a press neither repaints nor changes the texts",
       .Actions = {Move(200, 300), Down(200, 300)},
       .Dragging = true,
       .Captions = TCaptions{"Opacity:", "Force:", "~184", "~184", "Middle Point"}},
      {.Name = "the release ends the drag", .Actions = {Down(200, 300), Up()}, .Dragging = false, .HitIndex = 1},
      {.Name = "showing the curve ends the drag", .Actions = {Down(200, 300), ShowAgain()}, .Dragging = false},
      {.Name = "no curve shown: the mouse is ignored",
       .Flags = Unconstrained,
       .Actions = {Down(16, 400), Move(300, 200), Down(UpperGripX, 380), Move(UpperGripX, 200), Up()},
       .Shown = false,
       .Dragging = false,
       .HitIndex = 0,
       .Points = TPoints{},
       .Captions = TCaptions{},
       .Cursor = Qt::CrossCursor},
  };
  for (const TMouseCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    RunCase(Case);
  }
}

TEST(GraphMouse, HoverTextsAndCursors) {
  // The lower point lies left of the plot area, on the upper grip.
  const Pen PointOnGrip = PixelPen({11, 380}, {200, 300}, {484, 100}, 380, 420);
  const TMouseCase Cases[] = {
      {.Name = "over nothing", .Actions = {Move(300, 200)}, .Captions = RestCaptions, .Cursor = Qt::CrossCursor},
      {.Name = "over the lower point",
       .Actions = {Move(19, 403)},
       .Captions = TCaptions{"Opacity:", "Force:", "~0", "~84", "Lower Point"},
       .Cursor = Qt::PointingHandCursor},
      {.Name = "over the middle point",
       .Actions = {Move(200, 300)},
       .Captions = TCaptions{"Opacity:", "Force:", "~184", "~184", "Middle Point"},
       .Cursor = Qt::PointingHandCursor},
      {.Name = "over the upper point",
       .Actions = {Move(484, 100)},
       .Captions = TCaptions{"Opacity:", "Force:", "~468", "~384", "Upper Point"},
       .Cursor = Qt::PointingHandCursor},
      {.Name = "over the upper grip, unlocked",
       .Flags = Unconstrained,
       .Actions = {Move(UpperGripX + 1, 382)},
       .Captions = TCaptions{"Value:", "", "~104", "", "Upper Threshold"},
       .Cursor = Qt::SplitVCursor},
      {.Name = "over the lower grip, unlocked",
       .Flags = Unconstrained,
       .Actions = {Move(LowerGripX + 1, 418)},
       .Captions = TCaptions{"Value:", "", "~64", "", "Lower Threshold"},
       .Cursor = Qt::SplitVCursor},
      {.Name = "over a locked grip: texts, but the crosshair",
       .Actions = {Move(UpperGripX, 380)},
       .Captions = TCaptions{"Value:", "", "~104", "", "Upper Threshold"},
       .Cursor = Qt::CrossCursor},
      {.Name = "the hover tolerance above a grip's row shows nothing",
       .Flags = Unconstrained,
       .Actions = {Move(UpperGripX, 380 - GripHoverToleranceY)},
       .Captions = RestCaptions,
       .Cursor = Qt::CrossCursor},
      {.Name = "beyond the hover tolerance but within the press's: no hover, yet a press grabs it",
       .Flags = Unconstrained,
       .Actions = {Move(UpperGripX, 380 - (GripPressToleranceY - 1)),
                   Down(UpperGripX, 380 - (GripPressToleranceY - 1))},
       .Dragging = true,
       .HitIndex = 3,
       .Captions = RestCaptions,
       .Cursor = Qt::CrossCursor},
      {.Name = "a point over a grip keeps the grip's captions",
       .Start = PointOnGrip,
       .Flags = Unconstrained,
       .Actions = {Move(10, 380)},
       .Captions = TCaptions{"Value:", "", "~-5", "~104", "Lower Point"},
       .Cursor = Qt::PointingHandCursor},
      {.Name = "moving off a point restores the rest texts",
       .Actions = {Move(200, 300), Move(230, 300)},
       .Captions = RestCaptions,
       .Cursor = Qt::CrossCursor},
      {.Name = "after the release the rest texts, over the point, with the hand",
       .Actions = {Move(200, 300), Down(200, 300), Move(200, 300), Up()},
       .Dragging = false,
       .Captions = RestCaptions,
       .Cursor = Qt::PointingHandCursor},
      {.Name = "a locked grip pressed and moved only shows its texts",
       .Actions = {Down(UpperGripX, 380), Move(UpperGripX, 380)},
       .Dragging = false,
       .ThresholdRows = std::make_pair(380, 420),
       .Captions = TCaptions{"Value:", "", "~104", "", "Upper Threshold"},
       .Cursor = Qt::CrossCursor},
      {.Name = "hover shows the round trip of the pixels, not the record",
       .Start = ValuePen(1023, 0, 0, 300, 300, 1023, 1023, 1023, 0),
       .Actions = {Move(153, 347)},
       .Captions = TCaptions{"Opacity:", "Force:", "~299", "~299", "Middle Point"}},
  };
  for (const TMouseCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    RunCase(Case);
  }
}

TEST(GraphMouse, DraggingUnderTheConstraints) {
  const Pen UpperAt250 = PixelPen({16, 400}, {200, 300}, {484, 250}, 380, 420);
  const Pen Full1023 = ValuePen(1023, 0, 0, 300, 300, 1023, 1023, 1023, 0);
  const Pen Diagonal = ValuePen(1023, 0, 0, 100, 900, 1021, 1021, 1023, 0); // upper point at (483, 17)
  const TFlags LockOnly{true, false, false};
  const TFlags LinearOnly{false, true, false};
  const TFlags RestrictOnly{false, false, true};
  const TMouseCase Cases[] = {
      {.Name = "restricted: the lower point stays on the left edge and not above the upper",
       .Start = UpperAt250,
       .Flags = RestrictOnly,
       .Actions = {Move(16, 400), Down(16, 400), Move(300, 200)},
       .Points = TPoints{QPoint(16, 250), QPoint(200, 300), QPoint(484, 250)},
       .Stored = {{&Pen::P1X, 0}, {&Pen::P1Y, 234}},
       .Captions = TCaptions{"Opacity:", "Force:", "~0", "~234", "Lower Point"}},
      {.Name = "restricted: the upper point stops on the lower point's row at x 484",
       .Flags = RestrictOnly,
       .Actions = {Down(484, 100), Move(300, 450)},
       .Points = TPoints{QPoint(16, 400), QPoint(200, 300), QPoint(484, 400)},
       .Stored = {{&Pen::P3X, 468}, {&Pen::P3Y, 84}}},
      {.Name = "restricted: the middle point is free",
       .Flags = RestrictOnly,
       .Actions = {Down(200, 300), Move(100, 450)},
       .Points = TPoints{QPoint(16, 400), QPoint(100, 450), QPoint(484, 100)},
       .Stored = {{&Pen::P2X, 84}, {&Pen::P2Y, 34}},
       .Captions = TCaptions{"Opacity:", "Force:", "~84", "~34", ""}},
      {.Name = "unrestricted: the lower point goes anywhere",
       .Flags = Unconstrained,
       .Actions = {Down(16, 400), Move(300, 200)},
       .Points = TPoints{QPoint(300, 200), QPoint(200, 300), QPoint(484, 100)},
       .Stored = {{&Pen::P1X, 284}, {&Pen::P1Y, 284}}},
      {.Name = "pointer outside the image is clamped to the plot area",
       .Flags = Unconstrained,
       .Actions = {Down(200, 300), Move(-50, 900)},
       .Points = TPoints{QPoint(16, 400), QPoint(16, 484), QPoint(484, 100)},
       .Stored = {{&Pen::P2X, 0}, {&Pen::P2Y, 0}}},
      {.Name = "and beyond the far corner",
       .Flags = Unconstrained,
       .Actions = {Down(200, 300), Move(900, -50)},
       .Points = TPoints{QPoint(16, 400), QPoint(484, 16), QPoint(484, 100)},
       .Stored = {{&Pen::P2X, 468}, {&Pen::P2Y, 468}}},
      {.Name = "linear: the middle point goes half-way",
       .Start = Diagonal,
       .Flags = LinearOnly,
       .Actions = {Down(16, 484), Move(16, 484)},
       .Points = TPoints{QPoint(16, 484), QPoint(250, 250), QPoint(483, 17)},
       .Stored = {{&Pen::P2X, 512}, {&Pen::P2Y, 511}}},
      {.Name = "linear: dragging the middle point leaves it half-way",
       .Start = Diagonal,
       .Flags = LinearOnly,
       .Actions = {Down(16, 484), Move(16, 484), Up(), Down(250, 250), Move(300, 100)},
       .Points = TPoints{QPoint(16, 484), QPoint(250, 250), QPoint(483, 17)},
       .Stored = {{&Pen::P2X, 512}, {&Pen::P2Y, 511}},
       .Captions = TCaptions{"Opacity:", "Force:", "~512", "~511", "Info"}},
      {.Name = "linear: halves truncate toward zero",
       .Flags = LinearOnly,
       .Actions = {Down(484, 100), Move(483, 101)},
       .Points = TPoints{QPoint(16, 400), QPoint(250, 250), QPoint(483, 101)},
       .Stored = {{&Pen::P2X, 234}, {&Pen::P2Y, 234}, {&Pen::P3X, 467}, {&Pen::P3Y, 383}}},
      {.Name = "lock: the thresholds follow the lower point",
       .Start = Full1023,
       .Flags = LockOnly,
       .Actions = {Down(16, 484), Move(16, 300)},
       .Points = TPoints{QPoint(16, 300), QPoint(153, 347), QPoint(484, 16)},
       .ThresholdRows = std::make_pair(300, 304),
       .Stored = {{&Pen::P1Y, 402}, {&Pen::UpperThreshold, 402}, {&Pen::LowerThreshold, 393}}},
      {.Name = "lock: near the bottom the lower point stops 5 rows up",
       .Start = Full1023,
       .Flags = LockOnly,
       .Actions = {Down(16, 484), Move(16, 482)},
       .Points = TPoints{QPoint(16, 479), QPoint(153, 347), QPoint(484, 16)},
       .ThresholdRows = std::make_pair(479, 483),
       .Stored = {{&Pen::P1Y, 11}, {&Pen::UpperThreshold, 11}, {&Pen::LowerThreshold, 2}},
       .Captions = TCaptions{"Opacity:", "Force:", "~0", "~11", ""}},
      {.Name = "lock: below the image too",
       .Start = Full1023,
       .Flags = LockOnly,
       .Actions = {Down(16, 484), Move(40, 800)},
       .Points = TPoints{QPoint(40, 479), QPoint(153, 347), QPoint(484, 16)},
       .ThresholdRows = std::make_pair(479, 483),
       .Stored = {{&Pen::P1X, 52}, {&Pen::P1Y, 11}, {&Pen::UpperThreshold, 11}, {&Pen::LowerThreshold, 2}}},
      {.Name = "lock at 625: a gap of 5",
       .Start = Full1023,
       .Flags = LockOnly,
       .Actions = {Down(16, 609), Move(16, 620)},
       .Size = 625,
       .Points = TPoints{QPoint(16, 603), QPoint(190, 435), QPoint(609, 16)},
       .ThresholdRows = std::make_pair(603, 608),
       .Stored = {{&Pen::P1Y, 10}, {&Pen::UpperThreshold, 10}, {&Pen::LowerThreshold, 2}}},
      {.Name = "lock: only the lower point moves the thresholds",
       .Flags = LockOnly,
       .Actions = {Down(200, 300), Move(210, 310)},
       .ThresholdRows = std::make_pair(380, 420),
       .Stored = {{&Pen::P2X, 194}, {&Pen::P2Y, 174}}},
      {.Name = "all three: the midpoint is taken before the lock lifts the lower point",
       .Start = Full1023,
       .Flags = {true, true, true},
       .Actions = {Down(16, 484), Move(200, 482)},
       .Points = TPoints{QPoint(16, 479), QPoint(250, 249), QPoint(484, 16)},
       .ThresholdRows = std::make_pair(479, 483),
       .Stored = {{&Pen::P1Y, 11},
                  {&Pen::P2X, 512},
                  {&Pen::P2Y, 514},
                  {&Pen::UpperThreshold, 11},
                  {&Pen::LowerThreshold, 2}}},
      {.Name = "the upper threshold stops on the lower one's row",
       .Flags = Unconstrained,
       .Actions = {Down(UpperGripX, 380), Move(UpperGripX, 450)},
       .ThresholdRows = std::make_pair(420, 420),
       .Stored = {{&Pen::UpperThreshold, 64}},
       .Captions = TCaptions{"Value:", "", "~64", "", "Upper Threshold"}},
      {.Name = "the upper threshold is clamped to the plot area",
       .Flags = Unconstrained,
       .Actions = {Down(UpperGripX, 380), Move(300, -50)},
       .ThresholdRows = std::make_pair(16, 420),
       .Stored = {{&Pen::UpperThreshold, 468}}},
      {.Name = "the lower threshold stops on the upper one's row",
       .Flags = Unconstrained,
       .Actions = {Down(LowerGripX, 420), Move(LowerGripX, 300)},
       .ThresholdRows = std::make_pair(380, 380),
       .Stored = {{&Pen::LowerThreshold, 104}},
       .Captions = TCaptions{"Value:", "", "~104", "", "Lower Threshold"}},
      {.Name = "the lower threshold down to the plot's edge",
       .Flags = Unconstrained,
       .Actions = {Down(LowerGripX, 420), Move(LowerGripX, 700)},
       .ThresholdRows = std::make_pair(380, 484),
       .Stored = {{&Pen::LowerThreshold, 0}}},
      {.Name = "the round trip: 300 becomes 299 without moving",
       .Start = Full1023,
       .Flags = Unconstrained,
       .Actions = {Move(153, 347), Down(153, 347), Move(153, 347)},
       .Points = TPoints{QPoint(16, 484), QPoint(153, 347), QPoint(484, 16)},
       .Stored = {{&Pen::P2X, 299}, {&Pen::P2Y, 299}},
       .Captions = TCaptions{"Opacity:", "Force:", "~299", "~299", "Middle Point"}},
      {.Name = "a flag set during a drag acts from the next step",
       .Flags = Unconstrained,
       .Actions = {Down(16, 400), Move(300, 200), SetRestrict(true), Move(300, 200)},
       .Points = TPoints{QPoint(16, 200), QPoint(200, 300), QPoint(484, 100)},
       .Stored = {{&Pen::P1X, 0}, {&Pen::P1Y, 284}}},
      {.Name = "a flag set without a drag moves nothing",
       .Flags = Unconstrained,
       .Actions = {SetRestrict(true), TAction{TAction::Linear, true}},
       .Points = TPoints{QPoint(16, 400), QPoint(200, 300), QPoint(484, 100)}},
  };
  for (const TMouseCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    RunCase(Case);
  }
}

// The picture after a drag step is the one a fresh ShowPen of the changed
// record paints, for every combination of the three flags.
TEST(GraphMouse, EveryDragStepLeavesTheFreshPictureOfTheRecord) {
  const struct {
    int Size;
    std::int32_t Resolution;
  } Graphs[] = {{500, 1023}, {625, 1023}, {500, 2047}};
  for (const auto& [Size, Resolution] : Graphs) {
    for (int FlagBits = 0; FlagBits < 8; ++FlagBits) {
      SCOPED_TRACE("size " + std::to_string(Size) + ", resolution " + std::to_string(Resolution) + ", flags " +
                   std::to_string(FlagBits));
      const std::int32_t R = Resolution;
      const Pen Start = ValuePen(R, 0, R / 12, R * 2 / 5, R / 2, R, R * 9 / 10, R * 2 / 3, R * 3 / 5);
      TGraphOnImage Graph(Size, PensOf({Start}));
      TGraphOnImage Fresh(Size, Graph.Pens);
      TDrawClass& G = Graph.Graph;
      G.SetLockThresholds(FlagBits & 1);
      G.SetLinearCurve(FlagBits & 2);
      G.SetRestrictPoints(FlagBits & 4);
      Graph.Show(0);

      const auto Drag = [&](QPoint From, std::initializer_list<QPoint> Steps) {
        G.MouseDown(From.x(), From.y());
        for (const QPoint& Step : Steps) {
          G.MouseMove(Step.x(), Step.y());
          // The record as the store keeps it after the step.
          Fresh.Pens[0] = Graph.Pens[0];
          Fresh.Show(0);
          ASSERT_EQ(Graph.Image.Picture(), Fresh.Image.Picture())
              << "after a step to (" << Step.x() << ", " << Step.y() << ")";
        }
        G.MouseUp();
      };
      const int Far = Size - 16;
      Drag(G.GetPointPx()[1], {{120, 200}, {121, 200}, {300, 90}, {-40, Size + 40}, {Size / 2, Size / 2}});
      Drag(G.GetPointPx()[0], {{16, 300}, {80, 200}, {16, Far - 2}, {16, Size + 50}, {30, 250}});
      Drag(G.GetPointPx()[2], {{Far, 40}, {Far - 30, 350}, {Size + 20, -30}, {Far, 100}});
      Drag({16 - GraphStyle::GripOffset, G.GetUpperThresholdY()}, {{9, 150}, {9, Far}, {9, 120}});
      Drag({Size - 16 + GraphStyle::GripOffset, G.GetLowerThresholdY()},
           {{Size - 9, 50}, {Size - 9, Far + 30}, {Size - 9, 200}});
      Drag(G.GetPointPx()[0], {{16, 140}});
    }
  }
}

TEST(GraphMouse, ADragStepRepaintsOnlyTheCurveLayer) {
  TGraphOnImage Graph(500, PensOf({RestingPen()}));
  Graph.Graph.SetRestrictPoints(false);
  Graph.Show(0);
  // Marks where only the base layer paints: a full repaint would wipe them.
  QImage& Picture = Graph.Image.Picture();
  Picture.setPixel(0, 0, 0xFFFF00FFu);
  Picture.setPixel(300, 450, 0xFFFF00FFu);
  Graph.Graph.MouseDown(200, 300);
  Graph.Graph.MouseMove(260, 150);
  Graph.Graph.MouseMove(100, 170);
  EXPECT_EQ(ColourAt(Picture, 0, 0), 0xFF00FFu);
  EXPECT_EQ(ColourAt(Picture, 300, 450), 0xFF00FFu);

  TGraphOnImage Fresh(500, Graph.Pens);
  Fresh.Show(0);
  Fresh.Image.Picture().setPixel(0, 0, 0xFFFF00FFu);
  Fresh.Image.Picture().setPixel(300, 450, 0xFFFF00FFu);
  EXPECT_EQ(Picture, Fresh.Image.Picture());
}

TEST(GraphMouse, OnlyDragStepsChangeThePicture) {
  TGraphOnImage Graph(500, PensOf({RestingPen()}));
  TDrawClass& G = Graph.Graph;
  Graph.Show(0);
  const QImage Shown = Graph.Image.Picture().copy();
  const std::pair<const char*, std::function<void()>> Steps[] = {
      {"hover over nothing", [&] { G.MouseMove(300, 200); }},
      {"hover over a point", [&] { G.MouseMove(200, 300); }},
      {"hover over a grip", [&] { G.MouseMove(UpperGripX, 380); }},
      {"a press on a point", [&] { G.MouseDown(200, 300); }},
      {"a release", [&] { G.MouseUp(); }},
      {"a press on a locked grip", [&] { G.MouseDown(UpperGripX, 380); }},
      {"a move after it", [&] { G.MouseMove(UpperGripX, 200); }},
      {"flags switched",
       [&] {
         G.SetLockThresholds(false);
         G.SetLinearCurve(true);
         G.SetRestrictPoints(false);
       }},
  };
  for (const auto& [Name, Step] : Steps) {
    SCOPED_TRACE(Name);
    Step();
    EXPECT_EQ(Graph.Image.Picture(), Shown);
  }
}

} // namespace
