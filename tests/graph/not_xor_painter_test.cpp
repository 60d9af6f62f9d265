/*
 * Checks pixel by pixel a stroke 3 pixels wide and a painter that combines colour and picture as
 * NOT (picture XOR colour). Strokes come back as horizontal spans, which the helpers turn into
 * sets of pixels to compare with shapes built by hand. Painting the same thing again must restore
 * the picture, and this works only if one call touches a pixel once, so overlap between spans is
 * tested apart from shape. The last two tests take QPainter as the reference: exactly for
 * ellipses, within tolerances for curves.
 */
#include "not_xor_painter.h"
#include "graph_mapping.h"
#include "graph_test_support.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using TPixels = std::set<std::pair<int, int>>;

// Both ends of a span count as covered. The set swallows duplicates, so a comparison made through
// it cannot reveal a pixel covered twice; StrokeSpansAreSortedAndDisjoint looks at the raw spans
// for that.
TPixels PixelsOf(const std::vector<TPixelSpan>& Spans) {
  TPixels Pixels;
  for (const TPixelSpan& Span : Spans)
    for (int x = Span.Left; x <= Span.Right; ++x)
      Pixels.insert({x, Span.Y});
  return Pixels;
}

// All four sides are inclusive: Block(19, 19, 21, 21) is 9 pixels.
TPixels Block(int Left, int Top, int Right, int Bottom) {
  TPixels Pixels;
  for (int y = Top; y <= Bottom; ++y)
    for (int x = Left; x <= Right; ++x)
      Pixels.insert({x, y});
  return Pixels;
}

// The default clip covers pixels 0 to 99 both ways, so it cuts nothing off the shapes that rely on
// it.
std::vector<TPixelSpan> Stroke(std::vector<QPoint> Vertices, QRect Clip = QRect(0, 0, 100, 100)) {
  std::vector<TPixelSpan> Spans;
  StrokeSpans(Vertices.data(), Vertices.size(), Clip, Spans);
  return Spans;
}

TEST(NotXorPainter, StrokeShapes) {
  // Carves the cut corners out of a full block. For the diagonal, (12, 9) lies 3/√2 ≈ 2.12 from
  // the line and goes, while (11, 9) at 2/√2 ≈ 1.41 is within 1.5 and stays.
  const auto Without = [](TPixels Pixels, std::initializer_list<std::pair<int, int>> Gone) {
    for (const auto& Pixel : Gone)
      Pixels.erase(Pixel);
    return Pixels;
  };
  const struct {
    const char* Name;
    std::vector<QPoint> Vertices;
    TPixels Expected;
  } Cases[] = {
      // Every pixel centre within 1.5 of the point: the 3 × 3 block.
      {"a lone point", {{20, 20}}, Block(19, 19, 21, 21)},
      {"a segment of length 0", {{20, 20}, {20, 20}}, Block(19, 19, 21, 21)},
      {"a level segment and its round ends", {{10, 20}, {30, 20}}, Block(9, 19, 31, 21)},
      {"an upright segment", {{20, 10}, {20, 30}}, Block(19, 9, 21, 31)},
      {"a segment drawn backwards", {{30, 20}, {10, 20}}, Block(9, 19, 31, 21)},
      // A diagonal run: 1.5 across reaches the neighbours on the row and
      // column, and the corners of the end discs are cut.
      {"a diagonal segment",
       {{10, 10}, {13, 13}},
       Without(Block(9, 9, 14, 14), {{12, 9},
                                     {13, 9},
                                     {14, 9},
                                     {13, 10},
                                     {14, 10},
                                     {14, 11},
                                     {9, 12},
                                     {9, 13},
                                     {10, 13},
                                     {9, 14},
                                     {10, 14},
                                     {11, 14}})},
      {"an L: the joint is round and covered once",
       {{10, 20}, {20, 20}, {20, 30}},
       [] {
         // The two legs share the 3 × 3 block around (20, 20), which the set holds once. Its outer
         // corner (21, 19) is 1.41 from the joint, so even a round joint fills it.
         TPixels Pixels = Block(9, 19, 21, 21);
         const TPixels Leg = Block(19, 19, 21, 31);
         Pixels.insert(Leg.begin(), Leg.end());
         return Pixels;
       }()},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(PixelsOf(Stroke(Case.Vertices)), Case.Expected);
  }
}

