// Loading and selection in the main window: finding or picking the preference
// file, the chooser, the first-run backup point, the three display states, the
// failure texts, and the tablet and application lists.
#include "data_class_xml.h"
#include "elided_combo_box.h"
#include "environment.h"
#include "file_system.h"
#include "form_fixture.h"
#include "form_part.h"
#include "graph_image.h"
#include "load_files.h"
#include "preference_xml.h"
#include "qt_prompts.h"
#include "wacom_names.h"

#include "modal_driver.h"

#include <QAction>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <map>

namespace {

// The status line shows this text when a search finds no driver file, and also when a picked file
// has gone from disk by the time it is reloaded. In both cases no file is open.
const QString NotFound = QStringLiteral("Wacom preference file not found...");
// It starts with a space because the tests put the bare file name in front, as in "Pen_Tablet.dat"
// + NecessaryValues. The folder is not part of the message.
const QString NecessaryValues =
    QStringLiteral(" preference file does not contain necessary values. Try to run Wacom Tablet Properties first.");

// fromStdString() decodes UTF-8, so the umlauts and Japanese names in the paths below arrive
// intact.
QString Q(const std::string& Utf8) {
  return QString::fromStdString(Utf8);
}

class TabletLoad : public TFormFixture {
protected:
  // Picks an entry as the user does: the list's own signal runs the step.
  void PickTablet(int Index) {
    // setCurrentIndex() alone does not emit activated(), which Qt reserves for a user's choice, so
    // the signal is sent by hand. It goes out even when Index is already current, and the Paste
    // test relies on that.
    Part<QComboBox>(*Form, "CBoxTablet")->setCurrentIndex(Index);
    emit Part<QComboBox>(*Form, "CBoxTablet")->activated(Index);
  }
  // Index counts the rows of the list, not the records of the file. The two differ when a record
  // is listed under two applications or under none.
  void PickEntry(int Index) {
    Part<QComboBox>(*Form, "ComboBox")->setCurrentIndex(Index);
    emit Part<QComboBox>(*Form, "ComboBox")->activated(Index);
  }

  // A list's entries, as texts a failing check prints readably.
  std::vector<std::string> Items(const QComboBox* List) const {
    std::vector<std::string> Result;
    for (const QString& Text : Entries(List))
      Result.push_back(Text.toStdString());
    return Result;
  }

  // Which record the graph shows, by the marker Curve() gave it.
  std::int32_t ShownMarker() const { return ShownPen().P1Y; }

  // The controls the display states set, one line each.
  std::vector<std::string> Controls() const {
    // The order of these lines is part of the contract: NoFileControls and LoadedControls() are
    // compared with them position by position, so a control added here needs its line at the same
    // place in both.
    std::vector<std::string> Lines;
    // isHidden() tells whether the control itself was hidden, whereas isVisible() would also be
    // false whenever the window around it is not on screen.
    auto Widget = [&](const QWidget* W) {
      Lines.push_back(W->objectName().toStdString() + (W->isEnabled() ? " on" : " off") +
                      (W->isHidden() ? " hidden" : " shown"));
    };
    auto Item = [&](const QAction* A) {
      Lines.push_back(A->objectName().toStdString() + (A->isEnabled() ? " on" : " off"));
    };
    Lines.push_back("GroupBox1 " + Part<QGroupBox>(*Form, "GroupBox1")->title().toStdString());
    // The names are joined with '|', so two tablets A and B with the first one chosen would read
    // "CBoxTablet A|B @0 on".
    Lines.push_back("CBoxTablet " + Entries(Part<QComboBox>(*Form, "CBoxTablet")).join('|').toStdString() + " @" +
                    std::to_string(Part<QComboBox>(*Form, "CBoxTablet")->currentIndex()) +
                    (Part<QComboBox>(*Form, "CBoxTablet")->isEnabled() ? " on" : " off"));
    // Only the number of entries is kept here; their texts are checked through Items() in the
    // tests that care about them.
    Lines.push_back("ComboBox " + std::to_string(Part<QComboBox>(*Form, "ComboBox")->count()) + " entries @" +
                    std::to_string(Part<QComboBox>(*Form, "ComboBox")->currentIndex()) +
                    (Part<QComboBox>(*Form, "ComboBox")->isEnabled() ? " on" : " off"));
    for (const QWidget* W : {static_cast<QWidget*>(Part<QPushButton>(*Form, "BtApply")),
                             static_cast<QWidget*>(Part<QPushButton>(*Form, "BtFileSave")),
                             static_cast<QWidget*>(Part<QToolButton>(*Form, "BtSaveFileM")),
                             static_cast<QWidget*>(Part<QPushButton>(*Form, "BtReset")),
                             static_cast<QWidget*>(Part<TGraphImage>(*Form, "Image"))})
      Widget(W);
    for (const QAction* A :
         {Part<QAction>(*Form, "PMCopy"), Part<QAction>(*Form, "PMPaste"), Part<QAction>(*Form, "PMAll"),
          Part<QAction>(*Form, "PMEditor"), Part<QAction>(*Form, "PNMRestrict"), Part<QAction>(*Form, "PNMMaintain"),
          Part<QAction>(*Form, "PNMDisable"), Part<QAction>(*Form, "MenuMBCreate"),
          Part<QAction>(*Form, "MenuMBRestore")})
      Item(A);
    // With nothing being dragged the five texts join to "Labels Info - - Opacity: Force:". Dirty()
    // sets each of them to something else, so a label left uncleared shows up in this line.
    Lines.push_back("Labels " + Part<QLabel>(*Form, "LabelPt")->text().toStdString() + " " +
                    Part<QLabel>(*Form, "LabelPX")->text().toStdString() + " " +
                    Part<QLabel>(*Form, "LabelPY")->text().toStdString() + " " +
                    Part<QLabel>(*Form, "LabelOP")->text().toStdString() + " " +
                    Part<QLabel>(*Form, "LabelIP")->text().toStdString());
    // The open buttons and the pop-up buttons stay usable in every state.
    for (const QWidget* W : {static_cast<QWidget*>(Part<QToolButton>(*Form, "BtOpen")),
                             static_cast<QWidget*>(Part<QToolButton>(*Form, "BtOpenFIle")),
                             static_cast<QWidget*>(Part<QToolButton>(*Form, "BtSettings")),
                             static_cast<QWidget*>(Part<QToolButton>(*Form, "BtAdvSettings"))})
      Widget(W);
    for (const QAction* A :
         {Part<QAction>(*Form, "MenuMTool"), Part<QAction>(*Form, "MenuMHome"), Part<QAction>(*Form, "MenuMAbout")})
      Item(A);
    return Lines;
  }

