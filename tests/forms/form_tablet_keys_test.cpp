// The main window from the keyboard: Enter and Space on the focused button,
// and Enter on the default button from a control that has no use for it.
#include "form_fixture.h"
#include "form_part.h"
#include "graph_image.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <functional>
#include <map>
#include <set>

namespace {

class TabletKeys : public TFormFixture {
protected:
  void LoadDriverFile() {
    WriteDriverFile("Wacom_Tablet.dat", SimplePreferenceXml({{0, "Default"}, {3, "Paint"}}));
    ShowForm();
    Form->activateWindow();
    QApplication::setActiveWindow(Form.get());
    ASSERT_TRUE(Part<QPushButton>(*Form, "BtApply")->isVisible());
  }

  void LoadCustomFile() {
    const std::string Path = Temp.Write("custom/My Curves.dat", SimplePreferenceXml({{0, "Default"}, {3, "Paint"}}));
    ShowForm();
    QApplication::setActiveWindow(Form.get());
    Prompts->Choices.push_back(QString::fromStdString(Path));
    Form->BtOpenClick();
    ASSERT_TRUE(Part<QPushButton>(*Form, "BtFileSave")->isVisible());
  }

  std::vector<QAbstractButton*> Buttons() const {
    return {Part<QToolButton>(*Form, "BtOpen"),        Part<QToolButton>(*Form, "BtOpenFIle"),
            Part<QToolButton>(*Form, "BtSaveFileM"),   Part<QToolButton>(*Form, "BtSettings"),
            Part<QToolButton>(*Form, "BtAdvSettings"), Part<QToolButton>(*Form, "BtTestPad"),
            Part<QPushButton>(*Form, "BtApply"),       Part<QPushButton>(*Form, "BtFileSave"),
            Part<QPushButton>(*Form, "BtReset")};
  }

  // Gives Target the focus, presses Key there and tells which buttons it
  // pressed. Every question is answered No and the open-file dialog cancelled,
  // so a pressed button runs its command without changing anything.
  std::vector<std::string> Pressed(QWidget* Target, Qt::Key Key) {
    Target->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), Target);
    return Pressed([&] { QTest::keyClick(QApplication::focusWidget(), Key); });
  }

  // Runs Input and tells which buttons it pressed, every question answered No.
  std::vector<std::string> Pressed(const std::function<void()>& Input) {
    std::map<QAbstractButton*, std::unique_ptr<QSignalSpy>> Spies;
    for (QAbstractButton* Button : Buttons())
      Spies[Button] = std::make_unique<QSignalSpy>(Button, &QAbstractButton::clicked);
    Prompts->Answers.assign(3, false);
    Prompts->Choices.assign(3, std::nullopt);
    Input();
    Prompts->Answers.clear();
    Prompts->Choices.clear();
    for (QMenu* Menu : {Part<QMenu>(*Form, "PopupMain"), Part<QMenu>(*Form, "PopupPenSettings")})
      Menu->hide();
    std::vector<std::string> Result;
    for (QAbstractButton* Button : Buttons())
      if (!Spies[Button]->isEmpty())
        Result.push_back(Button->objectName().toStdString() + " x" + std::to_string(Spies[Button]->count()));
    return Result;
  }
};

TEST_F(TabletKeys, EnterAndSpacePressTheFocusedButtonOnly) {
  LoadDriverFile();
  for (const Qt::Key Key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    for (QAbstractButton* Button : Buttons()) {
      if (!Button->isVisible())
        continue;
      SCOPED_TRACE(Button->objectName().toStdString() + " key " + std::to_string(Key));
      const std::vector<std::string> Expected = {Button->objectName().toStdString() + " x1"};
      EXPECT_EQ(Pressed(Button, Key), Expected);
    }
  }
}

TEST_F(TabletKeys, SaveButtonOfAFileOfTheUsersOwnAnswersEnterAndSpace) {
  LoadCustomFile();
  for (const Qt::Key Key : {Qt::Key_Return, Qt::Key_Space}) {
    SCOPED_TRACE(Key);
    EXPECT_EQ(Pressed(Part<QPushButton>(*Form, "BtFileSave"), Key), std::vector<std::string>{"BtFileSave x1"});
    EXPECT_EQ(Pressed(Part<QPushButton>(*Form, "BtReset"), Key), std::vector<std::string>{"BtReset x1"});
  }
}

// The lists and the graph have no use for Enter: it goes to the default button,
// BtApply for the driver's own file and BtFileSave for a file of the user's own.
TEST_F(TabletKeys, EnterElsewhereGoesToTheDefaultButton) {
  LoadDriverFile();
  for (QWidget* Control :
       std::initializer_list<QWidget*>{Part<QComboBox>(*Form, "CBoxTablet"), Part<QComboBox>(*Form, "ComboBox"),
                                       Part<TGraphImage>(*Form, "Image")}) {
    SCOPED_TRACE(Control->objectName().toStdString());
    EXPECT_EQ(Pressed(Control, Qt::Key_Return), std::vector<std::string>{"BtApply x1"});
    EXPECT_EQ(Pressed(Control, Qt::Key_Space), std::vector<std::string>{});
  }
  LoadCustomFile();
  EXPECT_EQ(Pressed(Part<QComboBox>(*Form, "ComboBox"), Qt::Key_Return), std::vector<std::string>{"BtFileSave x1"});
}

