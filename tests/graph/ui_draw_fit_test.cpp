#include "graph_style.h"
#include "graph_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr QRgb ProposalColour = GraphStyle::FitCurveColor;
constexpr QRgb ProposalThresholdColour = GraphStyle::FitThresholdColor;
// Light, normal, hard.
constexpr std::array<QRgb, 3> RoundColours = GraphStyle::RoundColors;
constexpr QRgb GridGrey = GraphStyle::GridColor;
constexpr QRgb White = GraphStyle::PlotAreaColor;

// At rest, one value per pixel: lower point (16, 400), middle (200, 300),
// upper (484, 100), thresholds on rows 380 and 420.
Pen RestingPen() {
  return PixelPen({16, 400}, {200, 300}, {484, 100}, 380, 420);
}

// PixelPen on Scale times the resolution: every value Scale times as large.
Pen ScaledPixelPen(int Scale, QPoint Lower, QPoint Middle, QPoint Upper, int UpperThresholdY, int LowerThresholdY) {
  Pen Result = PixelPen(Lower, Middle, Upper, UpperThresholdY, LowerThresholdY);
  Result.PressureResolution *= Scale;
  for (std::int32_t Pen::*Field : CurveFields)
    Result.*Field *= Scale;
  return Result;
}

// A proposal that keeps to the right-hand side of the plot area, away from
// the histogram's bars, with its thresholds on grid rows.
Pen ProposalOnTheRight() {
  return PixelPen({420, 484}, {450, 250}, {480, 16}, 250, 406);
}

TFitPreview PreviewOf(Pen Proposal, std::vector<std::array<int, 3>> Bins = {}) {
  return {std::move(Proposal), std::move(Bins)};
}

// The base layer alone: painting the curve layer once more erases it.
QImage BaseOf(TGraphOnImage& Graph) {
  Graph.Graph.DrawCurve();
  QImage Base = Graph.Image.Picture().copy();
  Graph.Graph.DrawCurve();
  return Base;
}

TEST(GraphFitPreview, TheProposalIsDashedThroughItsVerticesWithItsThresholdsInTheBaseLayer) {
  const struct {
    const char* Name;
    int Scale;
    QPoint Lower, Middle, Upper;
    int UpperThresholdY, LowerThresholdY;
  } Cases[] = {
      {"bent below the shown curve", 1, {16, 440}, {380, 420}, {470, 60}, 300, 460},
      {"steep, crossing the shown curve", 1, {60, 484}, {90, 120}, {420, 40}, 200, 470},
      {"on twice the resolution", 2, {36, 484}, {316, 384}, {440, 60}, 134, 454},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const Pen Shown = ScaledPixelPen(Case.Scale, {16, 400}, {200, 300}, {484, 100}, 380, 420);
    TGraphOnImage Plain(500, PensOf({Shown}));
    Plain.Show(0);
    const QImage PlainBase = BaseOf(Plain);

    TGraphOnImage Graph(500, PensOf({Shown}));
    Graph.Show(0);
    EXPECT_FALSE(Graph.Graph.FitPreviewDrawn());
    const Pen Proposal =
        ScaledPixelPen(Case.Scale, Case.Lower, Case.Middle, Case.Upper, Case.UpperThresholdY, Case.LowerThresholdY);
    Graph.Graph.SetFitPreview(PreviewOf(Proposal));
    EXPECT_TRUE(Graph.Graph.FitPreviewDrawn());
    const QImage Base = BaseOf(Graph);

    const TCurvePolyline Vertices = CurvePolyline(Case.Lower, Case.Middle, Case.Upper);
    for (std::size_t i = 1; i + 1 < Vertices.size(); ++i)
      EXPECT_EQ(ColourAt(Base, Vertices[i].x(), Vertices[i].y()), ProposalColour) << "vertex " << i;

    // Nothing but the proposal and its thresholds is added, and the
    // thresholds lie on their own rows only, across the plot area.
    int ProposalPixels = 0;
    std::array<int, 2> ThresholdPixels{};
    for (int y = 0; y < Base.height(); ++y) {
      for (int x = 0; x < Base.width(); ++x) {
        const QRgb Colour = ColourAt(Base, x, y);
        if (Colour == ColourAt(PlainBase, x, y))
          continue;
        if (Colour == ProposalColour) {
          ++ProposalPixels;
          continue;
        }
        ASSERT_EQ(Colour, ProposalThresholdColour) << "at " << x << ", " << y;
        ASSERT_TRUE(y == Case.UpperThresholdY || y == Case.LowerThresholdY) << "at " << x << ", " << y;
        ASSERT_TRUE(x > 16 && x < 484) << "at " << x << ", " << y;
        ++ThresholdPixels[y == Case.UpperThresholdY ? 0 : 1];
      }
    }
    // Dashed: a solid line would take a pixel for every step between its
    // vertices, a dashed one about half of them.
    int SolidPixels = 0;
    for (std::size_t i = 0; i + 1 < Vertices.size(); ++i)
      SolidPixels +=
          std::max(std::abs(Vertices[i + 1].x() - Vertices[i].x()), std::abs(Vertices[i + 1].y() - Vertices[i].y()));
    EXPECT_GT(ProposalPixels, SolidPixels * 45 / 100);
    EXPECT_LT(ProposalPixels, SolidPixels * 75 / 100);
    for (const int Count : ThresholdPixels) {
      EXPECT_GT(Count, 467 * 45 / 100);
      EXPECT_LT(Count, 467 * 75 / 100);
    }
  }
}