TEST(NotXorPainter, StrokeSpansAreSortedAndDisjoint) {
  const std::vector<std::vector<QPoint>> Polylines = {
      {{10, 20}, {60, 20}, {10, 20}},                     // back over itself
      {{10, 80}, {50, 10}, {90, 80}},                     // rows crossed twice
      {{50, 50}, {52, 50}, {52, 52}, {50, 52}, {50, 50}}, // a tight loop
  };
  for (const auto& Vertices : Polylines) {
    SCOPED_TRACE(Vertices.size());
    const std::vector<TPixelSpan> Spans = Stroke(Vertices);
    // Without spans the loop below would check nothing and pass.
    ASSERT_FALSE(Spans.empty());
    for (std::size_t i = 1; i < Spans.size(); ++i) {
      const TPixelSpan& Before = Spans[i - 1];
      const TPixelSpan& After = Spans[i];
      // On one row at least one bare pixel must separate two spans: after a span ending at 10 the
      // next may start at 12, but one starting at 11 should have been joined to it.
      EXPECT_TRUE(Before.Y < After.Y || (Before.Y == After.Y && Before.Right + 1 < After.Left))
          << "span " << i << " overlaps or touches the one before";
    }
  }
  EXPECT_EQ(PixelsOf(Stroke({{10, 20}, {60, 20}, {10, 20}})), PixelsOf(Stroke({{10, 20}, {60, 20}})))
      << "a path back over itself covers its pixels once";
}

TEST(NotXorPainter, StrokeKeepsInsideTheClip) {
  // Covers columns 0 to 49 and rows 0 to 39, the limits seen in the expected blocks.
  const QRect Clip(0, 0, 50, 40);
  const struct {
    const char* Name;
    std::vector<QPoint> Vertices;
    TPixels Expected;
  } Cases[] = {
      {"across the corner", {{-10, 1}, {60, 1}}, Block(0, 0, 49, 2)},
      {"outside altogether", {{-30, -30}, {-10, -10}}, {}},
      {"far away on both sides", {{-FarPixel, 20}, {FarPixel, 20}}, Block(0, 19, 49, 21)},
      {"from far above to far below", {{25, -FarPixel}, {25, FarPixel}}, Block(24, 0, 26, 39)},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(PixelsOf(Stroke(Case.Vertices, Clip)), Case.Expected);
  }
}

TEST(NotXorPainter, InvertsEachCoveredPixelOnce) {
  QImage Picture(60, 40, QImage::Format_RGB32);
  Picture.fill(Qt::white);
  // One pixel that is not white, at the path's turning point, shows that the result depends on
  // what lies beneath.
  Picture.setPixel(30, 20, 0xFF123456u);
  const QImage Before = Picture.copy();
  TNotXorPainter Painter;
  // The path runs out and back, so both segments cover (10, 20). Inverting per segment would turn
  // that pixel white again.
  const std::vector<QPoint> Vertices = {{5, 20}, {30, 20}, {5, 20}};
  Painter.Polyline(Picture, Vertices.data(), Vertices.size(), 0x2A72A0);
  EXPECT_EQ(Picture.pixel(10, 20), 0xFF2A72A0u) << "on white the colour itself";
  // Worked through: 2A72A0 XOR 123456 is 3846F6, and its complement is C7B909. The alpha byte
  // stays FF.
  EXPECT_EQ(Picture.pixel(30, 20), 0xFF000000u | (~(0x2A72A0u ^ 0x123456u) & 0xFFFFFFu));
  EXPECT_EQ(Picture.pixel(40, 20), 0xFFFFFFFFu);
  Painter.HorizontalLine(Picture, 8, 12, 5, 0x0000FF);
  EXPECT_EQ(Picture.pixel(8, 5), 0xFF0000FFu);
  EXPECT_EQ(Picture.pixel(11, 5), 0xFF0000FFu);
  EXPECT_EQ(Picture.pixel(12, 5), 0xFFFFFFFFu) << "end pixel left out";
  Painter.HorizontalLine(Picture, 20, 16, 5, 0x0000FF);
  EXPECT_EQ(Picture.pixel(20, 5), 0xFF0000FFu) << "drawn backwards, the start pixel is in";
  EXPECT_EQ(Picture.pixel(16, 5), 0xFFFFFFFFu);

  // NOT-XOR with the same colour is its own inverse, so the second round brings back the white and
  // the odd pixel alike.
  Painter.Polyline(Picture, Vertices.data(), Vertices.size(), 0x2A72A0);
  Painter.HorizontalLine(Picture, 8, 12, 5, 0x0000FF);
  Painter.HorizontalLine(Picture, 20, 16, 5, 0x0000FF);
  EXPECT_EQ(Picture, Before) << "painted twice, nothing is left";
}