  // Compares Controls() with Expected, where an "*" stands for either "on" or "off".
  void ExpectControls(const std::vector<std::string>& Expected) const {
    // The wildcard is resolved by rewriting a copy of the actual lines, so that the final
    // comparison can stay a plain EXPECT_EQ that prints both lists in full.
    std::vector<std::string> Actual = Controls();
    // The loop stops at the end of the shorter list; a difference in length is then reported by
    // the comparison below.
    for (std::size_t I = 0; I < Actual.size() && I < Expected.size(); ++I) {
      // Star is the position of the blank before the asterisk. For "BtFileSave * hidden" it is 10,
      // so the state word in the actual line starts at 11.
      const std::size_t Star = Expected[I].find(" * ");
      // A line without a wildcard stays as it is. The length check ensures that three characters
      // follow the blank, since substr() throws when its start lies past the end.
      if (Star == std::string::npos || Actual[I].size() < Star + 4)
        continue;
      // Three characters are enough to tell the words apart: "on " with its blank, or "off". With
      // Star at 10, the rest of "BtFileSave off hidden" is taken from 14 and that of "BtFileSave
      // on hidden" from 13, so both become "BtFileSave * hidden".
      const std::string Word = Actual[I].substr(Star + 1, 3);
      // Rebuilt rather than replaced in place: MinGW's g++ 12 warns falsely on the latter.
      if (Word == "on " || Word == "off")
        Actual[I] = Actual[I].substr(0, Star + 1) + "*" + Actual[I].substr(Star + (Word == "on " ? 3 : 4));
    }
    EXPECT_EQ(Actual, Expected);
  }

  // Leaves traces every display state must clear: a copied curve, and the
  // information line of a drag.
  void Dirty() {
    // Without a file there is no curve to copy, so from the no-file state only the labels are made
    // dirty.
    if (Part<QAction>(*Form, "PMCopy")->isEnabled() && Form->GetSelectedPen() >= 0)
      Part<QAction>(*Form, "PMCopy")->trigger();
    Part<QLabel>(*Form, "LabelPt")->setText("Upper Point");
    Part<QLabel>(*Form, "LabelPX")->setText("~5");
    Part<QLabel>(*Form, "LabelPY")->setText("~6");
    Part<QLabel>(*Form, "LabelOP")->setText("Value:");
    Part<QLabel>(*Form, "LabelIP")->setText("");
  }

  // The graph shows its empty grid: drawing the grid again changes no pixel.
  bool ShowsEmptyGrid() const {
    // copy() makes a deep copy, so drawing the grid cannot reach the pixels kept for comparison.
    // The check is not passive: DrawGrid() really runs on the form's graph, although this method
    // is const.
    const QImage Before = Part<TGraphImage>(*Form, "Image")->Picture().copy();
    Form->GetGraph()->DrawGrid();
    return Part<TGraphImage>(*Form, "Image")->Picture() == Before;
  }

  // One text serves two checks. With a file loaded, the status line and GetFilePath() must both
  // equal Expected; with none loaded, Expected is a message and the path must be empty.
  void ExpectStatus(const QString& Expected) const {
    EXPECT_EQ(Status().toStdString(), Expected.toStdString());
    // The path is the file open, never a text about it.
    EXPECT_EQ(Form->GetFilePath().toStdString(), Form->FileLoaded() ? Expected.toStdString() : std::string());
  }

