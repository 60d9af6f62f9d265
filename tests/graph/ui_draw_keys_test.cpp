// Editing the graph from the keyboard: choosing handles, arrow steps under the
// three constraints, Escape during a mouse drag, and the focus mark.
#include "graph_test_support.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The defaults are the locked, restricted state, so a case passing {} runs with the thresholds
// tied to the lower point and the two outer points held to their edges. The members are filled by
// position: Lock, Linear, Restrict.
struct TFlags {
  bool Lock = true;
  bool Linear = false;
  bool Restrict = true;
};
constexpr TFlags Unconstrained{false, false, false};

// Without a modifier an arrow is a step of one pixel, with Qt::ShiftModifier one of ten.
struct TKey {
  int Key;
  Qt::KeyboardModifiers Shift = Qt::NoModifier;
};
const TKey Tab{Qt::Key_Tab};
const TKey Backtab{Qt::Key_Backtab};

// On the 500-pixel graph with one value per pixel: the lower point at (16, 400),
// the middle at (200, 300), the upper at (484, 100); the upper threshold on row
// 380, the lower on row 420.
Pen RestingPen() {
  // Values count up from row 484 and right from column 16, so row 400 is stored as 84, row 300 as
  // 184 and row 100 as 384. The thresholds on rows 380 and 420 are stored as 104 and 64.
  return PixelPen({16, 400}, {200, 300}, {484, 100}, 380, 420);
}

// Setting a flag moves no handle by itself; a constraint takes effect with the next key or drag
// step.
void SetFlags(TDrawClass& Graph, TFlags Flags) {
  Graph.SetLockThresholds(Flags.Lock);
  Graph.SetLinearCurve(Flags.Linear);
  Graph.SetRestrictPoints(Flags.Restrict);
}

// One run: the focus arrives for Reason, Keys are sent in order, and the state left at the end is
// compared.
struct TKeyCase {
  const char* Name;
  TFlags Flags;
  Qt::FocusReason Reason;
  std::vector<TKey> Keys;
  // The result of KeyDown for the key at the same index in Keys, so both lists need the same
  // length. False means the graph did not use the key, which leaves Tab free to pass the focus on.
  std::vector<bool> Used;
  // Handles count 0 lower point, 1 middle, 2 upper, 3 upper threshold, 4 lower threshold, which is
  // also the Tab order.
  int Handle;
  Pen Expected;
  TCaptions Captions;
  // As the last member with a default it can be left out of the positional initialisers. Only the
  // case that needs the upper point close to the lower one's row gives its own.
  Pen Start = RestingPen();
};

// Record comes in by value, so the shared Resting record stays as it is for the cases that follow.
Pen With(Pen Record, std::initializer_list<std::pair<std::int32_t Pen::*, std::int32_t>> Fields) {
  for (const auto& [Field, Value] : Fields)
    Record.*Field = Value;
  return Record;
}

