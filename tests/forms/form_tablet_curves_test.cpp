// The main window's curve tools: copy and paste, copy to all applications, the
// advanced curve editor opened from the graph's menu, the about box and the homepage.
#include "form_edit.h"
#include "form_fixture.h"
#include "form_part.h"
#include "graph_image.h"
#include "line_ends.h"
#include "modal_driver.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <array>
#include <functional>

namespace {

using TCurveValues = std::array<std::int32_t, 8>;

// The eight values a paste carries, in the order it writes them.
TCurveValues CurveOf(const Pen& Record) {
  return {Record.P1X,           Record.P1Y, Record.P2X, Record.P2Y, Record.P3X, Record.P3Y, Record.UpperThreshold,
          Record.LowerThreshold};
}

// Points holds the three control points as one string, x before y: "10 20 300 400 1000 1010" puts
// P1 at (10, 20), P2 at (300, 400) and P3 at (1000, 1010).
TCurveEntry Curve(const std::string& Button, int Resolution, int Upper, int Lower, const std::string& Points) {
  return TCurveEntry{Button, Resolution, Upper, Lower, Points};
}

// Every curve different from every other, so that a value landing in the wrong
// record shows. Pen positions: Intuos 0..5 (Default, Painter, Sketch; tip before
// eraser), Cintiq 6..9 (Default, Painter), Bamboo 10 (a lone tip), Empty none.
std::string CurvesXml() {
  // Sketch's curves have resolution 2047 and the rest 1023, which gives the paste tests a source
  // with larger numbers than its target. Bamboo's missing eraser and the Empty tablet supply the
  // cases with nothing to copy to and nothing to copy.
  return PreferenceXml(
      {{0, "Default"}, {1, "Painter"}, {2, "Sketch"}},
      {{"Intuos",
        {{0, Curve("Tip", 1023, 1000, 5, "10 20 300 400 1000 1010"),
          Curve("Eraser", 1023, 990, 8, "11 21 310 410 990 1000")},
         {1, Curve("Tip", 1023, 900, 50, "0 0 600 200 1023 1023"),
          Curve("Eraser", 1023, 950, 40, "5 5 500 500 1020 1020")},
         {2, Curve("Tip", 2047, 2000, 100, "50 60 1500 1800 2047 2040"),
          Curve("Eraser", 2047, 1900, 90, "0 0 1024 1024 2047 2047")}}},
       {"Cintiq",
        {{0, Curve("Tip", 1023, 800, 1, "1 2 3 4 5 6"), Curve("Eraser", 1023, 801, 2, "7 8 9 10 11 12")},
         {1, Curve("Tip", 1023, 802, 3, "13 14 15 16 17 18"), Curve("Eraser", 1023, 803, 4, "19 20 21 22 23 24")}}},
       {"Bamboo", {{0, Curve("Tip", 1023, 700, 6, "25 26 27 28 29 30"), std::nullopt}}},
       {"Empty", {}}});
}

class TCurveTools : public TFormFixture {
protected:
  TTabletForm& Load() {
    DriverFile = WriteDriverFile("Wacom_Tablet.dat", CurvesXml());
    TTabletForm& Window = ShowForm();
    EXPECT_EQ(Window.GetSelectedPen(), 0);
    Loaded = Curves();
    return Window;
  }

  APen Pens() const { return Form->GetSession().Pens(); }
  Pen PenAt(std::size_t Index) const { return Pens().at(Index); }