  // Enter goes to whatever has the keyboard focus, as a real key press would.
  QString EnterAsks() {
    QWidget* Focus = Form->focusWidget();
    if (!Focus)
      return "no focus";
    const std::size_t Before = Prompts->Shown.size();
    Prompts->Answers.push_back(false);
    QTest::keyClick(Focus, Qt::Key_Return);
    if (Prompts->Shown.size() != Before + 1) {
      Prompts->Answers.clear();
      return "nothing";
    }
    // A message has no caption: its text tells which command it came from.
    const auto& Shown = Prompts->Shown.back();
    return Shown.Caption.isEmpty() ? Shown.Text : Shown.Caption;
  }
};

// This is the expected state both when no file is found and when a file cannot be used; only the
// status text differs. Apply keeps its place, disabled, while the file-save button is hidden.
const std::vector<std::string> NoFileControls = {
    "GroupBox1 Pressure graph",
    "CBoxTablet No Tablet available @0 off",
    "ComboBox 0 entries @-1 off",
    "BtApply off shown",
    "BtFileSave off hidden",
    "BtSaveFileM off shown",
    "BtReset off shown",
    "Image off shown",
    "PMCopy off",
    "PMPaste off",
    "PMAll off",
    "PMEditor off",
    "PNMRestrict off",
    "PNMMaintain off",
    "PNMDisable off",
    "MenuMBCreate off",
    "MenuMBRestore off",
    "Labels Info - - Opacity: Force:",
    "BtOpen on shown",
    "BtOpenFIle on shown",
    "BtSettings on shown",
    "BtAdvSettings on shown",
    "MenuMTool on",
    "MenuMHome on",
    "MenuMAbout on",
};

// Custom stands for a file picked in the open dialog, as opposed to a driver file found by the
// search. It swaps Apply for the file-save button and turns off both backup commands. The four
// entries fit the files that OneTabletXml() builds, and Paste is off because a load drops the
// copied curve.
std::vector<std::string> LoadedControls(const std::string& Tablet, bool Custom) {
  return {
      "GroupBox1 Pressure graph",
      "CBoxTablet " + Tablet + " @0 on",
      "ComboBox 4 entries @0 on",
      Custom ? "BtApply off hidden" : "BtApply on shown",
      // Hidden, the save button keeps the enabled state it had.
      Custom ? "BtFileSave on shown" : "BtFileSave * hidden",
      "BtSaveFileM on shown",
      "BtReset on shown",
      "Image on shown",
      "PMCopy on",
      "PMPaste off",
      "PMAll on",
      "PMEditor on",
      "PNMRestrict on",
      "PNMMaintain on",
      "PNMDisable on",
      Custom ? "MenuMBCreate off" : "MenuMBCreate on",
      Custom ? "MenuMBRestore off" : "MenuMBRestore on",
      "Labels Info - - Opacity: Force:",
      "BtOpen on shown",
      "BtOpenFIle on shown",
      "BtSettings on shown",
      "BtAdvSettings on shown",
      "MenuMTool on",
      "MenuMHome on",
      "MenuMAbout on",
  };
}

// ---------------------------------------------------------------------------
// Finding the driver's file

enum class TChooserAction { None, Intuos, Bamboo, TabletPc, Escape, OtherResult };

// Each case starts with a fresh window and folder. One file is loaded without a question; several
// bring up the chooser. If the chooser ends without one of its buttons, the last file present in
// the order Wacom, Pen, ISD is loaded: ISD_Tablet.dat when all three exist, Pen_Tablet.dat when
// only Wacom and Pen do.
TEST_F(TabletLoad, TheFirstShowFindsTheDriverFilesAndAsksOnlyWhenSeveralExist) {
  struct TCase {
    const char* Name;
    std::vector<std::string> Files;
    TChooserAction Action;
    std::string Buttons; // enabled chooser buttons when it is shown
    std::string Loaded;
  };
  const TCase Cases[] = {
      {"only Bamboo", {"Pen_Tablet.dat"}, TChooserAction::None, "", "Pen_Tablet.dat"},
      {"only Intuos", {"Wacom_Tablet.dat"}, TChooserAction::None, "", "Wacom_Tablet.dat"},
      {"only Tablet PC", {"ISD_Tablet.dat"}, TChooserAction::None, "", "ISD_Tablet.dat"},
      {"all three, Tablet Pc pressed",
       {"Wacom_Tablet.dat", "Pen_Tablet.dat", "ISD_Tablet.dat"},
       TChooserAction::TabletPc,
       "WB PB IB",
       "ISD_Tablet.dat"},
      {"all three, Bamboo pressed",
       {"Wacom_Tablet.dat", "Pen_Tablet.dat", "ISD_Tablet.dat"},
       TChooserAction::Bamboo,
       "WB PB IB",
       "Pen_Tablet.dat"},
      {"Intuos and Tablet PC, Intuos pressed",
       {"Wacom_Tablet.dat", "ISD_Tablet.dat"},
       TChooserAction::Intuos,
       "WB IB",
       "Wacom_Tablet.dat"},
      {"Intuos and Bamboo, Bamboo pressed",
       {"Wacom_Tablet.dat", "Pen_Tablet.dat"},
       TChooserAction::Bamboo,
       "WB PB",
       "Pen_Tablet.dat"},
      {"all three, Escape",
       {"Wacom_Tablet.dat", "Pen_Tablet.dat", "ISD_Tablet.dat"},
       TChooserAction::Escape,
       "WB PB IB",
       "ISD_Tablet.dat"},
      {"Intuos and Tablet PC, Escape",
       {"Wacom_Tablet.dat", "ISD_Tablet.dat"},
       TChooserAction::Escape,
       "WB IB",
       "ISD_Tablet.dat"},
      {"Intuos and Bamboo, result 7",
       {"Wacom_Tablet.dat", "Pen_Tablet.dat"},
       TChooserAction::OtherResult,
       "WB PB",
       "Pen_Tablet.dat"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // The search runs at a window's first show, so the old window must go. The folder is then
    // emptied, or files of the previous case would count as found.
    Form.reset();
    std::filesystem::remove_all(AppData());
    // The tablet is named after its file, so the tablet list reveals which file was really read,
    // independently of the path in the status line.
    for (const std::string& File : Case.Files)
      WriteDriverFile(File, OneTabletXml("Tablet of " + File));

    // This stays empty when no chooser appears, which is what the cases with one file expect.
    std::string Buttons;
    // The driver has to exist before ShowForm(), since the chooser is modal and holds up the load
    // until something closes it.
    TModalDriver Driver([&](QWidget* Modal) {
      auto* Dialog = qobject_cast<TFormChoose*>(Modal);
      // In a lambda, ASSERT_NE leaves only the lambda; the test itself goes on after ShowForm().
      ASSERT_NE(Dialog, nullptr);
      // The fixed order of the buttons makes the result comparable: with Wacom and ISD files
      // present it reads "WB IB".
      for (QPushButton* Button : {Dialog->WB, Dialog->PB, Dialog->IB})
        if (Button->isEnabled())
          Buttons += (Buttons.empty() ? "" : " ") + Button->objectName().toStdString();
      switch (Case.Action) {
      case TChooserAction::Intuos:
        QTest::mouseClick(Dialog->WB, Qt::LeftButton);
        break;
      case TChooserAction::Bamboo:
        QTest::mouseClick(Dialog->PB, Qt::LeftButton);
        break;
      case TChooserAction::TabletPc:
        QTest::mouseClick(Dialog->IB, Qt::LeftButton);
        break;
      case TChooserAction::Escape:
        QTest::keyClick(Dialog, Qt::Key_Escape);
        break;
      case TChooserAction::OtherResult:
        // The dialog ends here with a result that stands for none of the files, and the expected
        // outcome is the same fallback as after Escape.
        Dialog->done(7);
        break;
      case TChooserAction::None:
        break;
      }
    });
    ShowForm();

    EXPECT_EQ(Driver.Acted(), Case.Action != TChooserAction::None);
    EXPECT_EQ(Buttons, Case.Buttons);
    // The status must show the full path of the file, built by DriverPath(), and not just its
    // name.
    ExpectStatus(Q(DriverPath(Case.Loaded)));
    EXPECT_EQ(Items(Part<QComboBox>(*Form, "CBoxTablet")), std::vector<std::string>{"Tablet of " + Case.Loaded});
    EXPECT_TRUE(Form->FileLoaded());
    // A file chosen here still is a driver file, so Apply is offered, unlike after a pick in the
    // open dialog.
    EXPECT_FALSE(Part<QPushButton>(*Form, "BtApply")->isHidden());
  }
  // The chooser is a dialog of its own and does not pass through Prompts, so even the cases that
  // show it leave this list empty.
  EXPECT_TRUE(Prompts->Shown.empty());
}

TEST_F(TabletLoad, ADisabledChooserButtonDoesNothing) {
  WriteDriverFile("Wacom_Tablet.dat", OneTabletXml("Intuos"));
  WriteDriverFile("ISD_Tablet.dat", OneTabletXml("Tablet PC"));
  // It is raised after the last click, so a value of 1 shows that the handler ran to its end
  // exactly once and was not cut short by its ASSERT.
  int Clicks = 0;
  TModalDriver Driver([&](QWidget* Modal) {
    auto* Dialog = qobject_cast<TFormChoose*>(Modal);
    ASSERT_NE(Dialog, nullptr);
    // There is no Pen_Tablet.dat in this test, which leaves the Bamboo button disabled. The
    // chooser must survive the click and still accept the Intuos button afterwards.
    QTest::mouseClick(Dialog->PB, Qt::LeftButton);
    EXPECT_TRUE(Dialog->isVisible()) << "a disabled Bamboo button ended the chooser";
    QTest::mouseClick(Dialog->WB, Qt::LeftButton);
    ++Clicks;
  });
  ShowForm();
  EXPECT_EQ(Clicks, 1);
  ExpectStatus(Q(DriverPath("Wacom_Tablet.dat")));
  EXPECT_EQ(Items(Part<QComboBox>(*Form, "CBoxTablet")), std::vector<std::string>{"Intuos"});
}

TEST_F(TabletLoad, TheChooserAnswersTheKeyboard) {
  for (const char* File : {"Wacom_Tablet.dat", "Pen_Tablet.dat", "ISD_Tablet.dat"})
    WriteDriverFile(File, OneTabletXml(File));
  // The handler follows the focus: it starts on WB, Tab moves it to PB, and Return must press the
  // focused button and not the first one. Loading Pen_Tablet.dat proves it.
  TModalDriver Driver([&](QWidget* Modal) {
    auto* Dialog = qobject_cast<TFormChoose*>(Modal);
    ASSERT_NE(Dialog, nullptr);
    // As a desktop activates a window it shows; the offscreen platform may not by itself.
    Dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Dialog));
    ASSERT_EQ(Dialog->focusWidget(), Dialog->WB);
    QTest::keyClick(Dialog->focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(Dialog->focusWidget(), Dialog->PB);
    QTest::keyClick(Dialog->focusWidget(), Qt::Key_Return);
  });
  ShowForm();
  EXPECT_TRUE(Driver.Acted());
  ExpectStatus(Q(DriverPath("Pen_Tablet.dat")));
}

TEST_F(TabletLoad, TheChooserIsAToolWindowOfThreeButtons) {
  // The chooser is checked by itself, without a main window and without being shown.
  TFormChoose Chooser;
  EXPECT_EQ(Chooser.windowTitle(), "Choose Default Config - (multiple files present)");
  EXPECT_EQ(Chooser.size(), QSize(338, 49));
  EXPECT_EQ(Chooser.windowType(), Qt::Tool);
  // There is no close button on the frame, so Escape is the way to leave without choosing a file.
  EXPECT_FALSE(Chooser.windowFlags() & Qt::WindowCloseButtonHint);
  // The places fill the 338 by 49 window: WB ends at 8 + 105 = 113, PB runs from 120 to 226 and IB
  // from 232 to 331. Vertically, 8 + 33 leaves 8 below.
  const std::vector<std::tuple<QPushButton*, const char*, const char*, QRect>> Buttons = {
      {Chooser.WB, "WB", "Intuos or Cintiq", {8, 8, 105, 33}},
      {Chooser.PB, "PB", "Bamboo", {120, 8, 106, 33}},
      {Chooser.IB, "IB", "Tablet Pc", {232, 8, 99, 33}},
  };
  for (const auto& [Button, Name, Text, Place] : Buttons) {
    SCOPED_TRACE(Name);
    EXPECT_EQ(Button->objectName(), Name);
    EXPECT_EQ(Button->text(), Text);
    EXPECT_EQ(Button->geometry(), Place);
  }
  // This is the order Tab follows, and the keyboard test depends on its first step.
  EXPECT_EQ(Chooser.WB->nextInFocusChain(), Chooser.PB);
  EXPECT_EQ(Chooser.PB->nextInFocusChain(), Chooser.IB);
}

// ---------------------------------------------------------------------------
// The open-file dialog and reloading

// The driver lists a tablet used over USB and over the wireless kit twice, under
// one name: the list tells them apart, and each entry's tool tip says how.
TEST_F(TabletLoad, OneTabletOverTwoConnectionsIsListedTwiceAndToldApart) {
  // The second entry is a copy that differs only in its wireless address, so the name and the
  // sensor number alone cannot tell the two apart.
  const TTabletEntry Usb{"Intuos pro S", {{0, TCurveEntry{}, std::nullopt}}, "90833684"};
  TTabletEntry Wireless = Usb;
  Wireless.WirelessAddress = "8C:DE:52:00:11:22";
  WriteDriverFile("Wacom_Tablet.dat", PreferenceXml({{0, "All Other Applications"}}, {Usb, Wireless}));
  ShowForm();
  const auto* List = Part<QComboBox>(*Form, "CBoxTablet");
  EXPECT_EQ(Items(List), (std::vector<std::string>{"Intuos pro S", "Intuos pro S (2)"}));
  // The tool tip gives one sensor number in both notations: 0x056A0314 is 0x056A * 65536 + 0x0314
  // = 90832896 + 788 = 90833684.
  EXPECT_EQ(List->itemData(0, Qt::ToolTipRole).toString(), "Connected over USB; sensor 90833684 (0x056A0314)");
  EXPECT_EQ(List->itemData(1, Qt::ToolTipRole).toString(),
            "Connected wirelessly (8C:DE:52:00:11:22); sensor 90833684 (0x056A0314)");
}

// Krita's two pens are listed by name; in the narrow list the application's
// name gives way before the pen's.
TEST_F(TabletLoad, AnApplicationWithTwoPensListsThemByName) {
  WriteDriverFile("Wacom_Tablet.dat", Temp.Read(QUILLMERE_FIXTURES "/two_pens.dat"));
  ShowForm();
  auto* List = Part<TElidedComboBox>(*Form, "ComboBox");
  // This is the end of the text that must stay readable: dash, pen name and button. The fallback
  // "Pen 0x80842" applies when StylusName() knows no name for that number.
  const QString PenAndButton =
      QString::fromStdString(" \u2014 " + std::string(StylusName(0x80842).value_or("Pen 0x80842")) + " (Tip)");
  ASSERT_EQ(List->count(), 5);
  EXPECT_EQ(List->itemText(4), QStringLiteral("Krita") + PenAndButton);
  // KeptEndRole holds a length in QString characters. An entry without a pen name keeps just "
  // (Tip)", which is 6 including the leading blank.
  EXPECT_EQ(List->itemData(4, TElidedComboBox::KeptEndRole).toInt(), PenAndButton.size());
  EXPECT_EQ(List->itemData(0, TElidedComboBox::KeptEndRole).toInt(), QStringLiteral(" (Tip)").size());
}

TEST_F(TabletLoad, DialogLoadsThePickedFileAndCancelReloadsTheOpenOneFromDisk) {
  WriteDriverFile("Wacom_Tablet.dat", OneTabletXml("Intuos", 100));
  const std::string Other = Temp.Write("files/other.dat", OneTabletXml("Other", 200));
  ShowForm();
  ASSERT_EQ(ShownMarker(), 100);

  Prompts->Choices.push_back(Q(Other));
  Part<QToolButton>(*Form, "BtOpen")->click();
  ExpectStatus(Q(Other));
  EXPECT_EQ(Items(Part<QComboBox>(*Form, "CBoxTablet")), std::vector<std::string>{"Other"});
  EXPECT_EQ(ShownMarker(), 200);

  // An unapplied edit, and another entry chosen.
  PickEntry(2);
  ASSERT_EQ(ShownMarker(), 202);
  Pen Edit = ShownPen();
  Edit.P1Y = 999;
  Form->GetSession().SetCurve(2, Edit);
  ASSERT_EQ(ShownMarker(), 999);

  Prompts->Choices.push_back(std::nullopt);
  Part<QToolButton>(*Form, "BtOpen")->click();
  ExpectStatus(Q(Other));
  EXPECT_EQ(Part<QComboBox>(*Form, "ComboBox")->currentIndex(), 0);
  EXPECT_EQ(ShownMarker(), 200);
  EXPECT_EQ(Form->GetSession().Pens()[2].P1Y, 202) << "the edit survived the reload";
  EXPECT_TRUE(Part<QPushButton>(*Form, "BtApply")->isHidden());
  EXPECT_FALSE(Part<QPushButton>(*Form, "BtFileSave")->isHidden());

  ASSERT_EQ(Prompts->Shown.size(), 2U);
  for (const TShownPrompt& Prompt : Prompts->Shown)
    EXPECT_EQ(Prompt.Kind, TShownPrompt::TKind::ChooseFile);
}

TEST_F(TabletLoad, CancellingTheDialogAfterAFailedLoadLeadsToTheNotFoundState) {
  // The unusable file leaves nothing open. Cancel therefore has no file to reload, and the failure
  // text gives way to the not-found text.
  WriteDriverFile("Pen_Tablet.dat", Temp.Read(QUILLMERE_FIXTURES "/no_tablet_array.dat"));
  ShowForm();
  const QString Failure = "Pen_Tablet.dat" + NecessaryValues;
  ExpectStatus(Failure);

  Prompts->Choices.push_back(std::nullopt);
  Part<QToolButton>(*Form, "BtOpen")->click();
  ExpectStatus(NotFound);
  ExpectControls(NoFileControls);
  // One error box for the unusable file; the cancelled dialog adds no message.
  EXPECT_EQ(Journal, (std::vector<std::string>{"Error Preference file error: " + Failure.toStdString(),
                                               "ChooseFile " + Prompts->Shown.back().Text.toStdString()}));
}

TEST_F(TabletLoad, ReloadReadsTheFileAgainAndSelectsTheFirstTabletAndEntry) {
  // The tens digit of a marker names the tablet. The third one has a tip and an eraser for Default
  // (30, 31) and only a tip for Painter, so its entry 2 shows 32.
  auto ThreeTablets = [](const std::string& FirstName) {
    return PreferenceXml({{0, "Default"}, {1, "Painter"}},
                         {{FirstName, {{0, Curve("Tip", 10), Curve("Eraser", 11)}}},
                          {"Second", {{0, Curve("Tip", 20), Curve("Eraser", 21)}}},
                          {"Third", {{0, Curve("Tip", 30), Curve("Eraser", 31)}, {1, Curve("Tip", 32), {}}}}});
  };
  WriteDriverFile("Wacom_Tablet.dat", ThreeTablets("First"));
  ShowForm();
  // The tablet has to be picked first, because doing so rebuilds the entry list that the second
  // index refers to.
  PickTablet(2);
  PickEntry(2);
  ASSERT_EQ(ShownMarker(), 32);
  ASSERT_EQ(Form->GetSelectedTablet(), 2);

  // The renamed first tablet proves that the reload reads the disk and does not just reset the
  // selection on data already in memory.
  WriteDriverFile("Wacom_Tablet.dat", ThreeTablets("First, renamed"));
  Part<QPushButton>(*Form, "BtReset")->click();
  EXPECT_EQ(Items(Part<QComboBox>(*Form, "CBoxTablet")),
            (std::vector<std::string>{"First, renamed", "Second", "Third"}));
  EXPECT_EQ(Part<QComboBox>(*Form, "CBoxTablet")->currentIndex(), 0);
  EXPECT_EQ(Form->GetSelectedTablet(), 0);
  EXPECT_EQ(Items(Part<QComboBox>(*Form, "ComboBox")), (std::vector<std::string>{"Default (Tip)", "Default (Eraser)"}));
  EXPECT_EQ(Part<QComboBox>(*Form, "ComboBox")->currentIndex(), 0);
  EXPECT_EQ(Form->GetSelectedPen(), 0);
  EXPECT_EQ(ShownMarker(), 10);
  ExpectStatus(Q(DriverPath("Wacom_Tablet.dat")));
  EXPECT_TRUE(Prompts->Shown.empty());
}

// ---------------------------------------------------------------------------
// Display states

TEST_F(TabletLoad, EachDisplayStateSetsItsControls) {
  const std::string Custom = Temp.Write("files/custom.dat", OneTabletXml("Custom"));

  ShowForm();
  SCOPED_TRACE("nothing found at the first show");
  ExpectControls(NoFileControls);
  EXPECT_EQ(Form->GetSelectedTablet(), -1);
  EXPECT_EQ(Form->GetSelectedPen(), -1);
  EXPECT_TRUE(ShowsEmptyGrid());
  ExpectStatus(NotFound);

  {
    SCOPED_TRACE("another file picked");
    Dirty();
    Prompts->Choices.push_back(Q(Custom));
    Part<QToolButton>(*Form, "BtOpen")->click();
    ExpectControls(LoadedControls("Custom", true));
    EXPECT_TRUE(Part<QPushButton>(*Form, "BtFileSave")->isDefault());
    EXPECT_FALSE(Part<QPushButton>(*Form, "BtApply")->isDefault());
    EXPECT_EQ(Form->focusWidget(), Part<QPushButton>(*Form, "BtFileSave"));
    // Save, with nothing changed, says so instead of asking.
    EXPECT_EQ(EnterAsks(), "Nothing to save: no curve was changed.");
    ExpectStatus(Q(Custom));
  }
  {
    SCOPED_TRACE("a driver file found");
    WriteDriverFile("Wacom_Tablet.dat", OneTabletXml("Intuos"));
    Dirty();
    Part<QToolButton>(*Form, "BtOpenFIle")->click();
    ExpectControls(LoadedControls("Intuos", false));
    EXPECT_TRUE(Part<QPushButton>(*Form, "BtApply")->isDefault());
    EXPECT_FALSE(Part<QPushButton>(*Form, "BtFileSave")->isDefault());
    EXPECT_EQ(Form->focusWidget(), Part<QPushButton>(*Form, "BtApply"));
    EXPECT_EQ(EnterAsks(), "Apply changes");
    ExpectStatus(Q(DriverPath("Wacom_Tablet.dat")));
  }
  {
    SCOPED_TRACE("the other file again, then gone from disk at reload");
    Prompts->Choices.push_back(Q(Custom));
    Part<QToolButton>(*Form, "BtOpen")->click();
    ASSERT_FALSE(Part<QPushButton>(*Form, "BtFileSave")->isHidden());
    std::filesystem::remove(Custom);
    Dirty();
    Part<QPushButton>(*Form, "BtReset")->click();
    ExpectControls(NoFileControls);
    EXPECT_EQ(Form->GetSelectedTablet(), -1);
    EXPECT_EQ(Form->GetSelectedPen(), -1);
    EXPECT_TRUE(ShowsEmptyGrid());
    ExpectStatus(NotFound);
    // Not found: nothing stays open for a command to write.
    EXPECT_EQ(Form->GetHandler(), nullptr);
    EXPECT_FALSE(Form->FileLoaded());
  }
  {
    SCOPED_TRACE("a driver file without curves");
    WriteDriverFile("Wacom_Tablet.dat", Temp.Read(QUILLMERE_FIXTURES "/no_settings.dat"));
    Part<QToolButton>(*Form, "BtOpenFIle")->click();
    ASSERT_TRUE(Form->GetHandler());
    EXPECT_FALSE(Form->GetHandler()->IsLoaded());
    EXPECT_FALSE(Form->FileLoaded());
    ExpectControls(NoFileControls);
    EXPECT_TRUE(ShowsEmptyGrid());
    ExpectStatus("Wacom_Tablet.dat" + NecessaryValues);
  }
}

TEST_F(TabletLoad, OpenSystemFileForgetsAPickedFile) {
  ShowForm();
  // No driver file exists in this test, so the new search comes up empty. The picked file must
  // then be closed and not stay open as a leftover.
  Prompts->Choices.push_back(Q(Temp.Write("files/custom.dat", OneTabletXml("Custom"))));
  Part<QToolButton>(*Form, "BtOpen")->click();
  ASSERT_TRUE(Form->FileLoaded());
  Part<QToolButton>(*Form, "BtOpenFIle")->click();
  ExpectControls(NoFileControls);
  ExpectStatus(NotFound);
}

// ---------------------------------------------------------------------------
// Files that cannot be used

TEST_F(TabletLoad, ThePreferenceFileErrorIsARealErrorBox) {
  WriteDriverFile("Pen_Tablet.dat", Temp.Read(QUILLMERE_FIXTURES "/no_tablet_array.dat"));
  const QString Text = "Pen_Tablet.dat" + NecessaryValues;
  // ShowForm() is not used here, because this test needs the real TQtPrompts where the fixture has
  // its recording prompts. The remaining services are the fixture's own.
  TDesktop Desktop;
  Desktop.Prompts = std::make_shared<TQtPrompts>();
  Desktop.Pause = Pause;
  Desktop.Runner = Runner;
  Desktop.Urls = Urls;
  Desktop.Services = Services.Factory();
  Form = std::make_unique<TTabletForm>(Desktop);
  Choose = std::make_unique<TFormChoose>();
  About = std::make_unique<TAboutBox>(Urls);
  Edit = std::make_unique<TFormEdit>(Prompts);
  // The form receives plain pointers; the fixture's members keep owning the dialogs. This has to
  // happen before show(), as the first load may need them.
  Form->SetDialogs(Choose.get(), About.get(), Edit.get());

  // The handler must be in place before the window is shown, because the box is modal and waits
  // for its OK button. The click at the end of the handler lets the load continue.
  TModalDriver Driver([&](QWidget* Modal) {
    auto* Box = qobject_cast<QMessageBox*>(Modal);
    ASSERT_NE(Box, nullptr);
    EXPECT_EQ(Box->windowTitle(), "Preference file error");
    EXPECT_EQ(Box->text().toStdString(), Text.toStdString());
    EXPECT_EQ(Box->icon(), QMessageBox::Critical);
    EXPECT_EQ(Box->standardButtons(), QMessageBox::Ok);
    // The window is already in its no-file state behind the box.
    EXPECT_FALSE(Part<QPushButton>(*Form, "BtApply")->isEnabled());
    Box->button(QMessageBox::Ok)->click();
  });
  Form->show();
  // The first load runs from the event loop once the window is on screen.
  EXPECT_TRUE(QTest::qWaitFor([&] { return Driver.Acted() && !Status().isEmpty(); }, 5000));
  ExpectStatus(Text);
  ExpectControls(NoFileControls);
}

TEST_F(TabletLoad, AnUnusableFileShowsTheErrorAndChangesNothingOnDisk) {
  struct TCase {
    const char* Name;
    std::string File;
    std::string Content;
    std::string Path;   // when the file is not written by the test
    std::string Reason; // what the box's detailed text says
  };
  // Each reason is only the part of the detailed text that must occur. The broken control-point
  // text has five numbers where six are needed. The binary content passes its length, 7,
  // explicitly, since its first byte is zero and would otherwise end the string at once. On Linux
  // one more case is appended, so this is a vector and not an array.
  std::vector<TCase> Cases = {
      {"not well-formed", "malformed.dat", Temp.Read(QUILLMERE_FIXTURES "/malformed.dat"), "",
       "The file is not well-formed XML: "},
      {"without TabletArray", "no_tablet_array.dat", Temp.Read(QUILLMERE_FIXTURES "/no_tablet_array.dat"), "",
       "The file holds no pressure curve."},
      {"tablets without curves", "no_settings.dat", Temp.Read(QUILLMERE_FIXTURES "/no_settings.dat"), "",
       "The file holds no pressure curve."},
      {"a broken control-point text", "broken.dat",
       PreferenceXml({{0, "Default"}}, {{"Intuos", {{0, TCurveEntry{"Tip", 1023, 1000, 5, "1 2 3 4 5"}, {}}}}}), "",
       "The element \"PressureCurveControlPoint\" holds \"1 2 3 4 5\", which is not six integers"},
      {"empty", "empty.dat", "", "", "The file is empty."},
      {"not text at all", "binary.dat", std::string("\x00\xff\xfe\x01\x80<\x00", 7), "",
       "The file is not well-formed XML: "},
      {"a non-ASCII name", "Prüfung 文件.dat", Temp.Read(QUILLMERE_FIXTURES "/no_tablet_array.dat"), "",
       "The file holds no pressure curve."},
  };
#ifdef __linux__
  // Opens, but shows no length to read: a file that cannot be read, even for root.
  Cases.push_back({"unreadable", "mem", "", "/proc/self/mem", "The file is empty."});
#endif
  WriteDriverFile("Wacom_Tablet.dat", OneTabletXml("Intuos"));
  ShowForm();
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // Each case starts from a driver file loaded.
    Part<QToolButton>(*Form, "BtOpenFIle")->click();
    ASSERT_TRUE(Form->FileLoaded());
    // After clearing, the prompts of this case are counted from zero: the file dialog at index 0
    // and the error box at index 1.
    Prompts->Shown.clear();
    const std::string Path = Case.Path.empty() ? Temp.Write("files/" + Case.File, Case.Content) : Case.Path;
    // The snapshot is taken after the case's own file has been written, so any later difference
    // comes from the attempt to load it.
    const auto Before = DiskContents(Temp.Path());

    Prompts->Choices.push_back(Q(Path));
    Part<QToolButton>(*Form, "BtOpen")->click();
    // The message names the file without its folders, also for a name with non-ASCII letters.
    const QString Text = Q(Case.File) + NecessaryValues;
    ASSERT_EQ(Prompts->Shown.size(), 2U);
    EXPECT_EQ(Prompts->Shown[1].Kind, TShownPrompt::TKind::Error);
    EXPECT_EQ(Prompts->Shown[1].Caption, "Preference file error");
    EXPECT_EQ(Prompts->Shown[1].Text, Text);
    // A partial match is used because some reasons go on with further text, such as what follows
    // "not well-formed XML: ".
    EXPECT_TRUE(Prompts->Shown[1].Details.contains(Q(Case.Reason))) << Prompts->Shown[1].Details.toStdString();
    ExpectStatus(Text);
    ExpectControls(NoFileControls);
    EXPECT_TRUE(ShowsEmptyGrid());
    EXPECT_FALSE(Form->FileLoaded());
    EXPECT_EQ(DiskContents(Temp.Path()), Before);
    // Only content the test wrote itself can be compared; /proc/self/mem is left out.
    if (Case.Path.empty()) {
      EXPECT_EQ(TTempFolder::Read(Path), Case.Content);
    }
  }
}