TEST(GraphKeys, KeySequencesMoveTheSelectedHandleUnderTheConstraints) {
  const TCaptions Rest{"Opacity:", "Force:", "-", "-", "Info"};
  const Pen Resting = RestingPen();
  const std::vector<TKeyCase> Cases = {
      {"Tab selects the middle point, Right moves it one pixel",
       {},
       Qt::TabFocusReason,
       {Tab, {Qt::Key_Right}},
       {true, true},
       1,
       With(Resting, {{&Pen::P2X, 185}, {&Pen::P2Y, 184}}),
       {"Opacity:", "Force:", "~185", "~184", "Middle Point"}},
      {"Shift+Up moves ten pixels",
       {},
       Qt::TabFocusReason,
       {Tab, {Qt::Key_Up, Qt::ShiftModifier}},
       {true, true},
       1,
       With(Resting, {{&Pen::P2X, 184}, {&Pen::P2Y, 194}}),
       {"Opacity:", "Force:", "~184", "~194", "Middle Point"}},
      {"Restricted lower point stays on the left edge, the locked thresholds follow it",
       {},
       Qt::TabFocusReason,
       {{Qt::Key_Right}, {Qt::Key_Up}},
       {true, true},
       0,
       With(Resting, {{&Pen::P1X, 0}, {&Pen::P1Y, 85}, {&Pen::UpperThreshold, 85}, {&Pen::LowerThreshold, 81}}),
       {"Opacity:", "Force:", "~0", "~85", "Lower Point"}},
      {"Unrestricted lower point leaves the edge",
       Unconstrained,
       Qt::TabFocusReason,
       {{Qt::Key_Right, Qt::ShiftModifier}},
       {true},
       0,
       With(Resting, {{&Pen::P1X, 10}}),
       {"Opacity:", "Force:", "~10", "~84", "Lower Point"}},
      {"Restricted upper point stops on the lower point's row",
       {},
       Qt::BacktabFocusReason,
       {{Qt::Key_Down, Qt::ShiftModifier}},
       {true},
       2,
       With(PixelPen({16, 400}, {200, 300}, {484, 395}, 380, 420), {{&Pen::P3Y, 84}}),
       {"Opacity:", "Force:", "~468", "~84", "Upper Point"},
       PixelPen({16, 400}, {200, 300}, {484, 395}, 380, 420)},
      {"Linear curve keeps the middle point half-way",
       {true, true, true},
       Qt::BacktabFocusReason,
       {{Qt::Key_Up}},
       {true},
       2,
       With(Resting, {{&Pen::P3Y, 385}, {&Pen::P2X, 234}, {&Pen::P2Y, 235}}),
       {"Opacity:", "Force:", "~468", "~385", "Upper Point"}},
      {"Unlocked thresholds come last; Up raises the lower one",
       Unconstrained,
       Qt::BacktabFocusReason,
       {{Qt::Key_Up}},
       {true},
       4,
       With(Resting, {{&Pen::LowerThreshold, 65}}),
       {"Value:", "", "~65", "", "Lower Threshold"}},
      {"The upper threshold stops on the lower one's row",
       Unconstrained,
       Qt::BacktabFocusReason,
       {Backtab,
        {Qt::Key_Down, Qt::ShiftModifier},
        {Qt::Key_Down, Qt::ShiftModifier},
        {Qt::Key_Down, Qt::ShiftModifier},
        {Qt::Key_Down, Qt::ShiftModifier},
        {Qt::Key_Down, Qt::ShiftModifier}},
       {true, true, true, true, true, true},
       3,
       With(Resting, {{&Pen::UpperThreshold, 64}}),
       {"Value:", "", "~64", "", "Upper Threshold"}},
      {"Locked thresholds are skipped: Tab after the upper point passes the focus on",
       {},
       Qt::TabFocusReason,
       {Tab, Tab, Tab},
       {true, true, false},
       2,
       Resting,
       {"Opacity:", "Force:", "~468", "~384", "Upper Point"}},
      {"Unlocked, Tab reaches both thresholds before passing the focus on",
       Unconstrained,
       Qt::TabFocusReason,
       {Tab, Tab, Tab, Tab, Tab},
       {true, true, true, true, false},
       4,
       Resting,
       {"Value:", "", "~64", "", "Lower Threshold"}},
      {"Backtab before the first handle passes the focus on",
       {},
       Qt::BacktabFocusReason,
       {Backtab, Backtab, Backtab},
       {true, true, false},
       0,
       Resting,
       {"Opacity:", "Force:", "~0", "~84", "Lower Point"}},
      {"Keys the graph has no use for",
       {},
       Qt::TabFocusReason,
       {{Qt::Key_Return}, {Qt::Key_Escape}, {Qt::Key_A}},
       {false, false, false},
       0,
       Resting,
       {"Opacity:", "Force:", "~0", "~84", "Lower Point"}},
      {"Focus by a click keeps the texts and selects the first handle",
       {},
       Qt::MouseFocusReason,
       {},
       {},
       0,
       Resting,
       Rest},
  };
  for (const TKeyCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TGraphOnImage Graph(500, PensOf({Case.Start}));
    TDrawClass& G = Graph.Graph;
    SetFlags(G, Case.Flags);
    Graph.Show(0);
    G.MouseMove(300, 450);
    G.FocusIn(Case.Reason);
    std::vector<bool> Used;
    for (const TKey& Key : Case.Keys)
      Used.push_back(G.KeyDown(Key.Key, Key.Shift));
    EXPECT_EQ(Used, Case.Used);
    EXPECT_EQ(G.GetFocusHandle(), Case.Handle);
    EXPECT_EQ(Graph.Pens[0], Case.Expected);
    EXPECT_EQ(G.GetCaptions(), Case.Captions);
    EXPECT_FALSE(G.IsDragging());
  }
}

