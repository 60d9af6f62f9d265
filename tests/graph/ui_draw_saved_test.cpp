#include "graph_style.h"
#include "graph_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr QRgb SavedGrey = GraphStyle::SavedCurveColor;

// At rest, one value per pixel: lower point (16, 400), middle (200, 300),
// upper (484, 100), thresholds on rows 380 and 420 (grips at (9, 380) and (491, 420)).
Pen RestingPen() {
  return PixelPen({16, 400}, {200, 300}, {484, 100}, 380, 420);
}

// Record comes by value, so calls can be nested and the caller's pen keeps its values.
Pen With(Pen Record, std::int32_t Pen::*Field, std::int32_t Value) {
  Record.*Field = Value;
  return Record;
}

// The base layer alone: painting the curve layer once more erases it.
QImage BaseOf(TGraphOnImage& Graph) {
  Graph.Graph.DrawCurve();
  // A real copy is needed, because the next DrawCurve paints into this same picture to put the
  // curve back.
  QImage Base = Graph.Image.Picture().copy();
  Graph.Graph.DrawCurve();
  return Base;
}

bool HasColour(const QImage& Picture, QRgb Colour) {
  for (int y = 0; y < Picture.height(); ++y)
    for (int x = 0; x < Picture.width(); ++x)
      if (ColourAt(Picture, x, y) == Colour)
        return true;
  return false;
}

// Maps values onto a 500 pixel graph at one value per pixel: x counts right from column 16, y up
// from row 484. P2X 184 and P2Y 184 give (200, 300).
TCurvePolyline PixelPolyline(const Pen& Record) {
  return CurvePolyline({16 + Record.P1X, 484 - Record.P1Y}, {16 + Record.P2X, 484 - Record.P2Y},
                       {16 + Record.P3X, 484 - Record.P3Y});
}

TEST(GraphSavedCurve, DrawnOnlyWhileTheShownControlPointsDiffer) {
  const Pen Shown = RestingPen();
  const struct {
    const char* Name;
    std::vector<Pen> Saved;
    std::int32_t ShownIndex;
    bool Drawn;
  } Cases[] = {
      {"no saved curves", {}, 0, false},
      {"saved as shown", {Shown}, 0, false},
      {"middle point moved", {With(Shown, &Pen::P2X, 260)}, 0, true},
      {"lower point moved", {With(Shown, &Pen::P1Y, 40)}, 0, true},
      {"upper point moved", {With(Shown, &Pen::P3Y, 300)}, 0, true},
      {"only the thresholds differ",
       {With(With(Shown, &Pen::UpperThreshold, 200), &Pen::LowerThreshold, 10)},
       0,
       false},
      {"another curve differs", {Shown, With(Shown, &Pen::P2X, 30)}, 0, false},
      {"the other curve shown", {Shown, With(Shown, &Pen::P2X, 30)}, 1, true},
      {"no saved curve for the shown index", {Shown}, 1, false},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TGraphOnImage Plain(500, PensOf({Shown, Shown}));
    Plain.Show(Case.ShownIndex);
    const QImage PlainBase = BaseOf(Plain);

    TGraphOnImage Graph(500, PensOf({Shown, Shown}));
    Graph.Saved = Case.Saved;
    Graph.Show(Case.ShownIndex);
    EXPECT_EQ(Graph.Graph.SavedCurveDrawn(), Case.Drawn);
    const QImage Base = BaseOf(Graph);
    if (!Case.Drawn) {
      EXPECT_EQ(Base, PlainBase);
      continue;
    }
    // The saved curve runs through its own vertices, in light grey, and is
    // the only thing the base layer has beyond the plain one.
    const TCurvePolyline Vertices = PixelPolyline(Case.Saved[std::size_t(Case.ShownIndex)]);
    for (std::size_t i = 1; i + 1 < Vertices.size(); ++i)
      EXPECT_EQ(ColourAt(Base, Vertices[i].x(), Vertices[i].y()), SavedGrey) << "vertex " << i;
    for (int y = 0; y < Base.height(); ++y) {
      for (int x = 0; x < Base.width(); ++x) {
        if (ColourAt(Base, x, y) != ColourAt(PlainBase, x, y)) {
          ASSERT_EQ(ColourAt(Base, x, y), SavedGrey) << "at " << x << ", " << y;
        }
      }
    }
  }
}

