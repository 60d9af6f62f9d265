#include "graph_style.h"
#include "graph_test_support.h"

#include <QApplication>
#include <QPalette>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

constexpr QRgb White = GraphStyle::PlotAreaColor;
constexpr QRgb Black = GraphStyle::FrameColor;
constexpr QRgb Grey = GraphStyle::GridColor;
constexpr QRgb Label = GraphStyle::LabelColor;
constexpr QRgb CurveBlue = GraphStyle::CurveColor;
constexpr QRgb RingRed = GraphStyle::RingColor;
constexpr QRgb Green = GraphStyle::UpperThresholdColor;
constexpr QRgb Blue = GraphStyle::LowerThresholdColor;

QRgb Back() {
  // The frame follows the palette, so its colour is read at run time. The mask drops the alpha
  // byte that rgb() sets.
  return QApplication::palette().color(QPalette::Window).rgb() & 0xFFFFFFu;
}

// What NOT-XOR leaves where Source is painted over Below.
QRgb NotXor(QRgb Source, QRgb Below) {
  // Over white this gives Source itself, over black its complement, and applied twice it gives
  // Below back. Blue 0x0000FF over black reads 0xFFFF00.
  return ~(Source ^ Below) & 0xFFFFFFu;
}

// The bounding box of every pixel of Colour inside Area, empty when none.
QRect Extent(const QImage& Picture, QRgb Colour, const QRect& Area) {
  // A default QRect is null, and uniting it with a pixel's rectangle gives just that rectangle, so
  // the first hit needs no case of its own.
  QRect Found;
  // bottom() and right() name the last row and column inside the rectangle, hence <= in both
  // loops.
  for (int y = Area.top(); y <= Area.bottom(); ++y)
    for (int x = Area.left(); x <= Area.right(); ++x)
      if (ColourAt(Picture, x, y) == Colour)
        Found |= QRect(x, y, 1, 1);
  return Found;
}

// A curve away from the corners, the labels and the grid lines' crossings.
Pen OrdinaryPen() {
  // The arguments are the resolution, the three points as x and y pairs, then the upper and the
  // lower threshold.
  return ValuePen(1023, 0, 100, 500, 400, 1023, 900, 300, 200);
}

TEST(DrawClass, StartsEmptyAndPaintsNothing) {
  TGraphOnImage Graph(500);
  const QImage Before = Graph.Image.Picture().copy();
  TDrawClass Fresh(&Graph.Image);
  EXPECT_EQ(Fresh.GetShownPen(), nullptr);
  EXPECT_EQ(Fresh.GetPointPx(), (std::array<QPoint, 3>{}));
  EXPECT_EQ(Fresh.GetUpperThresholdY(), 0);
  EXPECT_EQ(Fresh.GetLowerThresholdY(), 0);
  EXPECT_FALSE(Fresh.IsDragging());
  EXPECT_EQ(Fresh.GetHitIndex(), 0);
  EXPECT_EQ(Fresh.GetCaptions(), TCaptions{});
  EXPECT_TRUE(Fresh.GetLockThresholds());
  EXPECT_FALSE(Fresh.GetLinearCurve());
  EXPECT_TRUE(Fresh.GetRestrictPoints());
  EXPECT_EQ(Graph.Image.Picture(), Before);
}