// A key step and a mouse drag step of the same size run the same code: the
// same record, the same texts and the same picture.
TEST(GraphKeys, AKeyStepAndAMouseStepOfTheSameSizeGiveTheSameResult) {
  struct TArrow {
    TKey Key;
    QPoint Move;
  };
  const std::vector<TArrow> Arrows = {{{Qt::Key_Left}, {-1, 0}},
                                      {{Qt::Key_Up, Qt::ShiftModifier}, {0, -10}},
                                      {{Qt::Key_Down}, {0, 1}},
                                      {{Qt::Key_Right, Qt::ShiftModifier}, {10, 0}}};
  const std::vector<TFlags> FlagSets = {{}, Unconstrained, {false, true, true}, {true, true, false}};
  for (const TFlags& Flags : FlagSets) {
    for (int Handle = 0; Handle < 5; ++Handle) {
      if (Handle >= 3 && Flags.Lock)
        continue;
      for (const TArrow& Arrow : Arrows) {
        SCOPED_TRACE(testing::Message() << "handle " << Handle << ", key " << Arrow.Key.Key << ", lock " << Flags.Lock
                                        << " linear " << Flags.Linear << " restrict " << Flags.Restrict);
        TGraphOnImage Mouse(500, PensOf({RestingPen()}));
        SetFlags(Mouse.Graph, Flags);
        Mouse.Show(0);
        TGraphOnImage Keys(500, PensOf({RestingPen()}));
        SetFlags(Keys.Graph, Flags);
        Keys.Show(0);

        const QPoint At = Handle < 3    ? Mouse.Graph.GetPointPx()[std::size_t(Handle)]
                          : Handle == 3 ? QPoint(UpperGripX, Mouse.Graph.GetUpperThresholdY())
                                        : QPoint(LowerGripX, Mouse.Graph.GetLowerThresholdY());
        Mouse.Graph.MouseMove(At.x(), At.y());
        Mouse.Graph.MouseDown(At.x(), At.y());
        ASSERT_TRUE(Mouse.Graph.IsDragging());
        ASSERT_EQ(Mouse.Graph.GetHitIndex(), Handle);
        Mouse.Graph.MouseMove(At.x() + Arrow.Move.x(), At.y() + Arrow.Move.y());

        Keys.Graph.FocusIn(Qt::TabFocusReason);
        for (int I = 0; I < Handle; ++I)
          ASSERT_TRUE(Keys.Graph.KeyDown(Qt::Key_Tab, Qt::NoModifier));
        ASSERT_TRUE(Keys.Graph.KeyDown(Arrow.Key.Key, Arrow.Key.Shift));

        EXPECT_EQ(Keys.Pens[0], Mouse.Pens[0]);
        EXPECT_EQ(Keys.Graph.GetCaptions(), Mouse.Graph.GetCaptions());
        EXPECT_EQ(Keys.Graph.GetPointPx(), Mouse.Graph.GetPointPx());
        EXPECT_TRUE(Keys.Image.Picture() == Mouse.Image.Picture());
      }
    }
  }
}

