// What the graph tells its owner, and in which order: a drag from its press to
// its release, Escape, a key move, hover, and a drag cut short by ShowPen.
#include "graph_test_support.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Every signal of the graph, in the order they came, with what they carried.
struct TToldEvent {
  std::string Kind;
  int Handle = -1;
  Pen Values{};
  Pen Before{};
  Pen After{};
};

struct TTold {
  explicit TTold(TDrawClass& Graph) {
    QObject::connect(&Graph, &TDrawClass::DragBegan, [this](int Handle) { Events.push_back({"began", Handle}); });
    QObject::connect(&Graph, &TDrawClass::CurveChanged, [this](const Pen& Values) {
      Events.push_back({"curve", -1, Values});
    });
    QObject::connect(&Graph, &TDrawClass::CaptionsChanged,
                     [this](const TCaptions& Shown) { Captions.push_back(Shown); });
    QObject::connect(&Graph, &TDrawClass::DragEnded, [this](int Handle, const Pen& Before, const Pen& After) {
      Events.push_back({"ended", Handle, {}, Before, After});
    });
    QObject::connect(&Graph, &TDrawClass::DragCancelled, [this](int Handle) {
      Events.push_back({"cancelled", Handle});
    });
    QObject::connect(&Graph, &TDrawClass::KeyMoved, [this](int Handle, const Pen& Before, const Pen& After) {
      Events.push_back({"key", Handle, {}, Before, After});
    });
  }
  std::vector<std::string> Kinds() const {
    std::vector<std::string> Result;
    for (const TToldEvent& Event : Events)
      Result.push_back(Event.Kind);
    return Result;
  }
  std::vector<TToldEvent> Events;
  std::vector<TCaptions> Captions;
};

Pen RestingPen() {
  return PixelPen({16, 400}, {200, 300}, {484, 100}, 380, 420);
}