// The outline is Qt's own: at any place it equals drawEllipse in NOT-XOR mode.
TEST(NotXorPainter, EllipsesMatchQt) {
  // The image is 64 × 50: the first and last boxes lie wholly outside it, and others are cut by
  // its edges.
  const QRect Boxes[] = {
      {96, 96, 8, 8}, {7, 31, 8, 8}, {-3, -4, 8, 8}, {55, 33, 8, 8}, {6, 47, 6, 6}, {57, 2, 6, 6}, {-200, 10, 6, 6},
  };
  for (const QRect& Box : Boxes) {
    SCOPED_TRACE(std::to_string(Box.x()) + "," + std::to_string(Box.y()) + " size " + std::to_string(Box.width()));
    QImage Mine(64, 50, QImage::Format_RGB32);
    Mine.fill(0xFF8090A0u);
    QImage Qts = Mine.copy();
    TNotXorPainter Painter;
    Painter.Ellipse(Mine, Box, 0xD00000);
    {
      // The inner scope ends the painter before its image is compared.
      QPainter Reference(&Qts);
      Reference.setRenderHint(QPainter::Antialiasing, false);
      Reference.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
      Reference.setPen(QPen(QColor(0xD00000), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      // White leaves the picture as it is in this mode, since NOT (d XOR FFFFFF) is d. The filled
      // inside therefore stays unchanged and only the outline shows.
      Reference.setBrush(Qt::white);
      Reference.drawEllipse(Box);
    }
    EXPECT_EQ(Mine, Qts);
  }
  EXPECT_FALSE(EllipseOutline({8, 8}).empty());
}

// Qt strokes the same polyline a little differently at the edges; the
// outlines should still agree on nearly every pixel.
TEST(NotXorPainter, StrokesResembleQts) {
  const TCurvePolyline Curves[] = {
      CurvePolyline({16, 484}, {250, 250}, {484, 16}),
      CurvePolyline({16, 484}, {16, 16}, {484, 16}),
      CurvePolyline({16, 300}, {400, 480}, {484, 100}),
  };
  for (const TCurvePolyline& Curve : Curves) {
    QImage Qts(500, 500, QImage::Format_RGB32);
    Qts.fill(Qt::white);
    {
      QPainter Reference(&Qts);
      Reference.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      Reference.drawPolyline(Curve.data(), int(Curve.size()));
    }
    std::vector<TPixelSpan> Spans;
    StrokeSpans(Curve.data(), Curve.size(), Qts.rect(), Spans);
    const TPixels Mine = PixelsOf(Spans);
    int Theirs = 0, Shared = 0;
    for (int y = 0; y < 500; ++y)
      for (int x = 0; x < 500; ++x)
        if (ColourAt(Qts, x, y) == 0) {
          ++Theirs;
          Shared += int(Mine.count({x, y}));
        }
    SCOPED_TRACE(std::to_string(Theirs) + " of Qt's pixels, " + std::to_string(Mine.size()) + " of mine");
    // More than 70% of Qt's pixels must be shared, and below the two totals must differ by less
    // than 2%. With 2000 of Qt's pixels that means at least 1401 shared and a difference of at
    // most 39. Multiplying avoids rounding, and an empty reference fails both checks.
    EXPECT_GT(Shared * 10, Theirs * 7);
    EXPECT_LT(std::abs(int(Mine.size()) - Theirs) * 50, Theirs);
  }
}

} // namespace
