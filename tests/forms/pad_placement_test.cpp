// Where the test pad opens on screens from a wide desktop to one narrower than
// the main window: beside the window, which steps aside only when it must, or
// over the window's side away from the graph.
#include "pad_placement.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The main window, its graph and the pad as the program lays them out at a
// scale (in per cent), with a frame of 1 pixel and a 30-pixel title bar.
struct TScaledWindows {
  int Percent;
  int Scaled(int Pixels) const { return Pixels * Percent / 100; }
  QSize Window() const { return {Scaled(757) + 2, Scaled(591) + 31}; }
  QSize Pad() const { return {Scaled(480) + 2, Scaled(420) + 31}; }
  int PadMinWidth() const { return Scaled(340) + 2; }
  // The graph's plot from the window's top-left; on its right side, or mirrored
  // to its left.
  QRect Graph(bool OnTheLeft) const {
    const int Side = Scaled(500);
    const int Left = 1 + Scaled(217);
    return {OnTheLeft ? Window().width() - Left - Side : Left, 30 + Scaled(27), Side, Side};
  }
};

struct TCase {
  const char* Name;
  QRect Free;
  int Percent;
  std::optional<QPoint> WindowAt; // else centred, as the program opens it
  bool GraphOnTheLeft;
  // What comes out: the window's top-left and the pad's place.
  QPoint Window;
  QRect Pad;
};

std::string Text(const QRect& Place) {
  return std::to_string(Place.left()) + ',' + std::to_string(Place.top()) + ' ' + std::to_string(Place.width()) + 'x' +
         std::to_string(Place.height());
}

// Screens from a wide desktop to one narrower than the main window: the free
// area is the screen less a 40-pixel task bar.
TEST(PadPlacement, ThePadGoesBesideTheWindowWhenTheScreenHoldsBothElseItSparesTheGraph) {
  const std::nullopt_t Centred = std::nullopt;
  const QRect FullHd(0, 0, 1920, 1040);
  const TCase Cases[] = {
      // Room on both sides of the window: it stays, the pad goes right.
      {"1920x1080 at 96 dpi", FullHd, 100, Centred, false, {580, 208}, {1347, 208, 482, 451}},
      // Room only on the window's left, and the pad as low as the screen lets it be.
      {"1920x1080, window at the right", FullHd, 100, QPoint(1161, 700), false, {1161, 700}, {671, 589, 482, 451}},
      // Side by side only with the window moved: 229 pixels left rather than 230 right.
      {"1280x800 at 96 dpi", {0, 0, 1280, 760}, 100, Centred, false, {31, 68}, {798, 68, 482, 451}},
      {"1280x800, window already aside", {0, 0, 1280, 760}, 100, QPoint(0, 50), false, {0, 50}, {767, 50, 482, 451}},
      {"1920x1080 at 150 % (1280 at 96)", FullHd, 150, Centred, false, {53, 61}, {1198, 61, 722, 661}},
      // A screen left of the main one, its task bar on top: here the left side needs less.
      {"1280x800 on the left", {-1280, 40, 1280, 760}, 100, Centred, false, {-790, 108}, {-1280, 108, 482, 451}},
      // Only the pad's narrowest fits beside: the window goes to the edge, the pad takes the rest.
      {"1152x864 at 96 dpi", {0, 0, 1152, 824}, 100, Centred, false, {0, 100}, {767, 100, 385, 451}},
      // No room for both: the pad over the lists, the window moved right (and its
      // top onto the screen) to clear the graph.
      {"1366x768 at 125 %", {0, 0, 1366, 728}, 125, Centred, false, {338, 0}, {0, 0, 602, 556}},
      {"1024x768 at 96 dpi", {0, 0, 1024, 728}, 100, Centred, false, {265, 52}, {0, 52, 475, 451}},
      {"1024x768, graph on the left", {0, 0, 1024, 728}, 100, Centred, true, {0, 52}, {549, 52, 475, 451}},
      // Too narrow to clear the graph: the window at the right edge, the pad at its narrowest.
      {"800x600 at 96 dpi", {0, 0, 800, 560}, 100, Centred, false, {41, 0}, {0, 0, 342, 451}},
      {"640x480, narrower than the window", {0, 0, 640, 440}, 100, Centred, false, {0, 0}, {0, 0, 342, 440}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TScaledWindows Scale{Case.Percent};
    const QPoint Middle = Case.Free.center() - QPoint(Scale.Window().width() / 2, Scale.Window().height() / 2);
    const QRect Window(Case.WindowAt.value_or(Middle), Scale.Window());
    const QRect Graph = Scale.Graph(Case.GraphOnTheLeft).translated(Window.topLeft());
    const TPadRoom Room{
        .Free = Case.Free, .Window = Window, .Graph = Graph, .Pad = Scale.Pad(), .PadMinWidth = Scale.PadMinWidth()};
    const TPadPlace Place = PlacePadBeside(Room);

    EXPECT_EQ(Place.Window, Case.Window);
    EXPECT_EQ(Place.Pad, Case.Pad) << Text(Place.Pad);
    EXPECT_TRUE(Case.Free.contains(Place.Pad)) << Text(Place.Pad);
    const QRect Moved(Place.Window, Window.size());
    const QRect MovedGraph = Graph.translated(Place.Window - Window.topLeft());
    if (Place.Window != Window.topLeft()) {
      // Moved, the window lies on the screen, as much of it as fits from the top-left.
      EXPECT_GE(Moved.left(), Case.Free.left());
      EXPECT_GE(Moved.top(), Case.Free.top());
      if (Window.width() <= Case.Free.width()) {
        EXPECT_LE(Moved.right(), Case.Free.right());
      }
    }
    if (Case.Free.width() >= Window.width() + Room.Gap + Room.PadMinWidth) {
      EXPECT_FALSE(Place.Pad.intersects(Moved)) << Text(Place.Pad) << " on " << Text(Moved);
      // The gap apart, on either side.
      EXPECT_TRUE(Place.Pad.left() == Moved.right() + 1 + Room.Gap || Place.Pad.right() + 1 + Room.Gap == Moved.left());
    } else {
      // Over the window's side away from the graph, and clear of it where the screen allows.
      EXPECT_EQ(Place.Pad.center().x() < MovedGraph.center().x(), !Case.GraphOnTheLeft);
      const int Spare = Case.Free.width() - Window.width() - Room.Gap;
      const int BesideGraph =
          Spare + (Case.GraphOnTheLeft ? Window.right() - Graph.right() : Graph.left() - Window.left());
      EXPECT_EQ(Place.Pad.intersects(MovedGraph.adjusted(-Room.Gap, 0, Room.Gap, 0)), BesideGraph < Room.PadMinWidth)
          << Text(Place.Pad) << " over the graph " << Text(MovedGraph);
    }
  }
}

} // namespace