TEST(GraphSavedCurve, TheCurveLayerPaintedTwiceRestoresThePictureWithTheSavedCurve) {
  const struct {
    const char* Name;
    Pen Shown;
    Pen Saved;
  } Cases[] = {
      {"crossing the shown curve", RestingPen(), PixelPen({16, 300}, {350, 420}, {484, 60}, 380, 420)},
      {"one pixel beside it", RestingPen(), With(RestingPen(), &Pen::P2X, 185)},
      {"saved on the corners", RestingPen(), ValuePen(PixelResolution, 0, 0, 0, 468, 468, 468, 0, 0)},
      {"saved far outside the picture", RestingPen(),
       ValuePen(1, 0, 0, 2000000000, -2000000000, -2000000000, 2000000000, 0, 0)},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TGraphOnImage Graph(500, PensOf({Case.Shown}));
    Graph.Saved = {Case.Saved};
    Graph.Show(0);
    EXPECT_TRUE(Graph.Graph.SavedCurveDrawn());
    const QImage Shown = Graph.Image.Picture().copy();
    Graph.Graph.DrawCurve();
    EXPECT_NE(Graph.Image.Picture(), Shown);
    Graph.Graph.DrawCurve();
    EXPECT_EQ(Graph.Image.Picture(), Shown);
  }
}

// Each step leaves the picture a fresh ShowPen of the changed record paints
// over the same saved curve.
TEST(GraphSavedCurve, EditsBringTheSavedCurveAndTakeItAway) {
  TGraphOnImage Graph(500, PensOf({RestingPen()}));
  TDrawClass& G = Graph.Graph;
  Graph.Saved = {RestingPen()};
  Graph.Show(0);
  const struct {
    const char* Name;
    std::function<void()> Step;
    bool Drawn;
  } Steps[] = {
      {"shown as saved", [] {}, false},
      {"a press on the middle point", [&] { G.MouseDown(200, 300); }, false},
      {"dragged away", [&] { G.MouseMove(230, 280); }, true},
      {"further", [&] { G.MouseMove(240, 260); }, true},
      {"dragged back onto its saved place", [&] { G.MouseMove(200, 300); }, false},
      {"away again and released",
       [&] {
         G.MouseMove(205, 300);
         G.MouseUp();
       },
       true},
      {"keys back onto the saved place",
       [&] {
         for (int i = 0; i < 5; ++i)
           G.KeyDown(Qt::Key_Left, Qt::NoModifier);
       },
       false},
      {"one key further", [&] { G.KeyDown(Qt::Key_Left, Qt::NoModifier); }, true},
      {"saved anew and shown",
       [&] {
         Graph.Saved = {Graph.Pens[0]};
         Graph.Show(0);
       },
       false},
      {"a drag Escape cancels",
       [&] {
         G.MouseDown(199, 300);
         G.MouseMove(100, 100);
         G.KeyDown(Qt::Key_Escape, Qt::NoModifier);
       },
       false},
      {"a threshold dragged",
       [&] {
         G.SetLockThresholds(false);
         G.MouseDown(UpperGripX, 380);
         G.MouseMove(UpperGripX, 200);
         G.MouseUp();
       },
       false},
      {"the upper point dragged with the thresholds changed",
       [&] {
         G.MouseDown(484, 100);
         G.MouseMove(484, 60);
         G.MouseUp();
       },
       true},
      {"shown again", [&] { Graph.Show(0); }, true},
  };
  for (const auto& [Name, Step, Drawn] : Steps) {
    SCOPED_TRACE(Name);
    Step();
    EXPECT_EQ(G.SavedCurveDrawn(), Drawn);
    TGraphOnImage Fresh(500, Graph.Pens);
    Fresh.Saved = Graph.Saved;
    Fresh.Show(0);
    ASSERT_EQ(Graph.Image.Picture(), Fresh.Image.Picture());
  }
}

TEST(GraphSavedCurve, ADragStepThatKeepsTheSavedCurveRepaintsOnlyTheCurveLayer) {
  TGraphOnImage Graph(500, PensOf({RestingPen()}));
  Graph.Saved = {RestingPen()};
  Graph.Show(0);
  Graph.Graph.MouseDown(200, 300);
  Graph.Graph.MouseMove(260, 150);
  ASSERT_TRUE(Graph.Graph.SavedCurveDrawn());
  // A mark only the base layer could wipe.
  QImage& Picture = Graph.Image.Picture();
  Picture.setPixel(300, 450, 0xFFFF00FFu);
  Graph.Graph.MouseMove(100, 170);
  EXPECT_EQ(ColourAt(Picture, 300, 450), 0xFF00FFu);
}

TEST(GraphSavedCurve, ASavedCurveWithoutAShownCurvePaintsNothing) {
  TGraphOnImage Graph(500, PensOf({RestingPen()}));
  Graph.Show(-1);
  const QImage Empty = Graph.Image.Picture().copy();
  Graph.Graph.ShowPen(std::nullopt, With(RestingPen(), &Pen::P2X, 30));
  EXPECT_EQ(Graph.Graph.GetShownPen(), nullptr);
  EXPECT_FALSE(Graph.Graph.SavedCurveDrawn());
  EXPECT_EQ(Graph.Image.Picture(), Empty);
  EXPECT_FALSE(HasColour(Graph.Image.Picture(), SavedGrey));
}

} // namespace