TEST_F(TabletLoad, ASearchThatFindsNothingShowsNoBoxAndChangesNothing) {
  // With no driver file at all, the window reports it in the status line only. An error box
  // belongs to a file that exists but cannot be used.
  ShowForm();
  EXPECT_TRUE(Prompts->Shown.empty());
  ExpectStatus(NotFound);
  ExpectControls(NoFileControls);
  EXPECT_FALSE(Form->FileLoaded());
  EXPECT_EQ(Form->GetHandler(), nullptr);
  // A search that finds nothing must not create the backup folder, whereas a loaded driver file
  // leaves a first-run backup in it.
  EXPECT_FALSE(std::filesystem::exists(ProgramDir() + "/Backup"));
}

// ---------------------------------------------------------------------------
// Paths

TEST_F(TabletLoad, NonAsciiFoldersAndNamesAndLongPathsLoad) {
  const std::string Fixture = Temp.Read(QUILLMERE_FIXTURES "/one_tablet.dat");
  std::string Long = "files";
  // Each level adds 63 bytes in UTF-8, so six levels alone come to 378. The check below counts
  // bytes too, as size() of a std::string does not count characters.
  for (int I = 0; I < 6; ++I)
    Long += "/Ördner " + std::to_string(I) + " — ペイント und noch ein recht langer Name dazu";
  const std::string LongFile = Temp.Write(Long + "/Prüfung ✓ Einstellungen.dat", Fixture);
  ASSERT_GT(LongFile.size(), 300U);

  struct TCase {
    const char* Name;
    std::string AppData;
    std::string Program;
    std::optional<std::string> Picked;
  };
  const TCase Cases[] = {
      {"driver folder and program folder with non-ASCII names", Temp.File("Ärger über 文件"), Temp.File("Prögramm ✓"),
       std::nullopt},
      {"a long, non-ASCII path picked with the dialog", Temp.File("appdata"), Temp.File("program 2"), LongFile},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // The old window is removed before the environment changes, so the next one looks up its
    // folders afresh.
    Form.reset();
    SetEnvironment("APPDATA", Case.AppData);
    // Temp.Write() takes a path relative to the temporary folder, so only the last part of the
    // APPDATA path is passed on.
    Temp.Write(Utf8Of(PathOf(Case.AppData).filename()) + "/WTablet/Wacom_Tablet.dat", Fixture);
    // The program folder is created here because the first-run backup is expected below it.
    ForceFolder(Case.Program);
    SetProgramFolder(Case.Program);

    ShowForm();
    if (Case.Picked) {
      Prompts->Choices.push_back(Q(*Case.Picked));
      Part<QToolButton>(*Form, "BtOpen")->click();
    }
    // The driver path is expected with the platform's own separators, the picked path exactly as
    // the dialog returned it.
    const std::string Expected = Case.Picked.value_or(NativePath(Case.AppData + "/WTablet/Wacom_Tablet.dat"));
    ExpectStatus(Q(Expected));
    EXPECT_TRUE(Form->FileLoaded());
    EXPECT_EQ(Items(Part<QComboBox>(*Form, "CBoxTablet")), std::vector<std::string>{"Intuos Pro M"});
    EXPECT_EQ(Items(Part<QComboBox>(*Form, "ComboBox")),
              (std::vector<std::string>{"All Other Applications (Tip)", "All Other Applications (Eraser)",
                                        "Krita — Ölfarbe (Tip)"}));
    EXPECT_EQ(Part<QPushButton>(*Form, "BtApply")->isHidden(), Case.Picked.has_value());
    // The backup is there in both cases, because a driver file is also present when another file
    // is picked later.
    EXPECT_TRUE(FileExists(Case.Program + "/Backup/FirstRunBackup.bak"));
  }
}