// The graph edits its own copy of the shown curve and tells every step; the
// curve it was given, and the records it came from, stay as they were.
TEST(DrawClass, EditsAreToldAndNeverMadeInTheRecords) {
  const Pen Second = ValuePen(1023, 0, 0, 300, 300, 1023, 1023, 1023, 0);
  TGraphOnImage Graph(500, PensOf({OrdinaryPen(), Second}));
  TDrawClass& G = Graph.Graph;
  std::vector<Pen> Told;
  QObject::connect(&G, &TDrawClass::CurveChanged, [&](const Pen& Values) { Told.push_back(Values); });
  const APen Records = Graph.Pens;
  G.ShowPen(Records[1]);
  const QPoint Middle = G.GetPointPx()[1];
  G.MouseDown(Middle.x(), Middle.y());
  G.MouseMove(Middle.x() + 20, Middle.y());
  G.MouseMove(Middle.x() + 40, Middle.y() - 10);
  G.MouseUp();
  ASSERT_EQ(Told.size(), 2u) << "one change per drag step";
  ASSERT_NE(G.GetShownPen(), nullptr);
  EXPECT_EQ(Told.back(), *G.GetShownPen());
  EXPECT_NE(Told.front(), Told.back());
  EXPECT_EQ(Told.back().ButtonName, "Tip") << "the whole record, not only its curve values";
  EXPECT_EQ(Records[1], Second);

  // Escape puts the curve back, and tells that too.
  G.MouseDown(G.GetPointPx()[1].x(), G.GetPointPx()[1].y());
  G.MouseMove(G.GetPointPx()[1].x() + 30, G.GetPointPx()[1].y());
  const Pen BeforeEscape = Told[Told.size() - 2];
  ASSERT_TRUE(G.KeyDown(Qt::Key_Escape, Qt::NoModifier));
  EXPECT_EQ(Told.back(), BeforeEscape);
  EXPECT_EQ(*G.GetShownPen(), BeforeEscape);

  // With nobody listening the graph still drags its own copy.
  QObject::disconnect(&G, &TDrawClass::CurveChanged, nullptr, nullptr);
  const std::size_t Count = Told.size();
  G.MouseDown(G.GetPointPx()[1].x(), G.GetPointPx()[1].y());
  G.MouseMove(G.GetPointPx()[1].x() - 30, G.GetPointPx()[1].y());
  EXPECT_EQ(Told.size(), Count);
  EXPECT_NE(*G.GetShownPen(), BeforeEscape);
}

TEST(DrawClass, ShowPenPlacesThePointsAndThresholds) {
  TGraphOnImage Graph(500, PensOf({OrdinaryPen(), ValuePen(1023, 0, 0, 300, 300, 1023, 1023, 1023, 0)}));
  Graph.Show(1);
  ASSERT_NE(Graph.Graph.GetShownPen(), nullptr);
  EXPECT_EQ(*Graph.Graph.GetShownPen(), ValuePen(1023, 0, 0, 300, 300, 1023, 1023, 1023, 0));
  EXPECT_EQ(Graph.Graph.GetPointPx(), (std::array<QPoint, 3>{QPoint(16, 484), QPoint(153, 347), QPoint(484, 16)}));
  EXPECT_EQ(Graph.Graph.GetUpperThresholdY(), 16);
  EXPECT_EQ(Graph.Graph.GetLowerThresholdY(), 484);
  EXPECT_EQ(Graph.Graph.Polyline().front(), QPoint(16, 484));
  EXPECT_EQ(Graph.Graph.Polyline().back(), QPoint(484, 16));

  // The control's size is read anew each time.
  Graph.Image.resize(625, 625);
  Graph.Show(1);
  EXPECT_EQ(Graph.Graph.GetPointPx(), (std::array<QPoint, 3>{QPoint(16, 609), QPoint(190, 435), QPoint(609, 16)}));
  EXPECT_EQ(Graph.Image.Picture().size(), QSize(625, 625));
}