// How far each round's bar reaches along row Y, counted from the plot area's
// left edge (x 16): its rightmost pixel's distance plus one, 0 with none.
std::array<int, 3> BarLengths(const QImage& Base, int Y) {
  std::array<int, 3> Lengths{};
  for (int x = 17; x < 484; ++x)
    for (std::size_t r = 0; r < 3; ++r)
      if (ColourAt(Base, x, Y) == RoundColours[r])
        Lengths[r] = x - 16 + 1;
  return Lengths;
}

TEST(GraphFitPreview, TheHistogramHasABarPerRoundAlongEachSliceOfForces) {
  // The largest count reaches 140 pixels (0.3 of 468). Five slices of the 468
  // rows end on rows 390, 297, 203 and 110 (93.6 rows each, rounded).
  const struct {
    const char* Name;
    std::vector<std::array<int, 3>> Bins;
    std::vector<std::pair<int, std::array<int, 3>>> Rows;
  } Cases[] = {
      {"one slice of 4/2/0", {{4, 2, 0}}, {{460, {140, 70, 0}}, {300, {140, 70, 0}}, {17, {140, 70, 0}}}},
      {"the largest count in the hard round", {{0, 1, 3}}, {{300, {0, 47, 140}}}},
      {"five slices, the first at force 0",
       {{0, 0, 0}, {1, 3, 2}, {0, 0, 0}, {6, 0, 0}, {0, 5, 4}},
       {{460, {0, 0, 0}},
        {391, {0, 0, 0}},
        {390, {23, 70, 47}},
        {298, {23, 70, 47}},
        {297, {0, 0, 0}},
        {204, {0, 0, 0}},
        {203, {140, 0, 0}},
        {111, {140, 0, 0}},
        {110, {0, 117, 93}},
        {17, {0, 117, 93}}}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TGraphOnImage Graph(500, PensOf({RestingPen()}));
    Graph.Show(0);
    Graph.Graph.SetFitPreview(PreviewOf(ProposalOnTheRight(), Case.Bins));
    const QImage Base = BaseOf(Graph);
    for (const auto& [Row, Lengths] : Case.Rows) {
      SCOPED_TRACE(Row);
      EXPECT_EQ(BarLengths(Base, Row), Lengths);
      // Under the frame and the grid, and without gaps: up to the longest
      // bar's end no pixel is left white.
      EXPECT_EQ(ColourAt(Base, 16, Row), GraphStyle::FrameColor);
      EXPECT_EQ(ColourAt(Base, 94, Row), GridGrey);
      const int Longest = std::max({Lengths[0], Lengths[1], Lengths[2]});
      for (int x = 17; x < 16 + Longest; ++x)
        ASSERT_NE(ColourAt(Base, x, Row), White) << "at " << x;
    }
  }
}

TEST(GraphFitPreview, TakenAwayOrAnotherCurveShownLeavesThePictureWithoutIt) {
  const Pen Other = PixelPen({16, 470}, {300, 420}, {484, 30}, 350, 460);
  const TFitPreview First = PreviewOf(PixelPen({16, 440}, {380, 420}, {470, 60}, 300, 460), {{1, 2, 3}, {3, 2, 1}});
  const TFitPreview Second = PreviewOf(ProposalOnTheRight(), {{0, 0, 5}});
  // The saved curve differs from the shown one, so it is drawn as well.
  const std::vector<Pen> Saved = {PixelPen({16, 400}, {260, 300}, {484, 100}, 380, 420), Other};
  const struct {
    const char* Name;
    std::function<void(TGraphOnImage&)> Step;
    std::int32_t Index;
    std::optional<TFitPreview> Left;
  } Cases[] = {
      {"taken away", [](TGraphOnImage& G) { G.Graph.SetFitPreview(std::nullopt); }, 0, std::nullopt},
      {"the same curve shown again", [](TGraphOnImage& G) { G.Show(0); }, 0, std::nullopt},
      {"the other curve shown", [](TGraphOnImage& G) { G.Show(1); }, 1, std::nullopt},
      {"the empty graph shown", [](TGraphOnImage& G) { G.Show(-1); }, -1, std::nullopt},
      {"replaced by another", [&](TGraphOnImage& G) { G.Graph.SetFitPreview(Second); }, 0, Second},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TGraphOnImage Graph(500, PensOf({RestingPen(), Other}));
    Graph.Saved = Saved;
    Graph.Show(0);
    const QImage Before = Graph.Image.Picture().copy();
    Graph.Graph.SetFitPreview(First);
    ASSERT_TRUE(Graph.Graph.FitPreviewDrawn());
    ASSERT_NE(Graph.Image.Picture(), Before);
    Case.Step(Graph);
    EXPECT_EQ(Graph.Graph.FitPreviewDrawn(), Case.Left.has_value());

    TGraphOnImage Fresh(500, PensOf({RestingPen(), Other}));
    Fresh.Saved = Saved;
    Fresh.Show(Case.Index);
    if (Case.Left)
      Fresh.Graph.SetFitPreview(Case.Left);
    EXPECT_EQ(Graph.Image.Picture(), Fresh.Image.Picture());
  }
}

TEST(GraphFitPreview, NothingIsDrawnWithoutAShownCurve) {
  TGraphOnImage Graph(500, PensOf({RestingPen()}));
  Graph.Show(-1);
  const QImage Empty = Graph.Image.Picture().copy();
  Graph.Graph.SetFitPreview(PreviewOf(RestingPen(), {{3, 2, 1}}));
  EXPECT_FALSE(Graph.Graph.FitPreviewDrawn());
  EXPECT_EQ(Graph.Image.Picture(), Empty);
}

// The curve layer is erased by painting it again: a drag step and its Escape
// must give back the picture byte for byte over the preview.
TEST(GraphFitPreview, ADragAndItsEscapePutThePictureBackOverThePreview) {
  const std::vector<std::array<int, 3>> ManyBins = {{2, 5, 1}, {7, 3, 0}, {1, 1, 9}, {4, 0, 2},
                                                    {0, 6, 6}, {3, 3, 3}, {8, 1, 0}, {2, 2, 5}};
  const struct {
    const char* Name;
    TFitPreview Preview;
    std::vector<Pen> Saved;
  } Cases[] = {
      {"a proposal crossing the curve and its thresholds",
       PreviewOf(PixelPen({60, 484}, {90, 120}, {420, 40}, 380, 420)),
       {}},
      {"bars under the curve's points", PreviewOf(ProposalOnTheRight(), ManyBins), {}},
      {"with the saved curve coming and going",
       PreviewOf(PixelPen({16, 440}, {380, 420}, {470, 60}, 300, 460), ManyBins),
       {RestingPen()}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TGraphOnImage Graph(500, PensOf({RestingPen()}));
    TDrawClass& G = Graph.Graph;
    Graph.Saved = Case.Saved;
    Graph.Show(0);
    G.SetFitPreview(Case.Preview);
    const QImage Shown = Graph.Image.Picture().copy();

    G.DrawCurve();
    EXPECT_NE(Graph.Image.Picture(), Shown);
    G.DrawCurve();
    EXPECT_EQ(Graph.Image.Picture(), Shown);

    G.MouseDown(200, 300);
    G.MouseMove(260, 150);
    G.MouseMove(100, 170);
    EXPECT_TRUE(G.FitPreviewDrawn());
    EXPECT_EQ(G.SavedCurveDrawn(), !Case.Saved.empty());
    EXPECT_NE(Graph.Image.Picture(), Shown);
    EXPECT_TRUE(G.KeyDown(Qt::Key_Escape, Qt::NoModifier));
    EXPECT_TRUE(G.FitPreviewDrawn());
    EXPECT_EQ(Graph.Image.Picture(), Shown);
  }
}

TEST(GraphFitPreview, APreviewChangedDuringADragIsKeptByItsEscape) {
  const TFitPreview Preview = PreviewOf(ProposalOnTheRight(), {{4, 2, 0}, {1, 5, 3}});
  TGraphOnImage Graph(500, PensOf({RestingPen()}));
  TDrawClass& G = Graph.Graph;
  Graph.Show(0);
  G.MouseDown(200, 300);
  G.MouseMove(260, 150);
  G.SetFitPreview(Preview);
  G.MouseMove(100, 170);
  G.KeyDown(Qt::Key_Escape, Qt::NoModifier);

  TGraphOnImage Fresh(500, PensOf({RestingPen()}));
  Fresh.Show(0);
  Fresh.Graph.SetFitPreview(Preview);
  EXPECT_EQ(Graph.Image.Picture(), Fresh.Image.Picture());
}

} // namespace
