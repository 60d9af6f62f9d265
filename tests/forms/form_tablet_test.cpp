// The main window's shell: its components and menus as designed, the graph
// settings kept in the settings file, and a drag with real mouse events.
#include "form_fixture.h"
#include "form_part.h"
#include "graph_image.h"
#include "line_ends.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

using TFormTablet = TFormFixture;

// One row of the layout table; Name is the object name by which the widget is looked up.
struct TPlacedComponent {
  const char* Name;
  QRect Place;  // in the parent's client area; an empty rect skips the check
  QString Hint; // shown as a tool tip
};

TEST_F(TFormTablet, ComponentsStandAtTheirPlacesWithTheirHints) {
  TTabletForm& Window = CreateForm();
  EXPECT_EQ(Window.size(), QSize(757, 591));
  // Equal limits fix the window's size, which is why the absolute places below can be relied on.
  EXPECT_EQ(Window.minimumSize(), Window.maximumSize());
  EXPECT_EQ(Window.windowTitle(), "Quillmere");
  EXPECT_FALSE(Window.windowFlags() & Qt::WindowMaximizeButtonHint);

  // The strips adjoin the graph: Image spans 8 to 508 across, Image_Right begins at 508,
  // Image_Bottom at row 500, and Image3 fills the 25 x 25 corner between them. StatusBar ends at
  // 568 + 23 = 591, the window's height. BtApply and BtFileSave share one place, so they must not
  // be visible together.
  for (const TPlacedComponent& C : std::initializer_list<TPlacedComponent>{
           {"BtOpen", {8, 16, 32, 32}, "Open file"},
           {"BtOpenFIle", {48, 16, 32, 32}, "Open system file"},
           {"BtSaveFileM", {88, 16, 32, 32}, "Save file"},
           {"BtSettings", {128, 16, 32, 32}, "Settings"},
           {"BtAdvSettings", {168, 16, 32, 32}, "Graph settings"},
           {"Image1", {8, 64, 32, 32}, ""},
           {"Image2", {8, 104, 32, 32}, ""},
           {"BtApply", {24, 480, 128, 32}, "Apply changes"},
           {"BtFileSave", {24, 480, 128, 32}, "Save changes"},
           {"BtReset", {160, 480, 32, 32}, "Reload settings"},
           {"GroupBox1", {208, 8, 544, 553}, ""},
           {"Image", {8, 0, 500, 500}, ""},
           {"Image_Right", {508, 0, 25, 500}, "Force"},
           {"Image_Bottom", {8, 500, 500, 25}, "Opacity"},
           {"Image3", {508, 500, 25, 25}, ""},
           {"StatusBar", {0, 568, 757, 23}, ""},
       }) {
    SCOPED_TRACE(C.Name);
    auto* Widget = Window.findChild<QWidget*>(C.Name);
    // A missing widget ends the test, as the next lines would go through a null pointer.
    ASSERT_NE(Widget, nullptr);
    EXPECT_EQ(Widget->geometry(), C.Place);
    EXPECT_EQ(Widget->toolTip(), C.Hint);
  }
  // Only positions and one width are held for the combo boxes; their height is left open.
  EXPECT_EQ(Part<QComboBox>(Window, "CBoxTablet")->pos(), QPoint(48, 68));
  EXPECT_EQ(Part<QComboBox>(Window, "CBoxTablet")->width(), 150);
  EXPECT_EQ(Part<QComboBox>(Window, "CBoxTablet")->toolTip(), "Tablet name");
  EXPECT_EQ(Part<QComboBox>(Window, "ComboBox")->pos(), QPoint(48, 108));
  EXPECT_EQ(Part<QComboBox>(Window, "ComboBox")->toolTip(), "Application profile");
  EXPECT_EQ(Part<QGroupBox>(Window, "GroupBox1")->title(), "Pressure Graph");
  EXPECT_TRUE(Part<QPushButton>(Window, "BtApply")->isDefault());
  EXPECT_TRUE(Part<QPushButton>(Window, "BtApply")->font().bold());
  EXPECT_TRUE(Part<QPushButton>(Window, "BtApply")->text().isEmpty());
  // Hidden at the start because it lies exactly on BtApply.
  EXPECT_TRUE(Part<QPushButton>(Window, "BtFileSave")->isHidden());
  EXPECT_EQ(Part<TGraphImage>(Window, "Image")->cursor().shape(), Qt::CrossCursor);

  const std::vector<std::pair<QLabel*, QPoint>> Labels = {{Part<QLabel>(Window, "LabelPt"), {24, 0}},
                                                          {Part<QLabel>(Window, "LabelOP"), {328, 0}},
                                                          {Part<QLabel>(Window, "LabelPX"), {368, 0}},
                                                          {Part<QLabel>(Window, "LabelIP"), {424, 0}},
                                                          {Part<QLabel>(Window, "LabelPY"), {456, 0}}};
  for (const auto& [Label, Place] : Labels) {
    SCOPED_TRACE(Label->objectName().toStdString());
    EXPECT_EQ(Label->pos(), Place);
    // Sharing the parent of Image puts the labels in the same coordinates: LabelPt at 24 stands 16
    // pixels inside the image's left edge at 8.
    EXPECT_EQ(Label->parentWidget(), Part<TGraphImage>(Window, "Image")->parentWidget());
  }
  EXPECT_EQ(Part<QLabel>(Window, "LabelPY")->size(), QSize(70, 13));
}