// A curve reshaped and applied without the mouse: Tab into the graph, choose
// the upper point, raise it, and Enter asks to apply.
TEST_F(TabletKeys, ACurveIsReshapedAndAppliedFromTheKeyboard) {
  LoadDriverFile();
  const Pen Before = ShownPen();
  Part<QPushButton>(*Form, "BtReset")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Part<QPushButton>(*Form, "BtReset"), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), Part<TGraphImage>(*Form, "Image"));
  EXPECT_EQ(Part<QLabel>(*Form, "LabelPt")->text(), "Lower Point");

  QTest::keyClick(Part<TGraphImage>(*Form, "Image"), Qt::Key_Tab);
  QTest::keyClick(Part<TGraphImage>(*Form, "Image"), Qt::Key_Tab);
  EXPECT_EQ(Part<QLabel>(*Form, "LabelPt")->text(), "Upper Point");
  QTest::keyClick(Part<TGraphImage>(*Form, "Image"), Qt::Key_Down, Qt::ShiftModifier);
  const Pen After = ShownPen();
  EXPECT_EQ(After.P3X, Before.P3X);
  EXPECT_LT(After.P3Y, Before.P3Y);
  EXPECT_EQ(Part<QLabel>(*Form, "LabelOP")->text(), "Opacity:");
  EXPECT_EQ(Part<QLabel>(*Form, "LabelPY")->text().toStdString(), "~" + std::to_string(After.P3Y));
  EXPECT_EQ(Form->GetGraph()->GetPointPx()[2],
            QPoint(Form->GetGraph()->ValueToX(Before.P3X), Form->GetGraph()->ValueToY(Before.P3Y) + 10));

  Prompts->Answers.push_back(false);
  QTest::keyClick(Part<TGraphImage>(*Form, "Image"), Qt::Key_Return);
  ASSERT_FALSE(Prompts->Shown.empty());
  EXPECT_EQ(Prompts->Shown.back().Caption, "Apply changes");

  // Past the last handle the focus moves on.
  QTest::keyClick(Part<TGraphImage>(*Form, "Image"), Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), Part<TGraphImage>(*Form, "Image"));
}

TEST_F(TabletKeys, MenuKeyAndShiftF10OpenTheGraphMenuAtTheSelectedHandle) {
  LoadDriverFile();
  for (const auto& [Key, Shift] : std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>>{
           {Qt::Key_Menu, Qt::NoModifier}, {Qt::Key_F10, Qt::ShiftModifier}}) {
    SCOPED_TRACE(Key);
    Part<TGraphImage>(*Form, "Image")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Part<TGraphImage>(*Form, "Image"), Key, Shift);
    EXPECT_TRUE(Part<QMenu>(*Form, "PopupPenSettings")->isVisible());
    const QPoint Handle =
        Part<TGraphImage>(*Form, "Image")->mapToGlobal(Part<TGraphImage>(*Form, "Image")->FocusMark().center());
    // A corner of the menu lies on the handle (which corner depends on the room left).
    EXPECT_TRUE(Part<QMenu>(*Form, "PopupPenSettings")->geometry().adjusted(-2, -2, 2, 2).contains(Handle));
    Part<QMenu>(*Form, "PopupPenSettings")->hide();
  }
  QTest::keyClick(Part<TGraphImage>(*Form, "Image"), Qt::Key_F10);
  EXPECT_FALSE(Part<QMenu>(*Form, "PopupPenSettings")->isVisible());
}

// Through the real window: the press gives the graph the focus, so Escape
// reaches it while the button is held.
TEST_F(TabletKeys, EscapeDuringAMouseDragPutsTheCurveBack) {
  LoadDriverFile();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  const Pen Before = ShownPen();
  const QImage Picture = Part<TGraphImage>(*Form, "Image")->Picture().copy();
  QWindow* Handle = Form->windowHandle();
  auto At = [&](int X, int Y) { return Part<TGraphImage>(*Form, "Image")->mapTo(Form.get(), QPoint(X, Y)); };
  QTest::mouseMove(Handle, At(16, 484));
  QTest::mousePress(Handle, Qt::LeftButton, {}, At(17, 483));
  QTest::mouseMove(Handle, At(200, 300));
  ASSERT_NE(ShownPen(), Before);
  ASSERT_EQ(QApplication::focusWidget(), Part<TGraphImage>(*Form, "Image"));

  QTest::keyClick(Part<TGraphImage>(*Form, "Image"), Qt::Key_Escape);
  EXPECT_EQ(ShownPen(), Before);
  EXPECT_TRUE(Part<TGraphImage>(*Form, "Image")->Picture() == Picture);
  EXPECT_EQ(Part<QLabel>(*Form, "LabelPt")->text(), "Info");
  EXPECT_EQ(Part<QLabel>(*Form, "LabelPY")->text(), "-");
  QTest::mouseMove(Handle, At(250, 250));
  QTest::mouseRelease(Handle, Qt::LeftButton, {}, At(250, 250));
  EXPECT_EQ(ShownPen(), Before);
}