TEST(DrawClass, GridLinesAndColours) {
  const QRgb B = Back();
  // The grid takes six whole steps from the edge at 16. At 500 pixels a step is 468 / 6 = 78, and
  // the last line falls on 484. At 625 pixels 593 / 6 = 98.8 is cut to 98, so the last line falls
  // on 16 + 588 = 604 and columns 605 to 608 stay white.
  const struct {
    int Size;
    int X, Y;
    QRgb Colour;
    const char* Why;
  } Cases[] = {
      {500, 5, 5, B, "frame"},
      {500, 499, 499, B, "frame corner"},
      {500, 15, 200, B, "frame beside the plot area"},
      {500, 485, 200, B, "frame right of the plot area"},
      {500, 100, 200, White, "plot area"},
      {500, 16, 200, Black, "left edge line"},
      {500, 484, 200, Black, "right edge line, the plot area's last column"},
      {500, 200, 16, Black, "top edge line"},
      {500, 200, 484, Black, "bottom edge line"},
      {500, 94, 200, Grey, "vertical line 1"},
      {500, 172, 200, Grey, "vertical line 2"},
      {500, 250, 200, Grey, "vertical line 3"},
      {500, 328, 200, Grey, "vertical line 4"},
      {500, 406, 200, Grey, "vertical line 5"},
      {500, 200, 94, Grey, "horizontal line 1"},
      {500, 200, 406, Grey, "horizontal line 5"},
      {500, 95, 200, White, "beside a line"},
      {500, 16, 94, Grey, "horizontal lines are drawn over the vertical ones"},
      {500, 484, 94, Black, "horizontal lines leave out their end pixel"},
      {500, 484, 483, Black, "the right line's last pixel"},
      {500, 484, 484, B, "neither edge line reaches the far corner"},
      {500, 16, 484, Black, "the bottom line starts on the corner"},
      {625, 114, 300, Grey, "625 wide: steps of 98"},
      {625, 506, 300, Grey, "625 wide: vertical line 5"},
      {625, 604, 300, Black, "625 wide: the last line short of the edge"},
      {625, 605, 300, White, "625 wide: plot area beyond the last line"},
      {625, 608, 300, White, "625 wide: the plot area's last column"},
      {625, 609, 300, B, "625 wide: frame"},
      {625, 300, 604, Black, "625 high: the last line"},
      {625, 300, 606, White, "625 high: below the last line"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(std::to_string(Case.Size) + " at " + std::to_string(Case.X) + "," + std::to_string(Case.Y) + ": " +
                 Case.Why);
    TGraphOnImage Graph(Case.Size);
    Graph.Graph.DrawGrid();
    EXPECT_EQ(ColourAt(Graph.Image.Picture(), Case.X, Case.Y), Case.Colour);
  }
}

TEST(DrawClass, CornerLabelsAndDotsOnlyWithACurve) {
  const QRect LowerLeftLabel(21, 470, 60, 14);
  const QRect UpperRightLabel(432, 21, 68, 14);
  const auto CheckEmpty = [&](const QImage& Picture) {
    EXPECT_TRUE(Extent(Picture, Label, Picture.rect()).isEmpty());
    EXPECT_EQ(ColourAt(Picture, 16, 484), Black);
    EXPECT_EQ(ColourAt(Picture, 13, 484), Back());
    EXPECT_EQ(ColourAt(Picture, 484, 13), Back());
  };
  {
    SCOPED_TRACE("no curve chosen");
    TGraphOnImage Graph(500, PensOf({OrdinaryPen()}));
    Graph.Show(-1);
    EXPECT_EQ(Graph.Graph.GetShownPen(), nullptr);
    CheckEmpty(Graph.Image.Picture());
  }
  {
    SCOPED_TRACE("empty array");
    TGraphOnImage Graph(500);
    Graph.Show(0);
    CheckEmpty(Graph.Image.Picture());
  }
  {
    SCOPED_TRACE("a curve");
    TGraphOnImage Graph(500, PensOf({OrdinaryPen(), ValuePen(7, 0, 0, 3, 3, 7, 7, 7, 0)}));
    Graph.Show(0);
    Graph.Graph.DrawCurve(); // leaves the base layer alone
    const QImage& Picture = Graph.Image.Picture();
    const QRect All = Extent(Picture, Label, Picture.rect());
    const QRect LowerLeft = Extent(Picture, Label, LowerLeftLabel);
    const QRect UpperRight = Extent(Picture, Label, UpperRightLabel);
    ASSERT_FALSE(LowerLeft.isEmpty());
    ASSERT_FALSE(UpperRight.isEmpty());
    EXPECT_EQ(All, LowerLeft | UpperRight) << "no label pixels elsewhere";
    // Placed by the top-left corner of the text line, so the glyphs start
    // just below and right of it.
    EXPECT_LE(LowerLeft.left(), 23);
    EXPECT_LE(LowerLeft.top(), 473);
    EXPECT_LE(UpperRight.left(), 434);
    EXPECT_LE(UpperRight.top(), 24);

    // The dots: a white disc with a black rim on each corner.
    EXPECT_EQ(ColourAt(Picture, 16, 484), White);
    EXPECT_EQ(ColourAt(Picture, 13, 484), Black);
    EXPECT_EQ(ColourAt(Picture, 484, 16), White);
    EXPECT_EQ(ColourAt(Picture, 487, 16), Black);

    // The upper label carries the resolution: "[7,7]" is narrower than "[1023,1023]".
    Graph.Show(1);
    Graph.Graph.DrawCurve();
    const QRect Narrow = Extent(Graph.Image.Picture(), Label, UpperRightLabel);
    EXPECT_EQ(Narrow.right(), UpperRight.right()) << "placed by its right end";
    EXPECT_LT(Narrow.width() + 20, UpperRight.width());
  }
}

TEST(DrawClass, AnIndexPastTheEndShowsTheEmptyGraphAndTheMouseLeavesItAlone) {
  TGraphOnImage Graph(500, PensOf({OrdinaryPen()}));
  Graph.Show(-1);
  const QImage Empty = Graph.Image.Picture().copy();
  Graph.Show(3);
  EXPECT_EQ(Graph.Graph.GetShownPen(), nullptr);
  EXPECT_EQ(Graph.Image.Picture(), Empty);
  Graph.Graph.MouseDown(16, 484);
  Graph.Graph.MouseMove(200, 200);
  EXPECT_FALSE(Graph.Graph.IsDragging());
  EXPECT_EQ(Graph.Graph.GetCaptions(), TCaptions{});
  EXPECT_EQ(Graph.Image.Picture(), Empty);
}

TEST(DrawClass, PaintingTheCurveLayerTwiceRestoresThePicture) {
  const struct {
    const char* Name;
    Pen Shown;
    int Size;
  } Cases[] = {
      {"an ordinary curve", OrdinaryPen(), 500},
      {"an ordinary curve at 625", OrdinaryPen(), 625},
      {"points and thresholds on one another", ValuePen(1023, 500, 500, 500, 500, 500, 500, 500, 500), 500},
      {"points on the corners", ValuePen(1023, 0, 0, 0, 1023, 1023, 1023, 1023, 0), 500},
      {"values outside the scale", ValuePen(1023, -300, 2000, 1500, -40, 4000, 5000, 1100, -30), 500},
      {"values far outside the picture",
       ValuePen(1, 0, 0, 2000000000, -2000000000, -2000000000, 2000000000, -2000000000, 2000000000), 500},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TGraphOnImage Graph(Case.Size, PensOf({Case.Shown}));
    Graph.Show(0);
    const QImage Shown = Graph.Image.Picture().copy();
    Graph.Graph.DrawCurve();
    const QImage Base = Graph.Image.Picture().copy();
    EXPECT_NE(Base, Shown);
    Graph.Graph.DrawCurve();
    EXPECT_EQ(Graph.Image.Picture(), Shown);
    // Without the curve layer only the base layer's colours remain.
    for (const QRgb Colour : {CurveBlue, RingRed, Green, Blue})
      EXPECT_TRUE(Extent(Base, Colour, Base.rect()).isEmpty());
  }
}

TEST(DrawClass, RingAndCurveCombineWhereTheyCross) {
  // A level curve through the middle point at (260, 260), clear of grid lines.
  TGraphOnImage Graph(500, PensOf({PixelPen({16, 260}, {260, 260}, {484, 260}, 100, 110)}));
  Graph.Show(0);
  const QImage& Picture = Graph.Image.Picture();
  EXPECT_EQ(ColourAt(Picture, 256, 260), NotXor(RingRed, CurveBlue)) << "ring over curve over white";
  EXPECT_EQ(ColourAt(Picture, 256, 260), 0x058D5Fu);
  EXPECT_EQ(ColourAt(Picture, 260, 260), CurveBlue) << "the ring is hollow";
  EXPECT_EQ(ColourAt(Picture, 260, 256), RingRed) << "ring alone";
  EXPECT_EQ(ColourAt(Picture, 200, 260), CurveBlue) << "curve alone";
  EXPECT_EQ(ColourAt(Picture, 250, 260), NotXor(CurveBlue, Grey)) << "curve over a grid line";
  EXPECT_EQ(ColourAt(Picture, 200, 100), Green) << "upper threshold line";
  EXPECT_EQ(ColourAt(Picture, 200, 110), Blue) << "lower threshold line";
}

TEST(DrawClass, TheCurveIsStrokedAsOneFigure) {
  // Separate strokes would cover each joint twice and, under NOT-XOR, punch
  // holes there. The thresholds lie below the curve's rows.
  TGraphOnImage Graph(500, PensOf({PixelPen({16, 400}, {60, 90}, {484, 100}, 450, 460)}));
  Graph.Show(0);
  const QImage Shown = Graph.Image.Picture().copy();
  Graph.Graph.DrawCurve();
  const QImage& Base = Graph.Image.Picture();
  const TCurvePolyline Vertices = Graph.Graph.Polyline();
  int Checked = 0;
  for (std::size_t i = 2; i + 1 < Vertices.size(); ++i) {
    const QPoint Joint = Vertices[i];
    bool NearRing = false;
    for (const QPoint& Point : Graph.Graph.GetPointPx())
      NearRing |= std::abs(Joint.x() - Point.x()) < 7 && std::abs(Joint.y() - Point.y()) < 7;
    if (NearRing)
      continue;
    SCOPED_TRACE("joint " + std::to_string(i));
    EXPECT_EQ(ColourAt(Shown, Joint.x(), Joint.y()), NotXor(CurveBlue, ColourAt(Base, Joint.x(), Joint.y())));
    ++Checked;
  }
  EXPECT_GT(Checked, 15);
}

TEST(DrawClass, ThresholdLinesAndGrips) {
  const QRgb B = Back();
  const struct {
    const char* Name;
    int UpperRow, LowerRow;
    int X, Y;
    QRgb Colour;
  } Cases[] = {
      {"upper line starts 3 left of the plot", 300, 400, 13, 300, NotXor(Green, B)},
      {"upper line leaves out its end pixel", 300, 400, 484, 300, Black},
      {"upper line's last pixel", 300, 400, 483, 300, Green},
      {"upper grip left of the plot", 300, 400, 6, 300, NotXor(Green, B)},
      {"upper grip is hollow", 300, 400, 9, 300, B},
      {"lower line starts on the left edge line", 300, 400, 16, 400, NotXor(Blue, Black)},
      {"lower line ends 2 right of the plot", 300, 400, 486, 400, NotXor(Blue, B)},
      {"lower grip right of the plot", 300, 400, 494, 400, NotXor(Blue, B)},
      {"an upper threshold above the plot sits in the frame", 14, 400, 200, 14, NotXor(Green, B)},
      {"its grip too", 14, 400, 6, 14, NotXor(Green, B)},
      {"a lower threshold below the plot sits in the frame", 300, 494, 200, 494, NotXor(Blue, B)},
      {"a threshold on the frame line", 300, 16, 200, 16, NotXor(Blue, Black)},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TGraphOnImage Graph(500, PensOf({PixelPen({16, 450}, {250, 200}, {484, 30}, Case.UpperRow, Case.LowerRow)}));
    Graph.Show(0);
    EXPECT_EQ(ColourAt(Graph.Image.Picture(), Case.X, Case.Y), Case.Colour);
  }
}

TEST(DrawClass, EveryPaintingIsShownOnTheControl) {
  TGraphOnImage Graph(500, PensOf({OrdinaryPen()}));
  // Alone on screen the control would take the focus and show the keyboard's
  // focus mark over the picture; that mark has its own test.
  Graph.Image.setFocusPolicy(Qt::NoFocus);
  Graph.Image.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Graph.Image));
  const auto Shown = [&] {
    QCoreApplication::processEvents();
    return Graph.Image.grab().toImage().convertToFormat(QImage::Format_RGB32) == Graph.Image.Picture();
  };
  struct TPaintCounter : QObject {
    int Paints = 0;
    bool eventFilter(QObject*, QEvent* Event) override {
      Paints += Event->type() == QEvent::Paint;
      return false;
    }
  } Counter;
  Graph.Image.installEventFilter(&Counter);

  for (const auto& [Name, Paint] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
           {"DrawGrid", [&] { Graph.Graph.DrawGrid(); }},
           {"ShowPen", [&] { Graph.Show(0); }},
           {"DrawCurve", [&] { Graph.Graph.DrawCurve(); }},
           {"a drag step",
            [&] {
              const QPoint Middle = Graph.Graph.GetPointPx()[1];
              Graph.Graph.MouseDown(Middle.x(), Middle.y());
              Graph.Graph.MouseMove(Middle.x() + 30, Middle.y() - 20);
            }},
       }) {
    SCOPED_TRACE(Name);
    QCoreApplication::processEvents();
    Counter.Paints = 0;
    Paint();
    QCoreApplication::processEvents();
    EXPECT_GT(Counter.Paints, 0);
    EXPECT_TRUE(Shown());
  }
}

} // namespace
