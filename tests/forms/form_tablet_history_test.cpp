// Undo and redo through the real window: every kind of edit as one step, the
// curve a step gives back selected, the history across loads and Apply, the
// saved curve behind the edit, and the keys from anywhere in the window.
#include "curve_presets.h"
#include "form_fixture.h"
#include "graph_image.h"
#include "modal_driver.h"
#include "two_tablet_curves.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <functional>

namespace {

// Each test loads a file with two tablets into a fresh window, edits through the graph or a menu
// action, then triggers Undo and Redo. The result is judged by the curves, the painted picture,
// the selected pen, and the text and enabled state of the two actions. Edits are compared against
// values taken before and after them, so those snapshots have to be read before the next trigger.
class TFormHistory : public TFormFixture {
protected:
  TTabletForm& Load() {
    // The old window goes before the file is written again, so a test that loads several times
    // starts each time from the same curves and with no steps left from the window before.
    Form.reset();
    WriteDriverFile("Wacom_Tablet.dat", TwoTabletCurvesXml());
    TTabletForm& Window = ShowForm();
    EXPECT_EQ(Window.GetSelectedPen(), 0);
    return Window;
  }

  // A deep copy, so that a later repaint of the graph cannot change an image held for comparison.
  QImage Picture() const { return Part<TGraphImage>(*Form, "Image")->Picture().copy(); }

  // Sends two moves between press and release, so a drag that recorded a step per move would show
  // up. With (60, -40) the pointer goes to (+30, -20) and then (+60, -40) from the handle. Y grows
  // downwards, so a negative Dy raises the point.
  void DragMiddlePoint(int Dx, int Dy) {
    const QPoint From = Form->GetGraph()->GetPointPx()[1];
    Form->ImageMouseDown(Qt::LeftButton, {}, From.x(), From.y());
    Form->ImageMouseMove({}, From.x() + Dx / 2, From.y() + Dy / 2);
    Form->ImageMouseMove({}, From.x() + Dx, From.y() + Dy);
    Form->ImageMouseUp(Qt::LeftButton, {}, From.x() + Dx, From.y() + Dy);
  }