TEST(GraphKeys, EscapeDuringADragPutsTheCurveBackBitForBit) {
  struct TDrag {
    const char* Name;
    TFlags Flags;
    QPoint Press;
    std::vector<QPoint> Moves;
  };
  for (const TDrag& Drag : std::initializer_list<TDrag>{
           {"lower point, thresholds following", {}, {16, 400}, {{100, 250}, {40, 480}, {0, 700}}},
           {"middle point on a linear curve", {true, true, true}, {200, 300}, {{300, 200}, {250, 250}}},
           {"upper threshold", Unconstrained, {UpperGripX, 380}, {{UpperGripX, 200}, {UpperGripX, 500}}},
       }) {
    SCOPED_TRACE(Drag.Name);
    Pen Start = RestingPen();
    Start.P2X = 185; // a value that is not the round trip of its pixel, kept bit for bit
    Start.PressureResolution = 469;
    TGraphOnImage Graph(500, PensOf({Start}));
    TDrawClass& G = Graph.Graph;
    SetFlags(G, Drag.Flags);
    Graph.Show(0);
    G.MouseMove(Drag.Press.x(), Drag.Press.y());
    const QImage Before = Graph.Image.Picture().copy();
    const auto PointsBefore = G.GetPointPx();

    G.MouseDown(Drag.Press.x(), Drag.Press.y());
    ASSERT_TRUE(G.IsDragging());
    for (const QPoint& To : Drag.Moves)
      G.MouseMove(To.x(), To.y());
    ASSERT_NE(Graph.Pens[0], Start);

    EXPECT_TRUE(G.KeyDown(Qt::Key_Escape, Qt::NoModifier));
    EXPECT_FALSE(G.IsDragging());
    EXPECT_EQ(Graph.Pens[0], Start);
    EXPECT_EQ(G.GetPointPx(), PointsBefore);
    EXPECT_TRUE(Graph.Image.Picture() == Before);
    EXPECT_EQ(G.GetCaptions(), (TCaptions{"Opacity:", "Force:", "-", "-", "Info"}));

    // The button is still down: moving on drags nothing, the release ends quietly.
    G.MouseMove(300, 100);
    G.MouseUp();
    EXPECT_EQ(Graph.Pens[0], Start);
    EXPECT_TRUE(Graph.Image.Picture() == Before);
  }
}

// The mark shows on the control while it has the focus, around the selected
// handle, and never enters the picture the curve layer is erased from.
TEST(GraphKeys, FocusMarkIsShownOverThePictureNotInIt) {
  TGraphOnImage Graph(500, PensOf({RestingPen()}));
  TDrawClass& G = Graph.Graph;
  Graph.Show(0);
  const QImage Before = Graph.Image.Picture().copy();
  Graph.Image.show();
  QApplication::setActiveWindow(&Graph.Image);
  Graph.Image.setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(Graph.Image.hasFocus());
  G.FocusIn(Qt::TabFocusReason);
  ASSERT_TRUE(G.KeyDown(Qt::Key_Tab, Qt::NoModifier));

  const QRect Mark = Graph.Image.FocusMark();
  EXPECT_TRUE(Mark.contains(QPoint(200, 300)));
  EXPECT_FALSE(Mark.contains(QPoint(16, 400)));
  const QImage Shown = Graph.Image.grab().toImage();
  int Differing = 0;
  for (int Y = 0; Y < Shown.height(); ++Y)
    for (int X = 0; X < Shown.width(); ++X)
      if (ColourAt(Shown, X, Y) != ColourAt(Before, X, Y)) {
        EXPECT_TRUE(Mark.contains(X, Y)) << X << ", " << Y;
        ++Differing;
      }
  EXPECT_GT(Differing, 8);
  EXPECT_TRUE(Graph.Image.Picture() == Before);

  ASSERT_TRUE(G.KeyDown(Qt::Key_Up, Qt::NoModifier));
  ASSERT_TRUE(G.KeyDown(Qt::Key_Down, Qt::NoModifier));
  EXPECT_TRUE(Graph.Image.Picture() == Before);

  Graph.Image.clearFocus();
  EXPECT_TRUE(Graph.Image.grab().toImage().convertToFormat(Before.format()) == Before);
}

} // namespace
