// The pen's live mark: where a pen pressing with some force is on the shown
// curve, a line at the force and a ring on the curve, drawn over the picture and
// never into it, with the pen's texts on the information line.
#include "graph_style.h"
#include "graph_test_support.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr QRgb MarkOrange = GraphStyle::PenMarkColor;
const TCaptions Rest{"Opacity:", "Force:", "-", "-", "Info"};
// The plot area inside its frame on the 500-pixel graph.
constexpr int PlotLeft = 17, PlotRight = 483;

// Every case sees the mark at 96 dpi: 7 pixels across, 1-pixel lines.
constexpr int RingReach = 3;

QImage Rendered(TGraphImage& Image) {
  return Image.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The mark as the control shows it: the rows marked across the whole plot area,
// the box of the other marked pixels, and pixels that differ from the picture
// in any other colour.
struct TSeenMark {
  std::vector<int> Rows;
  QRect Ring;
  int Stray = 0;
};

TSeenMark SeenMark(const QImage& Shown, const QImage& Picture) {
  TSeenMark Seen;
  for (int Y = 0; Y < Shown.height(); ++Y) {
    bool Whole = true;
    for (int X = PlotLeft; X <= PlotRight && Whole; ++X)
      Whole = ColourAt(Shown, X, Y) == MarkOrange;
    if (Whole)
      Seen.Rows.push_back(Y);
  }
  for (int Y = 0; Y < Shown.height(); ++Y) {
    const bool OnLine = std::find(Seen.Rows.begin(), Seen.Rows.end(), Y) != Seen.Rows.end();
    for (int X = 0; X < Shown.width(); ++X) {
      const QRgb Colour = ColourAt(Shown, X, Y);
      if (Colour == MarkOrange) {
        if (!OnLine || X < PlotLeft || X > PlotRight)
          Seen.Ring |= QRect(X, Y, 1, 1);
      } else if (Colour != ColourAt(Picture, X, Y)) {
        ++Seen.Stray;
      }
    }
  }
  return Seen;
}

QRect RingAround(QPoint At) {
  return QRect(At.x() - RingReach, At.y() - RingReach, (2 * RingReach) + 1, (2 * RingReach) + 1);
}

// With one value per pixel (PixelResolution): value v at x 16 + v and y 484 − v.
// The diagonal: the output is the force.
Pen Diagonal() {
  return PixelPen({16, 484}, {250, 250}, {484, 16}, 16, 484);
}

// The middle point at half the force: the force runs linearly along the curve,
// F = 468 t, and the output is 936 t − 468 t² (middle on the right) or 468 t²
// (middle on the left).
Pen BowedRight() {
  return PixelPen({16, 484}, {484, 250}, {484, 16}, 16, 484);
}
Pen BowedLeft() {
  return PixelPen({16, 484}, {16, 250}, {484, 16}, 16, 484);
}

// The curve from force 84 to 384; the tip touches at 104 and lets go below 64.
Pen Inside() {
  return PixelPen({16, 400}, {200, 300}, {484, 100}, 380, 420);
}

// The diagonal at resolution 2047: 468 pixels for 2047 units.
Pen Diagonal2047() {
  return ValuePen(2047, 0, 0, 1000, 1000, 2047, 2047, 2047, 0);
}

TEST(GraphPenMark, MarksTheCurveAtTheForceOverThePicture) {
  struct TMarkCase {
    const char* Name;
    Pen Curve;
    double Force;
    QPoint At;
    std::string Output;
    std::string ShownForce;
    double HeldForce;
    bool Touching = true;
  };
  const std::vector<TMarkCase> Cases = {
      {"diagonal", Diagonal(), 100, {116, 384}, "~100", "~100", 100},
      {"bowed right: 936/4 − 468/16 = 204.75", BowedRight(), 117, {221, 367}, "~205", "~117", 117},
      {"bowed left: 468/4 = 117", BowedLeft(), 234, {133, 250}, "~117", "~234", 234},
      {"below the lower point: its output", Inside(), 50, {16, 434}, "~0", "~50", 50},
      {"past the upper threshold, on the curve", Inside(), 104, {52, 380}, "~36", "~104", 104},
      {"past the upper point: its output", Inside(), 400, {484, 84}, "~468", "~400", 400},
      {"not touching: no output, off the curve", Diagonal(), 100, {16, 384}, "0", "~100", 100, false},
      {"another resolution: 1500 of 2047 is 342.9 pixels", Diagonal2047(), 1500, {359, 141}, "~1500", "~1500", 1500},
      {"a fraction of a unit", Diagonal2047(), 1500.4, {359, 141}, "~1500", "~1500", 1500.4},
      {"past the resolution: held to it", Diagonal2047(), 5000, {484, 16}, "~2047", "~2047", 2047},
      {"below zero: held to it", Diagonal2047(), -20, {16, 484}, "~0", "~0", 0},
  };
  for (const TMarkCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TGraphOnImage Graph(500, PensOf({Case.Curve}));
    ASSERT_EQ(Graph.Image.logicalDpiX(), 96);
    TDrawClass& G = Graph.Graph;
    Graph.Show(0);
    // Over the lower point: its texts on the information line.
    G.MouseMove(G.GetPointPx()[0].x(), G.GetPointPx()[0].y());
    ASSERT_EQ(G.GetCaptions().Title, "Lower Point");
    const QImage Before = Graph.Image.Picture().copy();
    const TSeenMark Unmarked = SeenMark(Rendered(Graph.Image), Before);
    ASSERT_TRUE(Unmarked.Rows.empty() && Unmarked.Ring.isEmpty() && Unmarked.Stray == 0)
        << "the picture itself holds the mark's colour";

    G.ShowPenForce(Case.Force, Case.Touching);
    const QImage Shown = Rendered(Graph.Image);
    const TSeenMark Marked = SeenMark(Shown, Before);
    EXPECT_EQ(Marked.Rows, std::vector<int>{Case.At.y()});
    EXPECT_EQ(Marked.Ring, RingAround(Case.At));
    EXPECT_EQ(Marked.Stray, 0);
    // A filled dot on the curve while touching, a hollow ring while not; the
    // ring's middle is on the line's row, so look just above it.
    const QPoint Middle = Case.At - QPoint(0, 1);
    EXPECT_EQ(ColourAt(Shown, Middle.x(), Middle.y()) == MarkOrange, Case.Touching);
    EXPECT_EQ(G.GetCaptions(), (TCaptions{"Opacity:", "Force:", Case.Output, Case.ShownForce,
                                          Case.Touching ? "Pen" : "Pen, not touching"}));
    EXPECT_EQ(G.GetPenForce(), Case.HeldForce);
    EXPECT_TRUE(Graph.Image.Picture() == Before);

    G.ShowPenForce(std::nullopt);
    EXPECT_TRUE(Rendered(Graph.Image) == Before);
    EXPECT_EQ(G.GetCaptions(), Rest);
    EXPECT_EQ(G.GetPenForce(), std::nullopt);
    EXPECT_TRUE(Graph.Image.Picture() == Before);
  }
}

// A tablet moves the mark hundreds of times a second, and the control repaints
// only the pixels the mark leaves and takes. What reaches the screen must still
// be the picture with the mark where it is now, and no trace where it was.
TEST(GraphPenMark, RepaintsWhatTheMarkLeavesAndTakes) {
  TGraphOnImage Graph(500, PensOf({BowedRight()}));
  TDrawClass& G = Graph.Graph;
  Graph.Show(0);
  const QImage Before = Graph.Image.Picture().copy();
  // Without the focus, and so without the focus mark over the picture.
  Graph.Image.setFocusPolicy(Qt::NoFocus);
  Graph.Image.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Graph.Image));
  const auto OnScreen = [&] {
    QApplication::processEvents();
    return Graph.Image.screen()->grabWindow(Graph.Image.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  };
  ASSERT_TRUE(OnScreen() == Before);

  const std::vector<std::optional<double>> Forces = {100, 101, 101.3, 300, 20, 468, std::nullopt, 250, std::nullopt};
  for (const std::optional<double>& Force : Forces) {
    SCOPED_TRACE(Force ? std::to_string(*Force) : std::string("none"));
    G.ShowPenForce(Force);
    const QImage Shown = OnScreen();
    EXPECT_TRUE(Shown == Rendered(Graph.Image));
    const TSeenMark Seen = SeenMark(Shown, Before);
    EXPECT_EQ(Seen.Rows.size(), Force ? 1U : 0U);
    EXPECT_EQ(Seen.Stray, 0);
  }
  EXPECT_TRUE(Graph.Image.Picture() == Before);
}