// With the mouse alone: a tool button clicked and its command run (a menu item
// chosen with the mouse too) leaves the focus where it was, so Enter still asks
// to apply, or to save a file of the user's own. Input goes through the window
// as the platform delivers it.
TEST_F(TabletKeys, EnterAfterAClickOnAToolButtonGoesToTheDefaultButton) {
  struct TCase {
    const char* Button;
    const char* Item; // chosen in the menu the button opens, if any
    bool Reloads;     // reading a file disables the graph for a moment, and the focus moves on
  };
  const TCase Cases[] = {{"BtOpen", nullptr, true},
                         {"BtOpenFIle", nullptr, true},
                         {"BtSaveFileM", nullptr, false},
                         {"BtSettings", "MenuMHome", false},
                         {"BtAdvSettings", "PMCopy", false}};
  auto Click = [](QWindow* Window, QPoint At) {
    QTest::mouseMove(Window, At);
    QTest::mouseClick(Window, Qt::LeftButton, {}, At);
  };
  for (const bool DriverFile : {true, false}) {
    if (DriverFile)
      LoadDriverFile();
    else
      LoadCustomFile();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    for (const TCase& Case : Cases) {
      // Looking for the driver's file again would leave the user's own.
      if (!DriverFile && std::string(Case.Button) == "BtOpenFIle")
        continue;
      SCOPED_TRACE(std::string(Case.Button) + (DriverFile ? " driver file" : " own file"));
      QWidget* Graph = Part<TGraphImage>(*Form, "Image");
      Graph->setFocus(Qt::OtherFocusReason);
      auto* Button = Part<QToolButton>(*Form, Case.Button);
      Prompts->Answers.assign(1, false);
      Prompts->Choices.assign(1, std::nullopt);
      Click(Form->windowHandle(), Button->mapTo(Form.get(), Button->rect().center()));
      if (Case.Item) {
        auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(Menu, nullptr);
        auto* Item = Form->findChild<QAction*>(Case.Item);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Menu));
        Click(Menu->windowHandle(), Menu->actionGeometry(Item).center());
        EXPECT_FALSE(Menu->isVisible());
      }
      Prompts->Answers.clear();
      Prompts->Choices.clear();
      EXPECT_NE(QApplication::focusWidget(), Button);
      if (!Case.Reloads) {
        EXPECT_EQ(QApplication::focusWidget(), Graph);
      }
      const std::vector<std::string> Expected = {DriverFile ? "BtApply x1" : "BtFileSave x1"};
      EXPECT_EQ(Pressed([&] { QTest::keyClick(Form->windowHandle(), Qt::Key_Return); }), Expected);
      ASSERT_FALSE(Prompts->Shown.empty());
      // Apply asks first; Save, with nothing changed, says so instead of asking.
      if (DriverFile) {
        EXPECT_EQ(Prompts->Shown.back().Caption, "Apply changes");
      } else {
        EXPECT_EQ(Prompts->Shown.back().Text, "Nothing to save: no curve was changed.");
      }
    }
  }
}

// With the keyboard alone: Tab, pressed through the window, reaches every tool
// button, and Enter on the one reached presses it.
TEST_F(TabletKeys, TabReachesEveryToolButtonAndEnterPressesIt) {
  LoadDriverFile();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  QWidget* Start = Part<QComboBox>(*Form, "CBoxTablet");
  Start->setFocus(Qt::TabFocusReason);
  std::set<std::string> Reached;
  // Once around the chain; the graph takes a Tab per handle on the way.
  for (int Step = 0; Step < 40; ++Step) {
    QTest::keyClick(Form->windowHandle(), Qt::Key_Tab);
    QWidget* Focused = QApplication::focusWidget();
    if (Focused == Start)
      break;
    auto* Tool = qobject_cast<QToolButton*>(Focused);
    if (!Tool)
      continue;
    const std::string Name = Tool->objectName().toStdString();
    SCOPED_TRACE(Name);
    Reached.insert(Name);
    EXPECT_EQ(Pressed([&] { QTest::keyClick(Form->windowHandle(), Qt::Key_Return); }),
              std::vector<std::string>{Name + " x1"});
    Tool->setFocus(Qt::TabFocusReason); // where the closed menu or dialog left it
  }
  EXPECT_EQ(Reached,
            (std::set<std::string>{"BtAdvSettings", "BtOpen", "BtOpenFIle", "BtSaveFileM", "BtSettings", "BtTestPad"}));
}

} // namespace