// ---------------------------------------------------------------------------
// Tablet and application lists

TEST_F(TabletLoad, EveryEntrySelectsTheRecordItWasBuiltFrom) {
  struct TCase {
    const char* Name;
    std::string Xml;
    int Tablet;
    std::vector<std::string> Entries;
    std::vector<int> Markers; // the record each entry shows
  };
  // A record yields one entry for each application that carries its id, and an absent curve yields
  // none. With id 0 listed as Default and Twin, the tip 10 appears under both names before the
  // eraser 11 does, giving 10, 10, 11, 11, 12. With id 7 matching no application, markers 10 and
  // 11 are skipped and the first entry shows 12, so an entry's index is not the index of its
  // record.
  const TCase Cases[] = {
      {"two applications with a tip and an eraser each",
       PreferenceXml({{1, "Default"}, {2, "Painter"}}, {{"Intuos",
                                                         {{1, Curve("Pen Tip", 10), Curve("Pen Eraser", 11)},
                                                          {2, Curve("Pen Tip", 12), Curve("Pen Eraser", 13)}}}}),
       0,
       {"Default (Pen Tip)", "Default (Pen Eraser)", "Painter (Pen Tip)", "Painter (Pen Eraser)"},
       {10, 11, 12, 13}},
      {"the second of two tablets",
       PreferenceXml({{0, "Default"}, {1, "Painter"}},
                     {{"Intuos", {{0, Curve("Tip", 10), Curve("Eraser", 11)}}},
                      {"Cintiq", {{0, Curve("Tip", 20), Curve("Eraser", 21)}, {1, {}, Curve("Eraser", 22)}}}}),
       1,
       {"Default (Tip)", "Default (Eraser)", "Painter (Eraser)"},
       {20, 21, 22}},
      {"an application id listed twice",
       PreferenceXml({{0, "Default"}, {0, "Twin"}, {5, "Painter"}},
                     {{"Intuos", {{0, Curve("Tip", 10), Curve("Eraser", 11)}, {5, Curve("Tip", 12), {}}}}}),
       0,
       {"Default (Tip)", "Twin (Tip)", "Default (Eraser)", "Twin (Eraser)", "Painter (Tip)"},
       {10, 10, 11, 11, 12}},
      {"an application id matching none",
       PreferenceXml(
           {{1, "Default"}},
           {{"Intuos", {{7, Curve("Tip", 10), Curve("Eraser", 11)}, {1, Curve("Tip", 12), Curve("Eraser", 13)}}}}),
       0,
       {"Default (Tip)", "Default (Eraser)"},
       {12, 13}},
  };
  // One window serves all the cases: each overwrites the driver file and reloads it.
  WriteDriverFile("Wacom_Tablet.dat", OneTabletXml("Intuos"));
  ShowForm();
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    WriteDriverFile("Wacom_Tablet.dat", Case.Xml);
    Part<QPushButton>(*Form, "BtReset")->click();
    if (Case.Tablet != 0)
      PickTablet(Case.Tablet);
    EXPECT_EQ(Form->GetSelectedTablet(), Case.Tablet);
    EXPECT_EQ(Items(Part<QComboBox>(*Form, "ComboBox")), Case.Entries);
    EXPECT_EQ(Part<QComboBox>(*Form, "ComboBox")->currentIndex(), 0);
    // The first entry must be shown right after the load or the tablet change, before anything is
    // picked.
    EXPECT_EQ(ShownMarker(), Case.Markers[0]);
    // From the last entry back, so that every step changes the entry.
    for (int K = static_cast<int>(Case.Markers.size()) - 1; K >= 0; --K) {
      SCOPED_TRACE("entry " + std::to_string(K));
      PickEntry(K);
      EXPECT_EQ(ShownMarker(), Case.Markers[static_cast<std::size_t>(K)]);
      // The next line dereferences this pointer, so the test has to stop here when no curve is
      // shown.
      ASSERT_NE(Form->GetGraph()->GetShownPen(), nullptr);
      EXPECT_EQ(*Form->GetGraph()->GetShownPen(), ShownPen());
      // This ties the text of the list to the record behind it: the name in brackets must be the
      // button name of the curve shown.
      EXPECT_TRUE(Part<QComboBox>(*Form, "ComboBox")->itemText(K).endsWith("(" + Q(ShownPen().ButtonName) + ")"));
    }
  }
}