// Whatever shows another curve, or none, takes the mark and its texts away.
TEST(GraphPenMark, ShowingAnotherCurveOrNoneTakesTheMarkAway) {
  const std::vector<std::pair<const char*, std::function<void(TGraphOnImage&)>>> Ends = {
      {"another curve", [](TGraphOnImage& Graph) { Graph.Show(1); }},
      {"the same curve shown again", [](TGraphOnImage& Graph) { Graph.Show(0); }},
      {"the empty graph", [](TGraphOnImage& Graph) { Graph.Show(-1); }},
      {"an index past the end", [](TGraphOnImage& Graph) { Graph.Show(7); }},
      {"a force that is not a number",
       [](TGraphOnImage& Graph) { Graph.Graph.ShowPenForce(std::numeric_limits<double>::quiet_NaN()); }},
  };
  for (const auto& [Name, End] : Ends) {
    SCOPED_TRACE(Name);
    TGraphOnImage Graph(500, PensOf({Diagonal(), BowedLeft()}));
    TDrawClass& G = Graph.Graph;
    Graph.Show(0);
    G.ShowPenForce(200);
    ASSERT_TRUE(Graph.Image.PenMark().has_value());
    End(Graph);
    EXPECT_FALSE(Graph.Image.PenMark().has_value());
    EXPECT_EQ(G.GetPenForce(), std::nullopt);
    EXPECT_EQ(G.GetCaptions(), Rest);
    EXPECT_TRUE(Rendered(Graph.Image) == Graph.Image.Picture());
  }

  // With no curve there is nothing to mark.
  TGraphOnImage Empty(500, PensOf({Diagonal()}));
  Empty.Show(-1);
  const QImage Before = Empty.Image.Picture().copy();
  const TCaptions CaptionsBefore = Empty.Graph.GetCaptions();
  Empty.Graph.ShowPenForce(200);
  EXPECT_FALSE(Empty.Image.PenMark().has_value());
  EXPECT_EQ(Empty.Graph.GetPenForce(), std::nullopt);
  EXPECT_EQ(Empty.Graph.GetCaptions(), CaptionsBefore);
  EXPECT_TRUE(Rendered(Empty.Image) == Before);
}