  // The graph shows the selected record as it is now: its points where the
  // record's values map to, and a picture no different from a fresh redraw.
  void ExpectGraphShowsSelected() {
    TDrawClass& Graph = *Form->GetGraph();
    const Pen Shown = ShownPen();
    ASSERT_NE(Graph.GetShownPen(), nullptr);
    ASSERT_EQ(*Graph.GetShownPen(), Shown);
    EXPECT_EQ(Graph.GetPointPx()[0], QPoint(Graph.ValueToX(Shown.P1X), Graph.ValueToY(Shown.P1Y)));
    EXPECT_EQ(Graph.GetPointPx()[1], QPoint(Graph.ValueToX(Shown.P2X), Graph.ValueToY(Shown.P2Y)));
    EXPECT_EQ(Graph.GetPointPx()[2], QPoint(Graph.ValueToX(Shown.P3X), Graph.ValueToY(Shown.P3Y)));
    EXPECT_EQ(Graph.GetUpperThresholdY(), Graph.ValueToY(Shown.UpperThreshold));
    EXPECT_EQ(Graph.GetLowerThresholdY(), Graph.ValueToY(Shown.LowerThreshold));
    const QImage Painted = Part<TGraphImage>(*Form, "Image")->Picture().copy();
    Graph.ShowPen(ShownPen(), ShownSavedPen());
    EXPECT_TRUE(Painted == Part<TGraphImage>(*Form, "Image")->Picture()) << "the graph was not redrawn from the record";
  }

  // Drags the middle control point 60 pixels right and 40 up through the window's mouse handlers.
  void DragMiddlePoint() {
    // Read once before the press, because the point itself moves during the drag and the later
    // positions count from where it started. Pixel rows grow downward, so subtracting 40 from y
    // moves the point up, to a higher value.
    const QPoint From = Form->GetGraph()->GetPointPx()[1];
    Form->ImageMouseDown(Qt::LeftButton, {}, From.x(), From.y());
    Form->ImageMouseMove({}, From.x() + 60, From.y() - 40);
    Form->ImageMouseUp(Qt::LeftButton, {}, From.x() + 60, From.y() - 40);
  }