// Flattens a menu into one string per entry, so that order, names, texts and separators are
// compared at once. A submenu shows up as its menu action, which has no object name here, hence
// entries such as "=Backup". The ampersands of keyboard mnemonics stay in the text.
QStringList Captions(const QMenu* Menu) {
  QStringList Result;
  for (const QAction* Item : Menu->actions())
    Result << (Item->isSeparator() ? QStringLiteral("-") : Item->objectName() + "=" + Item->text());
  return Result;
}

TEST_F(TFormTablet, MenusHoldTheirItemsInOrder) {
  TTabletForm& Window = CreateForm();
  EXPECT_EQ(Captions(Part<QMenu>(Window, "PopupMain")),
            QStringList({"MenuMTool=Wacom utility (Backup, Reset)...", "-", "=Backup", "-", "=Language", "-",
                         "MenuMHome=HomePage...", "MenuMAbout=About..."}));
  EXPECT_EQ(Captions(Part<QMenu>(Window, "MenuMBackup")),
            QStringList({"MenuMBCreate=C&reate backup point", "MenuMBRestore=R&estore backup point"}));
  EXPECT_EQ(Captions(Part<QMenu>(Window, "PopupPenSettings")),
            QStringList({"PMUndo=Undo", "PMRedo=Redo", "-", "PMCopy=Copy curve", "PMPaste=Paste curve",
                         "PMExport=Export curve...", "PMImport=Import curve...", "-", "=Curve presets", "-",
                         "PMAll=Copy curve to all applications", "-", "=Graph Settings", "-",
                         "PMEditor=Advanced curve editor...", "PMTestPad=Test pad"}));
  EXPECT_EQ(Captions(Part<QMenu>(Window, "PNSettings")),
            QStringList({"PNMMaintain=Maintain linear curve", "PNMRestrict=Restict control point movement",
                         "PNMDisable=Disable editing of threshold points"}));
  for (QAction* Item : {Part<QAction>(Window, "PNMMaintain"), Part<QAction>(Window, "PNMRestrict"),
                        Part<QAction>(Window, "PNMDisable")})
    EXPECT_TRUE(Item->isCheckable());
  EXPECT_EQ(Part<QMenu>(Window, "MenuMBackup")->menuAction()->text(), "Backup");
  EXPECT_EQ(Part<QMenu>(Window, "PNSettings")->menuAction()->text(), "Graph Settings");
}

// Follows each setting through three places that must agree: the menu item's check mark, the
// graph's flag and the line in the settings file. PNMRestrict goes with Point Limiter, PNMDisable
// with Threshold Limiter and PNMMaintain with MiddlePoint Limiter.
TEST_F(TFormTablet, GraphSettingsStartAsDefaultsAndSurviveARestart) {
  const std::string Ini = ProgramDir() + "/Quillmere.ini";
  {
    TTabletForm& Window = CreateForm();
    EXPECT_TRUE(Part<QAction>(Window, "PNMRestrict")->isChecked());
    EXPECT_TRUE(Part<QAction>(Window, "PNMDisable")->isChecked());
    EXPECT_FALSE(Part<QAction>(Window, "PNMMaintain")->isChecked());
    EXPECT_TRUE(Window.GetGraph()->GetRestrictPoints());
    EXPECT_TRUE(Window.GetGraph()->GetLockThresholds());
    EXPECT_FALSE(Window.GetGraph()->GetLinearCurve());

    Part<QAction>(Window, "PNMRestrict")->trigger();
    Part<QAction>(Window, "PNMMaintain")->trigger();
    EXPECT_FALSE(Window.GetGraph()->GetRestrictPoints());
    EXPECT_TRUE(Window.GetGraph()->GetLinearCurve());
    // Ends the first run. Window refers to the destroyed form from here on, so the block closes
    // with it.
    Form.reset();
  }
  // Restrict was switched from 1 to 0 and Maintain from 0 to 1, while the untouched Disable is
  // written with its default 1. The whole file is compared, so an additional key would fail too.
  EXPECT_EQ(TTempFolder::Read(Ini),
            PlatformLines("[Quillmere]\nPoint Limiter=0\nThreshold Limiter=1\nMiddlePoint Limiter=1\n"));

  // A second form in the same program folder stands for the restart; it can know the changes only
  // from the file.
  TTabletForm& Again = CreateForm();
  EXPECT_FALSE(Part<QAction>(Again, "PNMRestrict")->isChecked());
  EXPECT_TRUE(Part<QAction>(Again, "PNMDisable")->isChecked());
  EXPECT_TRUE(Part<QAction>(Again, "PNMMaintain")->isChecked());
  EXPECT_FALSE(Again.GetGraph()->GetRestrictPoints());
  EXPECT_TRUE(Again.GetGraph()->GetLinearCurve());
}