TEST_F(TabletLoad, ATabletWithoutCurvesShowsNothingAndOffersNoCurveCommands) {
  // The middle tablet has a record for Default with neither tip nor eraser, so it yields no
  // entries at all.
  WriteDriverFile("Wacom_Tablet.dat",
                  PreferenceXml({{0, "Default"}}, {{"Intuos", {{0, Curve("Tip", 10), Curve("Eraser", 11)}}},
                                                   {"Empty", {{0, {}, {}}}},
                                                   {"Cintiq", {{0, Curve("Tip", 30), {}}}}}));
  ShowForm();
  ASSERT_EQ(ShownMarker(), 10);
  // Copying first enables Paste, so the check below tests that the tablet change takes it away.
  Part<QAction>(*Form, "PMCopy")->trigger();

  PickTablet(1);
  EXPECT_EQ(Form->GetSelectedTablet(), 1);
  EXPECT_EQ(Part<QComboBox>(*Form, "ComboBox")->count(), 0);
  EXPECT_EQ(Part<QComboBox>(*Form, "ComboBox")->currentIndex(), -1);
  EXPECT_EQ(Form->GetSelectedPen(), -1);
  // Without a selected pen the graph must hold no curve, or the one of the previous tablet would
  // remain on display.
  EXPECT_EQ(Form->GetGraph()->GetShownPen(), nullptr);
  EXPECT_TRUE(ShowsEmptyGrid());
  EXPECT_FALSE(Part<TGraphImage>(*Form, "Image")->isEnabled());
  for (const QAction* Item : {Part<QAction>(*Form, "PMCopy"), Part<QAction>(*Form, "PMPaste"),
                              Part<QAction>(*Form, "PMAll"), Part<QAction>(*Form, "PMEditor")}) {
    SCOPED_TRACE(Item->objectName().toStdString());
    EXPECT_FALSE(Item->isEnabled());
  }
  // The file itself still is loaded and can be applied.
  EXPECT_TRUE(Part<QPushButton>(*Form, "BtApply")->isEnabled());
  EXPECT_TRUE(Part<QComboBox>(*Form, "CBoxTablet")->isEnabled());

  PickTablet(2);
  EXPECT_EQ(ShownMarker(), 30);
  EXPECT_TRUE(Part<TGraphImage>(*Form, "Image")->isEnabled());
  for (const QAction* Item :
       {Part<QAction>(*Form, "PMCopy"), Part<QAction>(*Form, "PMAll"), Part<QAction>(*Form, "PMEditor")}) {
    SCOPED_TRACE(Item->objectName().toStdString());
    EXPECT_TRUE(Item->isEnabled());
  }
  // Going on to a tablet with curves brings the other commands back but not Paste, because the
  // copied curve was dropped on the way.
  EXPECT_FALSE(Part<QAction>(*Form, "PMPaste")->isEnabled());
}