  std::string DriverFile;
  std::vector<Pen> Loaded;
};

// ---- Copy and paste -------------------------------------------------------

struct TPasteCase {
  const char* Name;
  int Tablet;
  // Entries count within the chosen tablet, while Source and Target are positions across the
  // tablets. On tablet 1, whose records begin at 6, entry 3 is record 9.
  int SourceEntry;
  int TargetEntry;
  std::size_t Source; // pen positions of the two entries
  std::size_t Target;
};

TEST_F(TCurveTools, PasteWritesTheCopiedCurveAndThresholdsAndNothingElse) {
  const std::vector<TPasteCase> Cases = {
      {"tip of one application to the tip of another", 0, 0, 2, 0, 2},
      {"tip to the eraser of the same entry", 0, 0, 1, 0, 1},
      {"into the curve that was copied", 0, 2, 2, 2, 2},
      // The larger resolution's raw numbers arrive unscaled, above the target's resolution.
      {"from a larger resolution", 0, 4, 3, 4, 3},
      {"on the second tablet", 1, 3, 0, 9, 6},
  };
  for (const TPasteCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Form.reset();
    Load();
    // Load leaves tablet 0 chosen, so the other tablets alone need a switch. It has to come before
    // the copy, because a change of tablet disables Paste.
    if (Case.Tablet != 0)
      ChooseTablet(Case.Tablet);
    ChooseEntry(Case.SourceEntry);
    ASSERT_EQ(Form->GetSelectedPen(), static_cast<std::int32_t>(Case.Source));
    Part<QAction>(*Form, "PMCopy")->trigger();
    EXPECT_EQ(Form->GetCopiedPen(), Loaded[Case.Source]);
    ChooseEntry(Case.TargetEntry);
    ASSERT_EQ(Form->GetSelectedPen(), static_cast<std::int32_t>(Case.Target));
    ASSERT_TRUE(Part<QAction>(*Form, "PMPaste")->isEnabled());

    Part<QAction>(*Form, "PMPaste")->trigger();

    const Pen Target = PenAt(Case.Target);
    EXPECT_EQ(CurveOf(Target), CurveOf(Loaded[Case.Source]));
    EXPECT_EQ(Target.ButtonName, Loaded[Case.Target].ButtonName);
    EXPECT_EQ(Target.PressureResolution, Loaded[Case.Target].PressureResolution);
    EXPECT_EQ(Target.ApplicationId, Loaded[Case.Target].ApplicationId);
    EXPECT_EQ(Target.TabletIndex, Loaded[Case.Target].TabletIndex);
    // Holds for the copy from record 4 to record 3: P3Y arrives as 2040 although the target's
    // resolution is 1023.
    if (Loaded[Case.Source].PressureResolution > Target.PressureResolution) {
      EXPECT_GT(Target.P3Y, Target.PressureResolution);
    }
    for (std::size_t I = 0; I < Loaded.size(); ++I) {
      if (I != Case.Target) {
        EXPECT_EQ(PenAt(I), Loaded[I]) << "record " << I;
      }
    }
    ExpectGraphShowsSelected();
  }
}

TEST_F(TCurveTools, PasteGivesTheCurveAsItWasWhenCopied) {
  TTabletForm& Window = Load();
  Part<QAction>(Window, "PMCopy")->trigger();

  DragMiddlePoint();
  // Without this check the test could pass even if the drag had done nothing, since an unchanged
  // source and its copy look the same.
  ASSERT_NE(CurveOf(PenAt(0)), CurveOf(Loaded[0])) << "the drag moved nothing";
  EXPECT_EQ(Window.GetCopiedPen(), Loaded[0]);

  // The editor changes the source as well; the copy stays as it was.
  TModalDriver Driver([](QWidget* Dialog) {
    auto* Edit = Dialog->findChild<QLineEdit*>("LT");
    Edit->selectAll();
    QTest::keyClicks(Edit, "77");
    QTest::mouseClick(Dialog->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
  });
  // The trigger runs the modal dialog and returns after it closes, so the driver has to exist
  // before this line.
  Part<QAction>(Window, "PMEditor")->trigger();
  ASSERT_TRUE(Driver.Acted());
  ASSERT_EQ(PenAt(0).LowerThreshold, 77);

  ChooseEntry(2);
  Part<QAction>(Window, "PMPaste")->trigger();
  EXPECT_EQ(CurveOf(PenAt(2)), CurveOf(Loaded[0]));
  ExpectGraphShowsSelected();
}

// Goes to another tablet and back: returning to the tablet that was copied from does not bring
// Paste back.
TEST_F(TCurveTools, AnotherTabletDisablesPasteUntilTheNextCopy) {
  TTabletForm& Window = Load();
  Part<QAction>(Window, "PMCopy")->trigger();
  ChooseTablet(1);
  EXPECT_FALSE(Part<QAction>(Window, "PMPaste")->isEnabled());
  // Triggered while disabled, which in Qt does nothing; the comparison with Loaded below confirms
  // that no curve was written.
  Part<QAction>(Window, "PMPaste")->trigger();
  ChooseTablet(0);
  EXPECT_FALSE(Part<QAction>(Window, "PMPaste")->isEnabled());
  Part<QAction>(Window, "PMPaste")->trigger();
  EXPECT_EQ(Curves(), Loaded);

  // The copy itself survives; only pasting it waits for the next Copy.
  EXPECT_EQ(Window.GetCopiedPen(), Loaded[0]);
}

// The enabled states of the curve commands through a run of events, in order.
struct TStateStep {
  const char* Name;
  std::function<void(TTabletForm&)> Do;
  // Expected for Copy, copy to all and the editor alike, which need just a shown curve. Paste is
  // apart because it also needs a copy made since the last load or change of tablet.
  bool Copy;
  bool Paste;
};

// The steps share one window and build on each other. A copy enables Paste, and a reload, another
// file or another tablet disables it again, while another entry on the same tablet does not.
TEST_F(TCurveTools, CurveCommandsFollowLoadsSelectionsAndCopies) {
  TTabletForm& Window = Load();
  const std::string Elsewhere = Temp.Write("elsewhere/curves.dat", CurvesXml());
  auto Copy = [](TTabletForm& W) { Part<QAction>(W, "PMCopy")->trigger(); };
  const std::vector<TStateStep> Steps = {
      {"a file is loaded", [](TTabletForm&) {}, true, false},
      {"copy", Copy, true, true},
      {"another application entry", [this](TTabletForm&) { ChooseEntry(3); }, true, true},
      {"another tablet", [this](TTabletForm&) { ChooseTablet(1); }, true, false},
      {"back to the first tablet", [this](TTabletForm&) { ChooseTablet(0); }, true, false},
      {"copy again", Copy, true, true},
      {"reload", [](TTabletForm& W) { Part<QPushButton>(W, "BtReset")->click(); }, true, false},
      {"copy after the reload", Copy, true, true},
      {"a tablet without curves", [this](TTabletForm&) { ChooseTablet(3); }, false, false},
      {"back to a tablet with curves", [this](TTabletForm&) { ChooseTablet(2); }, true, false},
      {"copy on it", Copy, true, true},
      {"a file opened from elsewhere",
       [&](TTabletForm& W) {
         Prompts->Choices.push_back(QString::fromStdString(Elsewhere));
         Part<QToolButton>(W, "BtOpen")->click();
       },
       true, false},
      {"nothing usable found",
       [&](TTabletForm& W) {
         // Removing the driver file first makes the search behind this button come up empty, so
         // that no curve is left to show.
         std::filesystem::remove(DriverFile);
         Part<QToolButton>(W, "BtOpenFIle")->click();
       },
       false, false},
  };
  for (const TStateStep& Step : Steps) {
    SCOPED_TRACE(Step.Name);
    Step.Do(Window);
    EXPECT_EQ(Part<QAction>(Window, "PMCopy")->isEnabled(), Step.Copy);
    EXPECT_EQ(Part<QAction>(Window, "PMAll")->isEnabled(), Step.Copy);
    EXPECT_EQ(Part<QAction>(Window, "PMEditor")->isEnabled(), Step.Copy);
    EXPECT_EQ(Part<QAction>(Window, "PMPaste")->isEnabled(), Step.Paste);
  }
}

// ---- Copy curve to all applications ---------------------------------------

struct TCopyToAllCase {
  const char* Name;
  int Tablet;
  int Entry;
  std::vector<std::size_t> Changed; // pen positions that take the shown curve
  // The full text is compared, so both wordings are covered: "2 other curves" for the tablet with
  // three applications and "1 other curve" for the one with two.
  QString Question;
};

// The target records are those on the same tablet with the same button name as the shown one. On
// Intuos the tips are 0, 2 and 4, so showing 0 changes 2 and 4; on Cintiq, showing 8 changes 6.
TEST_F(TCurveTools, CopyToAllGivesTheSameTransducerOfEveryApplicationTheShownCurve) {
  const std::vector<TCopyToAllCase> Cases = {
      {"a tip", 0, 0, {2, 4}, "Copy this curve to all applications?\r\n\r\n(2 other curves of \"Tip\" will change)"},
      {"an eraser",
       0,
       3,
       {1, 5},
       "Copy this curve to all applications?\r\n\r\n(2 other curves of \"Eraser\" will change)"},
      {"the second tablet's tip",
       1,
       2,
       {6},
       "Copy this curve to all applications?\r\n\r\n(1 other curve of \"Tip\" will change)"},
  };
  for (const TCopyToAllCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Form.reset();
    // Prompts outlive the window, so the question from the case before has to go before the list
    // is compared as a whole.
    Prompts->Shown.clear();
    TTabletForm& Window = Load();
    const std::string FileBefore = TTempFolder::Read(DriverFile);
    ChooseTablet(Case.Tablet);
    ChooseEntry(Case.Entry);
    const auto Shown = static_cast<std::size_t>(Window.GetSelectedPen());
    Prompts->Answers.push_back(true);

    Part<QAction>(Window, "PMAll")->trigger();

    EXPECT_EQ(Prompts->Shown, (std::vector<TShownPrompt>{
                                  {TShownPrompt::TKind::Confirm, "Copy curve to all applications", Case.Question}}));
    for (std::size_t I = 0; I < Loaded.size(); ++I) {
      SCOPED_TRACE("record " + std::to_string(I));
      const Pen Now = PenAt(I);
      const bool Changes = std::find(Case.Changed.begin(), Case.Changed.end(), I) != Case.Changed.end();
      // The values go over unscaled: record 4 takes the numbers of record 0, made for 1023, and
      // still keeps its resolution of 2047.
      EXPECT_EQ(CurveOf(Now), Changes ? CurveOf(Loaded[Shown]) : CurveOf(Loaded[I]));
      EXPECT_EQ(Now.ButtonName, Loaded[I].ButtonName);
      EXPECT_EQ(Now.PressureResolution, Loaded[I].PressureResolution);
    }
    ExpectGraphShowsSelected();
    // Nothing reaches the file before Apply or Save.
    EXPECT_EQ(TTempFolder::Read(DriverFile), FileBefore);
  }
}

TEST_F(TCurveTools, CopyToAllAnsweredNoChangesNothing) {
  TTabletForm& Window = Load();
  Prompts->Answers.push_back(false);
  Part<QAction>(Window, "PMAll")->trigger();
  ASSERT_EQ(Prompts->Shown.size(), 1u);
  EXPECT_EQ(Prompts->Shown[0].Kind, TShownPrompt::TKind::Confirm);
  EXPECT_EQ(Curves(), Loaded);
}

// Bamboo has one record, a lone tip, so there is no target. No answer is queued, as a message must
// appear in place of the question.
TEST_F(TCurveTools, CopyToAllWithNoOtherApplicationOnlySaysSo) {
  TTabletForm& Window = Load();
  ChooseTablet(2);
  Part<QAction>(Window, "PMAll")->trigger();
  EXPECT_EQ(Prompts->Shown, (std::vector<TShownPrompt>{{TShownPrompt::TKind::Message, QString(),
                                                        "No other application has a curve for this pen."}}));
  EXPECT_EQ(Curves(), Loaded);
}

// ---- The advanced curve editor from the graph's menu ----------------------

void TypeInto(QWidget* Dialog, const char* Name, const QString& Text) {
  auto* Edit = Dialog->findChild<QLineEdit*>(Name);
  ASSERT_NE(Edit, nullptr) << Name;
  // keyClicks types at the cursor, so the old text is selected first to be replaced instead of
  // extended.
  Edit->selectAll();
  QTest::keyClicks(Edit, Text);
}

// Follows one refused and one accepted Apply. P1X is typed as -5 and stored as 0, P3X as 5000 and
// stored as 1023, the record's resolution; "5x0" is no number and ends the first Apply at P2Y.
TEST_F(TCurveTools, TheRealEditorTakesTypedValuesAfterACorrection) {
  TTabletForm& Window = Load();
  const Pen Before = ShownPen();
  bool StayedOpen = false;
  TModalDriver Driver([&](QWidget* Dialog) {
    EXPECT_EQ(Dialog, Edit.get());
    EXPECT_EQ(Dialog->findChild<QLineEdit*>("P2X")->text(), QString::number(Before.P2X));
    TypeInto(Dialog, "P1X", "-5");
    TypeInto(Dialog, "P1Y", "40");
    TypeInto(Dialog, "P2X", "300");
    TypeInto(Dialog, "P2Y", "5x0");
    TypeInto(Dialog, "P3X", "5000");
    // Enter presses "Apply": the letter in P2Y stops it there.
    QTest::keyClick(Dialog->findChild<QLineEdit*>("P3X"), Qt::Key_Return);
    // Noted while the callback runs, as the dialog is closed by the time the trigger returns.
    StayedOpen = Dialog->isVisible();
    EXPECT_EQ(Prompts->Texts(), std::vector<QString>{"Incorrect input data..."});
    // The fields before the refused one are stored in the editor's curve.
    EXPECT_EQ(
        CurveOf(static_cast<TFormEdit*>(Dialog)->GetData()),
        (TCurveValues{0, 40, 300, Before.P2Y, Before.P3X, Before.P3Y, Before.UpperThreshold, Before.LowerThreshold}));
    // The other fields keep what was typed, so this one correction lets the next Apply go through,
    // including the 5000 in P3X.
    TypeInto(Dialog, "P2Y", "500");
    QTest::mouseClick(Dialog->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
  });
  Part<QAction>(Window, "PMEditor")->trigger();
  ASSERT_TRUE(Driver.Acted());
  EXPECT_TRUE(StayedOpen);

  const Pen After = ShownPen();
  EXPECT_EQ(CurveOf(After),
            (TCurveValues{0, 40, 300, 500, 1023, Before.P3Y, Before.UpperThreshold, Before.LowerThreshold}));
  EXPECT_EQ(Prompts->Shown.size(), 1u);
  ExpectGraphShowsSelected();
}

// Apply stores the fields one by one and stops at the first bad one, so P1X, P1Y and P2X are in
// the record while 900 for P3X is not. Cancel does not take them back, and the graph has to show
// them.
TEST_F(TCurveTools, CancelledEditorRedrawsWhatAFailedApplyStored) {
  TTabletForm& Window = Load();
  const Pen Before = ShownPen();
  TModalDriver Driver([&](QWidget* Dialog) {
    TypeInto(Dialog, "P1X", "100");
    TypeInto(Dialog, "P1Y", "200");
    TypeInto(Dialog, "P2X", "250");
    TypeInto(Dialog, "P2Y", "abc");
    TypeInto(Dialog, "P3X", "900");
    // The refused Apply leaves the dialog open, which is what lets Cancel be clicked next.
    QTest::mouseClick(Dialog->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    QTest::mouseClick(Dialog->findChild<QPushButton*>("CancelButton"), Qt::LeftButton);
  });
  Part<QAction>(Window, "PMEditor")->trigger();
  ASSERT_TRUE(Driver.Acted());

  EXPECT_EQ(CurveOf(ShownPen()), (TCurveValues{100, 200, 250, Before.P2Y, Before.P3X, Before.P3Y, Before.UpperThreshold,
                                               Before.LowerThreshold}));
  EXPECT_EQ(Prompts->Texts(), std::vector<QString>{"Incorrect input data..."});
  ExpectGraphShowsSelected();
}

TEST_F(TCurveTools, CancelledEditorLeavesTheRecordAndRedrawsTheGraph) {
  TTabletForm& Window = Load();
  // A stale picture: only a redraw brings the curve back.
  Part<TGraphImage>(Window, "Image")->Picture().fill(Qt::red);
  TModalDriver Driver([](QWidget* Dialog) {
    TypeInto(Dialog, "P1X", "600");
    QTest::keyClick(Dialog, Qt::Key_Escape);
  });
  Part<QAction>(Window, "PMEditor")->trigger();
  ASSERT_TRUE(Driver.Acted());
  EXPECT_EQ(Curves(), Loaded);
  EXPECT_TRUE(Prompts->Shown.empty());
  ExpectGraphShowsSelected();
}

// Record 0 runs from (10, 20) to (1000, 1010), so on its line an x of 100 goes with a y of 110.
// The editor must store 900 all the same, as the option does not limit typed values.
TEST_F(TCurveTools, EditorStoresAMiddlePointOffTheLineUnderMaintainLinearCurve) {
  TTabletForm& Window = Load();
  Part<QAction>(Window, "PNMMaintain")->trigger();
  ASSERT_TRUE(Window.GetGraph()->GetLinearCurve());
  TModalDriver Driver([](QWidget* Dialog) {
    TypeInto(Dialog, "P2X", "100");
    TypeInto(Dialog, "P2Y", "900");
    QTest::mouseClick(Dialog->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
  });
  Part<QAction>(Window, "PMEditor")->trigger();
  ASSERT_TRUE(Driver.Acted());
  EXPECT_EQ(ShownPen().P2X, 100);
  EXPECT_EQ(ShownPen().P2Y, 900);
  ExpectGraphShowsSelected();
}

// ---- About box and homepage -----------------------------------------------

TEST_F(TCurveTools, AboutBoxShowsItsVersionEveryTimeAndItsLinkOpensTheHomepage) {
  TTabletForm& Window = ShowForm();
  const QString Home = Window.HomePage();
  ASSERT_FALSE(Home.isEmpty());
  // Taken before the box is first shown, so a line that changed with a showing would be noticed.
  const QString VersionLine = About->Version->text();
  ASSERT_TRUE(VersionLine.startsWith("Quillmere version: "));
  for (int Showing = 1; Showing <= 2; ++Showing) {
    SCOPED_TRACE(Showing);
    bool OpenAfterClick = false;
    TModalDriver Driver([&](QWidget* Box) {
      ASSERT_EQ(Box, About.get());
      EXPECT_EQ(About->Version->text(), VersionLine);
      EXPECT_EQ(About->HomePage(), Home);
      QTest::mouseClick(About->Comments, Qt::LeftButton);
      // Following the link must not close the box, and its visibility has to be noted before OK
      // closes it.
      OpenAfterClick = Box->isVisible();
      QTest::mouseClick(About->OKButton, Qt::LeftButton);
    });
    Part<QAction>(Window, "MenuMAbout")->trigger();
    ASSERT_TRUE(Driver.Acted());
    EXPECT_TRUE(OpenAfterClick);
    // Urls adds up over the showings: one entry after the first, two after the second.
    EXPECT_EQ(Urls->Urls, std::vector<QString>(static_cast<std::size_t>(Showing), Home));
  }
}

TEST_F(TCurveTools, HomePageMenuOpensTheAboutBoxsAddress) {
  TTabletForm& Window = ShowForm();
  Part<QAction>(Window, "MenuMHome")->trigger();
  EXPECT_EQ(Urls->Urls, std::vector<QString>{About->HomePage()});
  EXPECT_EQ(About->HomePage(), Urls->Urls.at(0));
}

// Quillmere's homepage is its README, shipped beside the program.
TEST_F(TCurveTools, HomePageIsTheReadmeBesideTheProgram) {
  const std::string Readme = Temp.Write("program/README.md", "# Quillmere\n");
  TTabletForm& Window = ShowForm();
  // toLocalFile gives forward slashes, while the temporary path may hold backslashes on Windows;
  // without the replacement the two would differ there.
  EXPECT_EQ(QUrl(Window.HomePage()).toLocalFile(), QString::fromStdString(Readme).replace(u'\\', u'/'));
  EXPECT_EQ(About->HomePage(), Window.HomePage());
  Part<QAction>(Window, "MenuMHome")->trigger();
  EXPECT_EQ(Urls->Urls, std::vector<QString>{Window.HomePage()});
}

TEST_F(TCurveTools, HomePageKeyOverridesTheDefaultAndOutlivesTheExit) {
  const std::string Default = CreateForm().HomePage().toStdString();
  // Destroying the window stands for the program's exit, so what the ini file holds afterwards is
  // what an exit leaves behind.
  Form.reset();
  const std::string Ini = ProgramDir() + "/Quillmere.ini";
  // The program never writes the key: exiting without one leaves none.
  EXPECT_EQ(TTempFolder::Read(Ini).find("HomePage"), std::string::npos);

  // Written while no window exists, since a window that closes writes the ini file and could
  // change this text before it is read.
  Temp.Write("program/Quillmere.ini",
             "[Other]\nKeep=me\n[Quillmere]\nHomePage=https://pens.example.net/quill\nPoint Limiter=0\n");
  TTabletForm& Window = ShowForm();
  EXPECT_EQ(Window.HomePage(), "https://pens.example.net/quill");
  EXPECT_EQ(About->Comments->text(), "Homepage: https://pens.example.net/quill");
  Part<QAction>(Window, "MenuMHome")->trigger();
  EXPECT_EQ(Urls->Urls, std::vector<QString>{"https://pens.example.net/quill"});
  EXPECT_NE(Default, "https://pens.example.net/quill");

  Form.reset();
  const std::string Written = TTempFolder::Read(Ini);
  // A section the program does not own must survive its rewrite of the file.
  EXPECT_NE(Written.find(PlatformLines("[Other]\nKeep=me\n")), std::string::npos) << Written;
  EXPECT_NE(Written.find(PlatformLines("HomePage=https://pens.example.net/quill\n")), std::string::npos) << Written;
  EXPECT_NE(Written.find(PlatformLines("Point Limiter=0\n")), std::string::npos) << Written;
  // A second window reads the key back from what the first one wrote, so the setting holds over a
  // full exit and start.
  EXPECT_EQ(CreateForm().HomePage(), "https://pens.example.net/quill");

  // An empty value, like a missing key, means the default.
  Form.reset();
  Temp.Write("program/Quillmere.ini", "[Quillmere]\nHomePage=\n");
  EXPECT_EQ(CreateForm().HomePage().toStdString(), Default);
}

} // namespace