  // Finds the item by its visible text, which therefore has to equal the preset's name exactly.
  // With no match the test is marked failed and null comes back.
  QAction* PresetItem(TCurvePreset Preset) const {
    for (QAction* Item : Part<QMenu>(*Form, "PMPresets")->actions())
      if (Item->text().toStdString() == CurvePresetName(Preset))
        return Item;
    ADD_FAILURE() << "no menu item " << CurvePresetName(Preset);
    return nullptr;
  }
};

TEST_F(TFormHistory, TheUndoItemsWaitForAnEditAndCarryTheirKeys) {
  Load();
  EXPECT_EQ(Part<QAction>(*Form, "PMUndo")->text(), "Undo");
  EXPECT_EQ(Part<QAction>(*Form, "PMRedo")->text(), "Redo");
  EXPECT_FALSE(Part<QAction>(*Form, "PMUndo")->isEnabled());
  EXPECT_FALSE(Part<QAction>(*Form, "PMRedo")->isEnabled());
  // The whole list is compared, so an extra key fails as well as a missing one. For Redo the order
  // counts too: Ctrl+Y comes first.
  EXPECT_EQ(Part<QAction>(*Form, "PMUndo")->shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+Z")});
  EXPECT_EQ(Part<QAction>(*Form, "PMRedo")->shortcuts(),
            (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
}

TEST_F(TFormHistory, EveryKindOfEditIsOneStepThatUndoesAndRedoes) {
  // Step is the wording that follows "Undo " and "Redo " in the menu. The edits run later, inside
  // the loop, each on the window that Load has just made.
  const struct {
    const char* Name;
    std::function<void()> Edit;
    QString Step;
  } Cases[] = {
      {"a drag of two moves", [&] { DragMiddlePoint(60, -40); }, "drag of the middle point"},
      {"a run of arrow keys",
       [&] {
         // Tab moves the choice on to the middle point. The four arrow presses after it, in two
         // directions and with and without Shift, have to merge into a single step.
         Form->ImageKeyDown(Qt::Key_Tab, Qt::NoModifier);
         for (int I = 0; I < 3; ++I)
           Form->ImageKeyDown(Qt::Key_Up, Qt::ShiftModifier);
         Form->ImageKeyDown(Qt::Key_Right, Qt::NoModifier);
       },
       "keyboard move of the middle point"},
      {"the curve editor",
       [&] {
         // The driver is set up before the trigger because its callback works the dialog while
         // trigger() has not yet returned. Acted() then proves that the dialog really came up.
         TModalDriver Driver([](QWidget* Dialog) {
           auto* Edit = Dialog->findChild<QLineEdit*>("LT");
           // Selecting the old text first makes the typed 77 replace it instead of being added to
           // it.
           Edit->selectAll();
           QTest::keyClicks(Edit, "77");
           QTest::mouseClick(Dialog->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
         });
         Part<QAction>(*Form, "PMEditor")->trigger();
         EXPECT_TRUE(Driver.Acted());
       },
       "edit in the curve editor"},
      {"paste",
       [&] {
         Part<QAction>(*Form, "PMCopy")->trigger();
         // The curve copied from the first entry goes into another one. The two have to differ, or
         // the paste would change nothing and the check for a changed curve would stop the test.
         ChooseEntry(2);
         Part<QAction>(*Form, "PMPaste")->trigger();
       },
       "paste of a curve"},
      {"copy to all applications",
       [&] {
         Prompts->Answers = {true};
         Part<QAction>(*Form, "PMAll")->trigger();
       },
       "copy to all applications"},
      {"a preset", [&] { PresetItem(TCurvePreset::Softest)->trigger(); }, "Softest preset"},
      {"an import",
       [&] {
         const std::string Path = Temp.File("shared.qmcurve");
         // The same path is queued twice, once for the export that creates the file and once for
         // the import that reads it into another entry.
         Prompts->Choices.push_back(QString::fromStdString(Path));
         Part<QAction>(*Form, "PMExport")->trigger();
         ChooseEntry(3);
         Prompts->Choices.push_back(QString::fromStdString(Path));
         Part<QAction>(*Form, "PMImport")->trigger();
       },
       "import of a curve file"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TTabletForm& Window = Load();
    const std::vector<Pen> Before = Curves();
    Case.Edit();
    const std::vector<Pen> After = Curves();
    const QImage AfterPicture = Picture();
    // Read after the edit, since the paste and import cases choose another entry on the way. Undo
    // has to stay on that entry, not return to the one selected at load.
    const std::int32_t Selected = Window.GetSelectedPen();
    // Without a real change the comparisons after Undo would pass without proving anything.
    ASSERT_NE(After, Before);
    EXPECT_TRUE(Part<QAction>(*Form, "PMUndo")->isEnabled());
    EXPECT_EQ(Part<QAction>(*Form, "PMUndo")->text(), "Undo " + Case.Step);
    EXPECT_FALSE(Part<QAction>(*Form, "PMRedo")->isEnabled());

    // The picture a fresh view of the same curve gives, taken by choosing it again.
    Part<QAction>(*Form, "PMUndo")->trigger();
    EXPECT_EQ(Curves(), Before);
    EXPECT_EQ(Window.GetSelectedPen(), Selected);
    const QImage UndonePicture = Picture();
    ChooseEntry(Part<QComboBox>(*Form, "ComboBox")->currentIndex());
    EXPECT_EQ(UndonePicture, Picture());
    EXPECT_FALSE(Window.GetGraph()->SavedCurveDrawn());
    // A single Undo has emptied the history, which is what shows that the edit was one step.
    EXPECT_FALSE(Part<QAction>(*Form, "PMUndo")->isEnabled());
    EXPECT_TRUE(Part<QAction>(*Form, "PMRedo")->isEnabled());
    EXPECT_EQ(Part<QAction>(*Form, "PMRedo")->text(), "Redo " + Case.Step);

    Part<QAction>(*Form, "PMRedo")->trigger();
    EXPECT_EQ(Curves(), After);
    EXPECT_EQ(Picture(), AfterPicture);
    EXPECT_TRUE(Part<QAction>(*Form, "PMUndo")->isEnabled());
    EXPECT_FALSE(Part<QAction>(*Form, "PMRedo")->isEnabled());
  }
}

TEST_F(TFormHistory, NoStepForADragPutBackOrAKeyThatMovesNothing) {
  TTabletForm& Window = Load();
  const QPoint Middle = Window.GetGraph()->GetPointPx()[1];
  Window.ImageMouseDown(Qt::LeftButton, {}, Middle.x(), Middle.y());
  Window.ImageMouseMove({}, Middle.x() + 50, Middle.y());
  // Escape has to report the key as used, and the release that follows must not record the
  // abandoned drag.
  EXPECT_TRUE(Window.ImageKeyDown(Qt::Key_Escape, Qt::NoModifier));
  Window.ImageMouseUp(Qt::LeftButton, {}, Middle.x() + 50, Middle.y());
  // A press and release on the same spot moves nothing, and the Tab below only chooses a handle.
  Window.ImageMouseDown(Qt::LeftButton, {}, Middle.x(), Middle.y());
  Window.ImageMouseUp(Qt::LeftButton, {}, Middle.x(), Middle.y());
  Window.ImageKeyDown(Qt::Key_Tab, Qt::NoModifier);
  EXPECT_FALSE(Part<QAction>(*Form, "PMUndo")->isEnabled());
}

// A drag whose release never reached the graph (it went to a menu) is a step
// of its own when a menu command edits the curve, not part of the command's.
TEST_F(TFormHistory, AMenuCommandDuringADragIsAStepAfterTheDrag) {
  TTabletForm& Window = Load();
  const Pen Loaded = ShownPen();
  const QPoint Middle = Window.GetGraph()->GetPointPx()[1];
  Window.ImageMouseDown(Qt::LeftButton, {}, Middle.x(), Middle.y());
  Window.ImageMouseMove({}, Middle.x() + 50, Middle.y());
  const Pen Dragged = ShownPen();
  ASSERT_NE(Dragged, Loaded);
  // Triggered while the button still counts as held. The drag so far has to be closed as its own
  // step first, and the late release below must add nothing on top of the preset.
  PresetItem(TCurvePreset::Firm)->trigger();
  Window.ImageMouseUp(Qt::LeftButton, {}, Middle.x() + 50, Middle.y());

  EXPECT_EQ(Part<QAction>(*Form, "PMUndo")->text(), "Undo Firm preset");
  Part<QAction>(*Form, "PMUndo")->trigger();
  EXPECT_EQ(ShownPen(), Dragged);
  EXPECT_EQ(Part<QAction>(*Form, "PMUndo")->text(), "Undo drag of the middle point");
  Part<QAction>(*Form, "PMUndo")->trigger();
  EXPECT_EQ(ShownPen(), Loaded);
}

TEST_F(TFormHistory, UndoAndRedoSelectTheCurveOfAnotherTabletAndApplication) {
  TTabletForm& Window = Load();
  ChooseEntry(3);
  ASSERT_EQ(Window.GetSelectedPen(), 3);
  const Pen Loaded = ShownPen();
  PresetItem(TCurvePreset::Firm)->trigger();
  const Pen Edited = ShownPen();

  // Moves the view to pen 4 on the other tablet, so Undo has to bring back both the tablet and the
  // application, along with the curve of pen 3.
  ChooseTablet(1);
  ASSERT_EQ(Window.GetSelectedPen(), 4);
  Part<QAction>(*Form, "PMUndo")->trigger();
  EXPECT_EQ(Part<QComboBox>(*Form, "CBoxTablet")->currentIndex(), 0);
  EXPECT_EQ(Part<QComboBox>(*Form, "ComboBox")->currentData().toInt(), 3);
  EXPECT_EQ(Window.GetSelectedPen(), 3);
  ASSERT_NE(Window.GetGraph()->GetShownPen(), nullptr);
  EXPECT_EQ(*Window.GetGraph()->GetShownPen(), ShownPen());
  EXPECT_EQ(ShownPen(), Loaded);

  // Away again, so that Redo has to find its own way back too.
  ChooseTablet(1);
  Part<QAction>(*Form, "PMRedo")->trigger();
  EXPECT_EQ(Window.GetSelectedPen(), 3);
  ASSERT_NE(Window.GetGraph()->GetShownPen(), nullptr);
  EXPECT_EQ(*Window.GetGraph()->GetShownPen(), ShownPen());
  EXPECT_EQ(ShownPen(), Edited);
}

// Apply writes the curves: the history stays, and the saved curve behind the
// edit is now the applied one. Reading the file again clears the history.
TEST_F(TFormHistory, ApplyKeepsTheHistoryReloadClearsItAndTheSavedCurveFollows) {
  TTabletForm& Window = Load();
  const Pen Loaded = ShownPen();
  EXPECT_FALSE(Window.GetGraph()->SavedCurveDrawn());
  DragMiddlePoint(40, -30);
  const Pen Dragged = ShownPen();
  EXPECT_TRUE(Window.GetGraph()->SavedCurveDrawn());

  Prompts->Answers = {true};
  Window.BtApplyClick();
  ASSERT_EQ(Window.GetHandler()->GetSavedCurves().at(0), Dragged);
  EXPECT_FALSE(Window.GetGraph()->SavedCurveDrawn());
  ASSERT_TRUE(Part<QAction>(*Form, "PMUndo")->isEnabled());

  // The saved curve is now the dragged one. Undo shows the loaded curve, which differs from it, so
  // the saved curve is drawn behind; Redo makes the two equal and it disappears.
  Part<QAction>(*Form, "PMUndo")->trigger();
  EXPECT_EQ(ShownPen(), Loaded);
  EXPECT_TRUE(Window.GetGraph()->SavedCurveDrawn()) << "the applied curve behind the one undone";
  Part<QAction>(*Form, "PMRedo")->trigger();
  EXPECT_FALSE(Window.GetGraph()->SavedCurveDrawn());
  // Leaves a step waiting in Redo, so that the check after the reload shows it being cleared.
  Part<QAction>(*Form, "PMUndo")->trigger();

  Window.BtResetClick();
  EXPECT_FALSE(Part<QAction>(*Form, "PMUndo")->isEnabled());
  EXPECT_FALSE(Part<QAction>(*Form, "PMRedo")->isEnabled());
  EXPECT_EQ(ShownPen(), Dragged) << "the file holds the applied curve";
  EXPECT_FALSE(Window.GetGraph()->SavedCurveDrawn());
}

// Real mouse and key events through the window: the keys work with the focus
// away from the graph.
TEST_F(TFormHistory, DragThenCtrlZThenCtrlYWithRealEvents) {
  TTabletForm& Window = Load();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
  Window.activateWindow();
  QApplication::setActiveWindow(&Window);
  QWindow* Handle = Window.windowHandle();
  const std::vector<Pen> Before = Curves();
  const QImage BeforePicture = Picture();
  const QPoint Middle = Window.GetGraph()->GetPointPx()[1];
  // The events are sent to the window, so points of the graph have to be turned into window
  // coordinates.
  auto At = [&](QPoint P) { return Part<TGraphImage>(*Form, "Image")->mapTo(&Window, P); };

  QTest::mousePress(Handle, Qt::LeftButton, {}, At(Middle));
  QTest::mouseMove(Handle, At(Middle + QPoint(30, -20)));
  QTest::mouseMove(Handle, At(Middle + QPoint(70, -50)));
  QTest::mouseRelease(Handle, Qt::LeftButton, {}, At(Middle + QPoint(70, -50)));
  const std::vector<Pen> After = Curves();
  const QImage AfterPicture = Picture();
  ASSERT_NE(After, Before);
  EXPECT_EQ(Part<QAction>(*Form, "PMUndo")->text(), "Undo drag of the middle point");

  Part<QComboBox>(*Form, "ComboBox")->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), Part<QComboBox>(*Form, "ComboBox"));
  QTest::keyClick(Part<QComboBox>(*Form, "ComboBox"), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Curves(), Before);
  EXPECT_EQ(Picture(), BeforePicture);
  QTest::keyClick(Part<QComboBox>(*Form, "ComboBox"), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Curves(), After);
  EXPECT_EQ(Picture(), AfterPicture);

  Part<TGraphImage>(*Form, "Image")->setFocus();
  // Adds a second step on top of the redone drag. The first Ctrl+Z takes back only this key move,
  // the second takes back the drag, and Ctrl+Shift+Z then redoes just the drag.
  QTest::keyClick(Part<TGraphImage>(*Form, "Image"), Qt::Key_Up, Qt::NoModifier);
  ASSERT_NE(Part<QLabel>(*Form, "LabelPX")->text(), "-");
  QTest::keyClick(Part<TGraphImage>(*Form, "Image"), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Curves(), After);
  EXPECT_EQ(Part<QLabel>(*Form, "LabelPX")->text(), "-") << "no values of a move undone";
  QTest::keyClick(Part<TGraphImage>(*Form, "Image"), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Curves(), Before);
  QTest::keyClick(Part<TGraphImage>(*Form, "Image"), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Curves(), After);
}

} // namespace