// A drag of each handle: the press, two moves and the release tell the start,
// each step's values (those the graph then holds), and the end with the
// press's values as Before and the last step's as After.
TEST(GraphSignals, ADragTellsItsStartEachStepAndItsEnd) {
  const struct {
    const char* Name;
    QPoint Press;
    int Handle;
    std::vector<QPoint> Moves;
  } Cases[] = {
      {"the middle point", {200, 300}, 1, {{230, 280}, {260, 150}}},
      {"the lower point", {16, 400}, 0, {{16, 350}, {16, 300}}},
      {"the upper point", {484, 100}, 2, {{484, 60}, {400, 40}}},
      {"the upper threshold", {UpperGripX, 380}, 3, {{UpperGripX, 350}, {UpperGripX, 330}}},
      {"the lower threshold", {LowerGripX, 420}, 4, {{LowerGripX, 440}, {LowerGripX, 460}}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TGraphOnImage Graph(500, PensOf({RestingPen()}));
    TDrawClass& G = Graph.Graph;
    G.SetLockThresholds(false);
    Graph.Show(0);
    TTold Told(G);

    G.MouseDown(Case.Press.x(), Case.Press.y());
    ASSERT_EQ(Told.Kinds(), std::vector<std::string>{"began"});
    EXPECT_EQ(Told.Events[0].Handle, Case.Handle);
    std::vector<Pen> Steps;
    for (const QPoint& To : Case.Moves) {
      G.MouseMove(To.x(), To.y());
      ASSERT_NE(G.GetShownPen(), nullptr);
      Steps.push_back(*G.GetShownPen());
      ASSERT_FALSE(Told.Events.empty());
      EXPECT_EQ(Told.Events.back().Kind, "curve");
      EXPECT_EQ(Told.Events.back().Values, Steps.back());
    }
    ASSERT_NE(Steps.front(), RestingPen()) << "every step moves the handle";
    ASSERT_NE(Steps.back(), Steps.front());
    G.MouseUp();

    EXPECT_EQ(Told.Kinds(), (std::vector<std::string>{"began", "curve", "curve", "ended"}));
    const TToldEvent& End = Told.Events.back();
    EXPECT_EQ(End.Handle, Case.Handle);
    EXPECT_EQ(End.Before, RestingPen());
    EXPECT_EQ(End.After, Steps.back());
    EXPECT_EQ(Graph.Pens[0], Steps.back()) << "the listener holds what the graph shows";
    EXPECT_EQ(Told.Captions.size(), 2 + Case.Moves.size()) << "the press, each step and the release";
    EXPECT_EQ(Told.Captions.back(), G.GetCaptions());
  }
}

// Escape gives the press's values back, then says the drag is cancelled; the
// release after it ends nothing more.
TEST(GraphSignals, EscapeTellsThePressValuesThenTheCancelAndNoEnd) {
  TGraphOnImage Graph(500, PensOf({RestingPen()}));
  TDrawClass& G = Graph.Graph;
  Graph.Show(0);
  TTold Told(G);
  G.MouseDown(200, 300);
  G.MouseMove(260, 150);
  G.MouseMove(300, 120);
  ASSERT_NE(Graph.Pens[0], RestingPen());
  ASSERT_TRUE(G.KeyDown(Qt::Key_Escape, Qt::NoModifier));
  G.MouseMove(320, 100);
  G.MouseUp();

  EXPECT_EQ(Told.Kinds(), (std::vector<std::string>{"began", "curve", "curve", "curve", "cancelled"}));
  EXPECT_EQ(Told.Events[3].Values, RestingPen());
  EXPECT_EQ(Told.Events[4].Handle, 1);
  EXPECT_EQ(Graph.Pens[0], RestingPen());
  ASSERT_EQ(Told.Captions.size(), 6u);
  EXPECT_EQ(Told.Captions[3], (TCaptions{"Opacity:", "Force:", "-", "-", "Info"})) << "the texts after Escape";
}

// An arrow key moves the selected handle: its values, then the move with the
// values before and after it. Keys that move nothing tell no curve.
TEST(GraphSignals, AKeyMoveTellsTheCurveThenTheMove) {
  TGraphOnImage Graph(500, PensOf({RestingPen()}));
  TDrawClass& G = Graph.Graph;
  Graph.Show(0);
  TTold Told(G);
  G.FocusIn(Qt::TabFocusReason);
  ASSERT_TRUE(G.KeyDown(Qt::Key_Tab, Qt::NoModifier));
  EXPECT_TRUE(Told.Events.empty()) << "choosing a handle changes no curve";
  ASSERT_EQ(Told.Captions.size(), 2u) << "Tab focus and Tab";
  EXPECT_EQ(Told.Captions.back().Title, "Middle Point");

  ASSERT_TRUE(G.KeyDown(Qt::Key_Right, Qt::ShiftModifier));
  Pen Moved = RestingPen();
  Moved.P2X += 10;
  ASSERT_EQ(Told.Kinds(), (std::vector<std::string>{"curve", "key"}));
  EXPECT_EQ(Told.Events[0].Values, Moved);
  EXPECT_EQ(Told.Events[1].Handle, 1);
  EXPECT_EQ(Told.Events[1].Before, RestingPen());
  EXPECT_EQ(Told.Events[1].After, Moved);
  EXPECT_EQ(Told.Captions.size(), 3u);

  EXPECT_FALSE(G.KeyDown(Qt::Key_A, Qt::NoModifier));
  EXPECT_FALSE(G.KeyDown(Qt::Key_Escape, Qt::NoModifier)) << "no drag to cancel";
  EXPECT_EQ(Told.Events.size(), 2u);
  EXPECT_EQ(Told.Captions.size(), 3u) << "a key the graph has no use for leaves the texts alone";
}

// Hover, a press that hits nothing, a press on a locked grip and its moves
// only change the texts.
TEST(GraphSignals, HoverAndPressesThatDragNothingTellOnlyTheTexts) {
  const struct {
    const char* Name;
    std::function<void(TDrawClass&)> Gesture;
    std::vector<TCaptions> Captions;
  } Cases[] = {
      {"hover over a point and off it",
       [](TDrawClass& G) {
         G.MouseMove(200, 300);
         G.MouseMove(300, 200);
       },
       {{"Opacity:", "Force:", "~184", "~184", "Middle Point"}, {"Opacity:", "Force:", "-", "-", "Info"}}},
      {"a press, move and release over nothing",
       [](TDrawClass& G) {
         G.MouseDown(300, 200);
         G.MouseMove(310, 210);
         G.MouseUp();
       },
       {{}, {"Opacity:", "Force:", "-", "-", "Info"}, {"Opacity:", "Force:", "-", "-", "Info"}}},
      {"a locked grip pressed and moved",
       [](TDrawClass& G) {
         G.MouseDown(UpperGripX, 380);
         G.MouseMove(UpperGripX, 381);
       },
       {{}, {"Value:", "", "~104", "", "Upper Threshold"}}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TGraphOnImage Graph(500, PensOf({RestingPen()}));
    Graph.Show(0);
    TTold Told(Graph.Graph);
    Case.Gesture(Graph.Graph);
    EXPECT_TRUE(Told.Events.empty());
    EXPECT_EQ(Told.Captions, Case.Captions);
    EXPECT_EQ(Graph.Pens[0], RestingPen());
  }
}

// A curve shown during a drag ends the drag first, as its release would: the
// listener hears the end before anything of the new curve, and no step more.
TEST(GraphSignals, ShowingACurveDuringADragEndsItFirst) {
  const Pen Other = PixelPen({16, 450}, {250, 250}, {484, 50}, 430, 470);
  TGraphOnImage Graph(500, PensOf({RestingPen(), Other}));
  TDrawClass& G = Graph.Graph;
  Graph.Show(0);
  G.MouseDown(200, 300);
  G.MouseMove(260, 150);
  const Pen Dragged = *G.GetShownPen();
  QSignalSpy Ended(&G, &TDrawClass::DragEnded);
  QSignalSpy Changed(&G, &TDrawClass::CurveChanged);
  QObject::connect(&G, &TDrawClass::DragEnded, [&] {
    ASSERT_NE(G.GetShownPen(), nullptr);
    EXPECT_EQ(*G.GetShownPen(), Dragged) << "the old curve still shown when its end is told";
    EXPECT_FALSE(G.IsDragging());
  });
  Graph.Show(1);

  ASSERT_EQ(Ended.count(), 1);
  EXPECT_EQ(Ended[0][0].toInt(), 1);
  EXPECT_EQ(Ended[0][1].value<Pen>(), RestingPen());
  EXPECT_EQ(Ended[0][2].value<Pen>(), Dragged);
  EXPECT_EQ(Changed.count(), 0) << "showing a curve is no edit";
  EXPECT_FALSE(G.IsDragging());

  // The button still down and the release after it: nothing more to tell.
  G.MouseMove(300, 100);
  G.MouseUp();
  EXPECT_EQ(Ended.count(), 1);
  EXPECT_EQ(Changed.count(), 0);
  EXPECT_EQ(*G.GetShownPen(), Other);
}

// The texts of the pen's mark come by signal, also when the mark is taken away.
TEST(GraphSignals, ThePenMarkTellsItsTexts) {
  TGraphOnImage Graph(500, PensOf({ValuePen(1023, 0, 0, 512, 512, 1023, 1023, 1023, 0)}));
  Graph.Show(0);
  QSignalSpy Captions(&Graph.Graph, &TDrawClass::CaptionsChanged);
  Graph.Graph.ShowPenForce(300, false);
  Graph.Graph.ShowPenForce(std::nullopt);
  ASSERT_EQ(Captions.count(), 2);
  EXPECT_EQ(Captions[0][0].value<TCaptions>(), (TCaptions{"Opacity:", "Force:", "0", "~300", "Pen, not touching"}));
  EXPECT_EQ(Captions[1][0].value<TCaptions>(), (TCaptions{"Opacity:", "Force:", "-", "-", "Info"}));
}

} // namespace