TEST_F(TabletLoad, AnEditSurvivesSwitchingEntriesAndTablets) {
  // The first curve has default values and no marker, as it is the one that gets dragged; 11 and
  // 20 mark the curves visited in between.
  WriteDriverFile("Wacom_Tablet.dat",
                  PreferenceXml({{0, "Default"}}, {{"Intuos", {{0, TCurveEntry{}, Curve("Eraser", 11)}}},
                                                   {"Cintiq", {{0, Curve("Tip", 20), {}}}}}));
  TTabletForm& Window = ShowForm();
  // The mouse events go to the native window, so it must be exposed before they are sent.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
  ASSERT_EQ(Window.GetSelectedPen(), 0);
  const Pen Original = ShownPen();

  // Drag the lower point up with real mouse events.
  QWindow* Handle = Window.windowHandle();
  // Points of the graph are in the image's coordinates, while events for the window handle need
  // those of the window.
  auto At = [&](QPoint P) { return Part<TGraphImage>(Window, "Image")->mapTo(&Window, P); };
  const QPoint Lower = Window.GetGraph()->GetPointPx()[0];
  QTest::mouseMove(Handle, At(Lower));
  QTest::mousePress(Handle, Qt::LeftButton, {}, At(Lower));
  // The y axis points down, so subtracting 150 moves the point up on the screen.
  QTest::mouseMove(Handle, At(Lower - QPoint(0, 150)));
  QTest::mouseRelease(Handle, Qt::LeftButton, {}, At(Lower - QPoint(0, 150)));
  const Pen Dragged = ShownPen();
  // Without this check, a drag that missed the point would let the comparisons below pass with an
  // unchanged curve.
  ASSERT_NE(Dragged.P1Y, Original.P1Y);
  const auto DraggedPoints = Window.GetGraph()->GetPointPx();

  PickEntry(1);
  ASSERT_EQ(ShownMarker(), 11);
  PickEntry(0);
  EXPECT_EQ(ShownPen().P1Y, Dragged.P1Y);
  EXPECT_EQ(ShownPen().UpperThreshold, Dragged.UpperThreshold);
  // The drawn points are compared as well as the stored values, so the graph must really be
  // redrawn from the edited curve.
  EXPECT_EQ(Window.GetGraph()->GetPointPx(), DraggedPoints);

  PickTablet(1);
  ASSERT_EQ(ShownMarker(), 20);
  PickTablet(0);
  EXPECT_EQ(ShownPen().P1Y, Dragged.P1Y);
  EXPECT_EQ(Window.GetGraph()->GetPointPx(), DraggedPoints);

  // Reloading discards it.
  Part<QPushButton>(Window, "BtReset")->click();
  EXPECT_EQ(ShownPen().P1Y, Original.P1Y);
}

