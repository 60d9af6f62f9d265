// The information line in the user's language: the graph keeps its words as
// source texts and translates them whenever the window asks, so a language
// installed or taken away shows at the next GetCaptions, with no new event.
#include "graph_test_support.h"
#include "test_translators.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// German for the graph's words, in the graph's context only: a text asked for
// in another context stays English.
TWordsTranslator GermanGraphWords() {
  return TWordsTranslator("TDrawClass", {
                                            {"Opacity:", "Deckkraft:"},
                                            {"Force:", "Druck:"},
                                            {"Value:", "Wert:"},
                                            {"Info", "Hinweis"},
                                            {"Pen", "Stift"},
                                            {"Pen, not touching", "Stift, ohne Berührung"},
                                            {"Upper Threshold", "Obere Schwelle"},
                                            {"Lower Threshold", "Untere Schwelle"},
                                            {"Lower Point", "Unterer Punkt"},
                                            {"Middle Point", "Mittlerer Punkt"},
                                            {"Upper Point", "Oberer Punkt"},
                                        });
}

// The lower point at (16, 400), the middle at (200, 300), the upper at
// (484, 100); the upper threshold on row 380 (grip at x 9), the lower on row
// 420 (grip at x 491).
Pen RestingPen() {
  return PixelPen({16, 400}, {200, 300}, {484, 100}, 380, 420);
}

// Output equals force on this curve.
Pen Diagonal() {
  return PixelPen({16, 484}, {250, 250}, {484, 16}, 16, 484);
}

TEST(GraphLanguage, TheInformationLineFollowsTheLanguageOfTheMoment) {
  struct TCase {
    const char* Name;
    Pen Curve;
    std::function<void(TDrawClass&)> Reach;
    TCaptions English;
    TCaptions German;
  };
  const std::vector<TCase> Cases = {
      {"after a release",
       RestingPen(),
       [](TDrawClass& G) {
         G.MouseDown(200, 300);
         G.MouseUp();
       },
       {"Opacity:", "Force:", "-", "-", "Info"},
       {"Deckkraft:", "Druck:", "-", "-", "Hinweis"}},
      {"over the middle point",
       RestingPen(),
       [](TDrawClass& G) { G.MouseMove(200, 300); },
       {"Opacity:", "Force:", "~184", "~184", "Middle Point"},
       {"Deckkraft:", "Druck:", "~184", "~184", "Mittlerer Punkt"}},
      {"over the upper threshold's grip",
       RestingPen(),
       [](TDrawClass& G) { G.MouseMove(UpperGripX, 380); },
       {"Value:", "", "~104", "", "Upper Threshold"},
       {"Wert:", "", "~104", "", "Obere Schwelle"}},
      {"dragging the lower threshold",
       RestingPen(),
       [](TDrawClass& G) {
         G.SetLockThresholds(false);
         G.MouseDown(LowerGripX, 420);
         G.MouseMove(LowerGripX, 430);
       },
       {"Value:", "", "~54", "", "Lower Threshold"},
       {"Wert:", "", "~54", "", "Untere Schwelle"}},
      {"dragging the lower point after hovering it",
       RestingPen(),
       [](TDrawClass& G) {
         G.MouseMove(16, 400);
         G.MouseDown(16, 400);
         G.MouseMove(16, 390);
       },
       {"Opacity:", "Force:", "~0", "~94", "Lower Point"},
       {"Deckkraft:", "Druck:", "~0", "~94", "Unterer Punkt"}},
      {"the pen pressing",
       Diagonal(),
       [](TDrawClass& G) { G.ShowPenForce(100, true); },
       {"Opacity:", "Force:", "~100", "~100", "Pen"},
       {"Deckkraft:", "Druck:", "~100", "~100", "Stift"}},
      {"the pen above the tablet",
       Diagonal(),
       [](TDrawClass& G) { G.ShowPenForce(100, false); },
       {"Opacity:", "Force:", "0", "~100", "Pen, not touching"},
       {"Deckkraft:", "Druck:", "0", "~100", "Stift, ohne Berührung"}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TGraphOnImage Graph(500, PensOf({Case.Curve}));
    Graph.Show(0);
    Case.Reach(Graph.Graph);
    EXPECT_EQ(Graph.Graph.GetCaptions(), Case.English);
    {
      TWordsTranslator German = GermanGraphWords();
      ASSERT_TRUE(QCoreApplication::installTranslator(&German));
      EXPECT_EQ(Graph.Graph.GetCaptions(), Case.German);
      QCoreApplication::removeTranslator(&German);
    }
    EXPECT_EQ(Graph.Graph.GetCaptions(), Case.English);
  }
}

// Texts set while a language is installed are not kept in it either.
TEST(GraphLanguage, TextsSetUnderALanguageComeBackInEnglish) {
  TGraphOnImage Graph(500, PensOf({RestingPen()}));
  TDrawClass& G = Graph.Graph;
  Graph.Show(0);
  {
    TWordsTranslator German = GermanGraphWords();
    ASSERT_TRUE(QCoreApplication::installTranslator(&German));
    G.MouseMove(484, 100);
    EXPECT_EQ(G.GetCaptions(), (TCaptions{"Deckkraft:", "Druck:", "~468", "~384", "Oberer Punkt"}));
    QCoreApplication::removeTranslator(&German);
  }
  EXPECT_EQ(G.GetCaptions(), (TCaptions{"Opacity:", "Force:", "~468", "~384", "Upper Point"}));
}

} // namespace