// A drag keeps its texts and ignores the pen; a mark shown before stays at its
// force on the curve as the drag or the keys reshape it: where a graph showing
// the reshaped curve from the start puts it.
TEST(GraphPenMark, FollowsTheCurveAsItIsReshapedAndLeavesADragAlone) {
  TGraphOnImage Graph(500, PensOf({Diagonal()}));
  TDrawClass& G = Graph.Graph;
  Graph.Show(0);
  G.ShowPenForce(100);
  const TPenMark Unreshaped = *Graph.Image.PenMark();

  G.MouseMove(250, 250);
  G.MouseDown(250, 250);
  ASSERT_TRUE(G.IsDragging());
  G.MouseMove(330, 330);
  const TCaptions DragCaptions = G.GetCaptions();
  ASSERT_EQ(DragCaptions.Title, "Middle Point");
  G.ShowPenForce(300);
  G.ShowPenForce(std::nullopt);
  EXPECT_EQ(G.GetCaptions(), DragCaptions);
  EXPECT_EQ(G.GetPenForce(), 100);

  const auto MarkOnAFreshGraph = [](const Pen& Curve) {
    TGraphOnImage Fresh(500, PensOf({Curve}));
    Fresh.Show(0);
    Fresh.Graph.ShowPenForce(100);
    return *Fresh.Image.PenMark();
  };
  ASSERT_TRUE(Graph.Image.PenMark().has_value());
  EXPECT_EQ(*Graph.Image.PenMark(), MarkOnAFreshGraph(Graph.Pens[0]));
  EXPECT_NE(Graph.Image.PenMark()->AtCurve, Unreshaped.AtCurve);
  EXPECT_EQ(Graph.Image.PenMark()->LineY, Unreshaped.LineY);

  G.MouseUp();
  G.FocusIn(Qt::TabFocusReason);
  ASSERT_TRUE(G.KeyDown(Qt::Key_Tab, Qt::NoModifier));
  ASSERT_TRUE(G.KeyDown(Qt::Key_Down, Qt::ShiftModifier));
  EXPECT_EQ(*Graph.Image.PenMark(), MarkOnAFreshGraph(Graph.Pens[0]));

  // After the drag the pen has the graph again.
  G.ShowPenForce(300);
  EXPECT_EQ(G.GetPenForce(), 300);
  EXPECT_EQ(G.GetCaptions().Title, "Pen");
}

} // namespace