TEST_F(TabletLoad, PasteIsWithdrawnByATabletChangeButNotByAnEntryChange) {
  WriteDriverFile("Wacom_Tablet.dat",
                  PreferenceXml({{0, "Default"}}, {{"Intuos", {{0, Curve("Tip", 10), Curve("Eraser", 11)}}},
                                                   {"Cintiq", {{0, Curve("Tip", 20), Curve("Eraser", 21)}}}}));
  ShowForm();
  ASSERT_FALSE(Part<QAction>(*Form, "PMPaste")->isEnabled());
  // Copy makes Paste available. A change of entry keeps the copied curve, so it can be pasted from
  // the tip to the eraser of one tablet, while a change of tablet drops it for good.
  Part<QAction>(*Form, "PMCopy")->trigger();
  ASSERT_TRUE(Part<QAction>(*Form, "PMPaste")->isEnabled());

  PickEntry(1);
  EXPECT_TRUE(Part<QAction>(*Form, "PMPaste")->isEnabled());
  PickEntry(0);
  EXPECT_TRUE(Part<QAction>(*Form, "PMPaste")->isEnabled());

  PickTablet(1);
  EXPECT_FALSE(Part<QAction>(*Form, "PMPaste")->isEnabled());
  PickTablet(0);
  EXPECT_FALSE(Part<QAction>(*Form, "PMPaste")->isEnabled()) << "coming back to the first tablet brought Paste back";

  // After the loss a new copy enables Paste again, which sets up the last check.
  Part<QAction>(*Form, "PMCopy")->trigger();
  ASSERT_TRUE(Part<QAction>(*Form, "PMPaste")->isEnabled());
  // Picking the same tablet again is a tablet change too.
  PickTablet(0);
  EXPECT_FALSE(Part<QAction>(*Form, "PMPaste")->isEnabled());
}

} // namespace