TEST_F(TFormTablet, OnlyALeadingOneReadsAsTrueAndAnEmptyValueAsTheDefault) {
  // Has to be written before the form is created. The empty value gives the default, which is on
  // for PNMRestrict; "true" does not begin with 1 and reads as off; "1yes" does and reads as on.
  Temp.Write("program/Quillmere.ini",
             "[Other]\nKeep=me\n[Quillmere]\nPoint Limiter=\nThreshold Limiter=true\nMiddlePoint Limiter=1yes\n");
  TTabletForm& Window = CreateForm();
  EXPECT_TRUE(Part<QAction>(Window, "PNMRestrict")->isChecked());
  EXPECT_FALSE(Part<QAction>(Window, "PNMDisable")->isChecked());
  EXPECT_TRUE(Part<QAction>(Window, "PNMMaintain")->isChecked());
  Form.reset();
  // On the way out the values are normalised to 1, 0 and 1, and a section that belongs to
  // something else is kept. The two parts are searched for separately, so their order in the file
  // is left open.
  const std::string Written = TTempFolder::Read(ProgramDir() + "/Quillmere.ini");
  EXPECT_NE(Written.find(PlatformLines("[Other]\nKeep=me\n")), std::string::npos);
  EXPECT_NE(Written.find(PlatformLines("Point Limiter=1\nThreshold Limiter=0\nMiddlePoint Limiter=1\n")),
            std::string::npos);
}

TEST_F(TFormTablet, AnUnwritableSettingsFileDoesNotStopTheExit) {
  // A folder where the settings file should be: no file can replace it.
  ForceFolder(ProgramDir() + "/Quillmere.ini/inside");
  CreateForm();
  // An exception leaving the destructor would end the whole test program, so getting past this
  // line is already part of the check.
  Form.reset();
  EXPECT_TRUE(std::filesystem::is_directory(ProgramDir() + "/Quillmere.ini"));
}

// Press on the lower control point, drag it up and let go, with real mouse
// events through the window: the record and the information line follow.
TEST_F(TFormTablet, DraggingTheLowerPointThroughTheWindowStoresItAndShowsItsValues) {
  WriteDriverFile("Wacom_Tablet.dat", SimplePreferenceXml({{0, "Default"}}));
  TTabletForm& Window = ShowForm();
  // The native window must exist and be on screen before its handle is taken and events are sent
  // to it.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
  ASSERT_EQ(Window.GetSelectedPen(), 0);
  QWindow* Handle = Window.windowHandle();
  // The events go to the top-level window, so pixels of the image are converted to the window's
  // coordinates first.
  auto At = [&](int X, int Y) { return Part<TGraphImage>(Window, "Image")->mapTo(&Window, QPoint(X, Y)); };

  // With a 16-pixel margin in a 500-pixel image, the values 0, 0 lie at pixel 16, 484. No button
  // is down: hovering alone must name the point and change the cursor.
  QTest::mouseMove(Handle, At(16, 484));
  EXPECT_EQ(Part<QLabel>(Window, "LabelPt")->text(), "Lower Point");
  EXPECT_EQ(Part<TGraphImage>(Window, "Image")->cursor().shape(), Qt::PointingHandCursor);

  // Pressed one pixel off both ways, as a point need not be hit exactly.
  QTest::mousePress(Handle, Qt::LeftButton, {}, At(17, 483));
  // Pixel 200, 300 lies on the diagonal, so both coordinates would read 184 * 1023 / 468 = 402.
  // The expected x is 0 all the same: the lower point is held to the left edge and only its height
  // follows the mouse. LabelPX shows x as opacity and LabelPY shows y as force.
  QTest::mouseMove(Handle, At(200, 300));
  EXPECT_EQ(Part<QLabel>(Window, "LabelOP")->text(), "Opacity:");
  EXPECT_EQ(Part<QLabel>(Window, "LabelPX")->text(), "~0");
  EXPECT_EQ(Part<QLabel>(Window, "LabelIP")->text(), "Force:");
  EXPECT_EQ(Part<QLabel>(Window, "LabelPY")->text(), "~402");
  EXPECT_EQ(Part<QLabel>(Window, "LabelPt")->text(), "Lower Point");

  QTest::mouseRelease(Handle, Qt::LeftButton, {}, At(200, 300));
  const Pen Dragged = ShownPen();
  EXPECT_EQ(Dragged.P1X, 0);
  EXPECT_EQ(Dragged.P1Y, 402);
  // The thresholds follow the lower point while they are locked.
  EXPECT_EQ(Dragged.UpperThreshold, 402);
  // The distance of 9 matches the 4 pixels that ThresholdGap gives for a 500-pixel image: 4 * 1023
  // / 468 is 8.7.
  EXPECT_EQ(Dragged.LowerThreshold, 393);
  // Letting go clears the information line although the mouse has not moved since, so a finished
  // drag leaves no values on show.
  EXPECT_EQ(Part<QLabel>(Window, "LabelPt")->text(), "Info");
  EXPECT_EQ(Part<QLabel>(Window, "LabelPX")->text(), "-");
}

} // namespace
