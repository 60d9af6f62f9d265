// The graph menu's curve files and presets through the real window: export and
// import with the file dialogs answered by script, bad files, and the presets.
#include "curve_file.h"
#include "curve_presets.h"
#include "form_fixture.h"
#include "form_part.h"
#include "graph_image.h"
#include "two_tablet_curves.h"

#include <QAction>
#include <QMenu>
#include <array>
#include <cmath>

namespace {

using TCurveValues = std::array<std::int32_t, 8>;

// Puts a record's numbers in the order a curve file's Values hold them, points first and then the
// upper and lower threshold, so that the two can be compared directly. Names, ids and resolution
// are left out, since an import must not carry them over.
TCurveValues CurveOf(const Pen& Record) {
  return {Record.P1X,           Record.P1Y, Record.P2X, Record.P2Y, Record.P3X, Record.P3Y, Record.UpperThreshold,
          Record.LowerThreshold};
}

class TCurveFiles : public TFormFixture {
protected:
  TTabletForm& Load() {
    DriverFile = WriteDriverFile("Wacom_Tablet.dat", TwoTabletCurvesXml());
    TTabletForm& Window = ShowForm();
    EXPECT_EQ(Window.GetSelectedPen(), 0);
    Loaded = Curves();
    return Window;
  }

  Pen PenAt(std::size_t Index) const { return Form->GetSession().Pens().at(Index); }

  // Every record but Changed is as loaded.
  void ExpectOthersAsLoaded(std::size_t Changed) {
    // Goes by the snapshot's size, and PenAt uses at(), so a record that vanished ends the test
    // with an exception instead of a read past the end.
    for (std::size_t I = 0; I < Loaded.size(); ++I)
      if (I != Changed) {
        EXPECT_EQ(PenAt(I), Loaded[I]) << "record " << I;
      }
  }

  // The graph shows the selected record as it is now, as a fresh redraw would.
  void ExpectGraphShowsSelected() {
    TDrawClass& Graph = *Form->GetGraph();
    const Pen Shown = ShownPen();
    EXPECT_EQ(Graph.GetPointPx()[1], QPoint(Graph.ValueToX(Shown.P2X), Graph.ValueToY(Shown.P2Y)));
    const QImage Painted = Part<TGraphImage>(*Form, "Image")->Picture().copy();
    Graph.ShowPen(ShownPen(), ShownSavedPen());
    EXPECT_TRUE(Painted == Part<TGraphImage>(*Form, "Image")->Picture()) << "the graph was not redrawn from the record";
  }

  void Export(const std::string& Path) {
    // The answer is queued before the trigger because trigger() runs the handler at once, and the
    // dialog takes its answer from Choices while that runs.
    Prompts->Choices.push_back(QString::fromStdString(Path));
    Part<QAction>(*Form, "PMExport")->trigger();
  }
  void Import(const std::string& Path) {
    Prompts->Choices.push_back(QString::fromStdString(Path));
    Part<QAction>(*Form, "PMImport")->trigger();
  }

  QAction* PresetItem(TCurvePreset Preset) const {
    // Finds the item by its text, so a preset whose menu text and CurvePresetName differ counts as
    // missing.
    for (QAction* Item : Part<QMenu>(*Form, "PMPresets")->actions())
      if (Item->text().toStdString() == CurvePresetName(Preset))
        return Item;
    ADD_FAILURE() << "no menu item " << CurvePresetName(Preset);
    return nullptr;
  }

  std::string DriverFile;
  std::vector<Pen> Loaded;
};

// ---- Export and import ----------------------------------------------------

TEST_F(TCurveFiles, ExportThenImportCarriesTheCurveToAnotherApplication) {
  TTabletForm& Window = Load();
  const std::string DriverBytes = TTempFolder::Read(DriverFile);
  const std::string Path = Temp.File("shared/my curve.qmcurve");
  std::filesystem::create_directories(Temp.File("shared"));

  Export(Path);

  ASSERT_EQ(Prompts->Shown.size(), 1u);
  EXPECT_EQ(Prompts->Shown[0].Kind, TShownPrompt::TKind::ChooseCurveSaveFile);
  EXPECT_TRUE(Prompts->Shown[0].Text.endsWith("Default (Tip).qmcurve")) << Prompts->Shown[0].Text.toStdString();
  const TCurveFileResult Written = ReadCurveFile(Path);
  ASSERT_TRUE(Written.Ok) << Written.Message;
  EXPECT_EQ(Written.Curve.Name, "Default (Tip)");
  EXPECT_EQ(Written.Curve.ApplicationName, "Default");
  EXPECT_EQ(Written.Curve.ButtonName, "Tip");
  EXPECT_EQ(Written.Curve.PressureResolution, 1023);
  EXPECT_EQ(Written.Curve.Values, CurveOf(Loaded[0]));

  ChooseEntry(2); // Krita's tip
  ASSERT_EQ(Window.GetSelectedPen(), 2);
  Import(Path);

  EXPECT_EQ(Prompts->Shown.size(), 2u) << "an import at the same resolution says nothing";
  EXPECT_EQ(Prompts->Shown.back().Kind, TShownPrompt::TKind::ChooseCurveFile);
  EXPECT_EQ(CurveOf(PenAt(2)), CurveOf(Loaded[0]));
  // The target keeps its own application and button, although the file carries the names of the
  // source.
  EXPECT_EQ(PenAt(2).ApplicationId, Loaded[2].ApplicationId);
  EXPECT_EQ(PenAt(2).ButtonName, Loaded[2].ButtonName);
  ExpectOthersAsLoaded(2);
  ExpectGraphShowsSelected();
  EXPECT_EQ(TTempFolder::Read(DriverFile), DriverBytes) << "the import reached the preference file";
}

// Record 4 has resolution 2047 and record 1 has 1023, so the eight values are multiplied by
// 1023/2047 and rounded. A value of 1024, for example, gives about 511.75 and is stored as 512,
// while 2047 becomes exactly 1023.
TEST_F(TCurveFiles, ImportFromAnotherResolutionScalesAndSaysSo) {
  TTabletForm& Window = Load();
  ChooseTablet(1);
  ASSERT_EQ(Window.GetSelectedPen(), 4);
  const std::string Path = Temp.File("fine.qmcurve");
  Export(Path);
  ChooseTablet(0);
  ChooseEntry(1); // the eraser, resolution 1023
  // Drops the export dialog's entry, so index 0 is the import dialog and index 1 the message about
  // scaling.
  Prompts->Shown.clear();

  Import(Path);

  const Pen Source = Loaded[4];
  // The factors are doubles, as whole-number division would cut the fraction off before lround
  // could round it.
  auto Scaled = [](std::int32_t Value) { return static_cast<std::int32_t>(std::lround(Value * 1023.0 / 2047.0)); };
  EXPECT_EQ(CurveOf(PenAt(1)), (TCurveValues{Scaled(Source.P1X), Scaled(Source.P1Y), Scaled(Source.P2X),
                                             Scaled(Source.P2Y), Scaled(Source.P3X), Scaled(Source.P3Y),
                                             Scaled(Source.UpperThreshold), Scaled(Source.LowerThreshold)}));
  EXPECT_EQ(PenAt(1).P3Y, 1023); // the top of the finer scale lands on the top of this one
  EXPECT_EQ(PenAt(1).PressureResolution, 1023);
  ASSERT_EQ(Prompts->Shown.size(), 2u);
  EXPECT_EQ(Prompts->Shown[1], (TShownPrompt{TShownPrompt::TKind::Message, QString(),
                                             "Scaled from a pressure resolution of 2047 to 1023."}));
  ExpectOthersAsLoaded(1);
  ExpectGraphShowsSelected();
}

TEST_F(TCurveFiles, CancelledDialogsChangeAndWriteNothing) {
  TTabletForm& Window = Load();
  // One nullopt for each of the two dialogs: an empty choice stands for a cancelled dialog.
  Prompts->Choices = {std::nullopt, std::nullopt};
  Part<QAction>(Window, "PMExport")->trigger();
  Part<QAction>(Window, "PMImport")->trigger();
  EXPECT_EQ(Prompts->Shown.size(), 2u);
  EXPECT_EQ(Curves(), Loaded);
  // This is the file name the export dialog suggests; a cancelled dialog must not fall back to
  // writing under it.
  EXPECT_FALSE(std::filesystem::exists(Temp.File("Default (Tip).qmcurve")));
}

TEST_F(TCurveFiles, ExportIntoAFolderThatIsNotThereSaysWhyAndLeavesNoFile) {
  TTabletForm& Window = Load();
  const std::string Path = Temp.File("missing/curve.qmcurve");
  Export(Path);
  ASSERT_EQ(Prompts->Shown.size(), 2u);
  EXPECT_EQ(Prompts->Shown[1].Kind, TShownPrompt::TKind::Error);
  EXPECT_EQ(Prompts->Shown[1].Caption, "Export curve");
  EXPECT_TRUE(Prompts->Shown[1].Text.contains(QString::fromStdString(Path)));
  EXPECT_FALSE(std::filesystem::exists(Path));
  EXPECT_EQ(Curves(), Loaded);
  (void)Window;
}

struct TBadFileCase {
  const char* Name;
  std::string From; // a piece of a good file's text, replaced by To ("" From: the whole text)
  std::string To;
  const char* Says; // a part of the message
};

// Swaps the first occurrence of From for To. An empty From returns To as the whole text, which is
// how the cases for the empty file and the non-JSON file are made.
std::string Replaced(std::string Text, const std::string& From, const std::string& To) {
  if (From.empty())
    return To;
  const std::size_t At = Text.find(From);
  // Guards the table: if the writer's format changes and From no longer occurs, the case fails
  // here instead of quietly testing a good file.
  EXPECT_NE(At, std::string::npos) << From;
  if (At != std::string::npos)
    Text.replace(At, From.size(), To);
  return Text;
}

TEST_F(TCurveFiles, ABadFileIsNamedAndChangesNothing) {
  TCurveFile Good;
  Good.Name = "Good";
  Good.ButtonName = "Tip";
  Good.ApplicationName = "Default";
  Good.PressureResolution = 1023;
  // In the order of CurveOf. The numbers 400, 600 and 1000 are also spelled out in the table's
  // search texts, so both have to change together.
  Good.Values = {0, 0, 400, 600, 1023, 1023, 1000, 7};
  const std::string GoodText = WriteCurveFileText(Good);
  const std::vector<TBadFileCase> Cases = {
      {"another format", "\"quillmere-curve\"", "\"krita-curve\"", "Another format"},
      {"another version", "\"version\": 1", "\"version\": 2", "Another version"},
      {"a missing value", "\"P2X\": 400,", "", "Missing value: \"P2X\""},
      {"a value that is not whole", "\"P2X\": 400", "\"P2X\": 400.5", "Not a whole number: \"P2X\""},
      {"a value of text", "\"P2Y\": 600", "\"P2Y\": \"600\"", "Not a whole number: \"P2Y\""},
      {"a negative resolution", "\"resolution\": 1023", "\"resolution\": -1", "Negative resolution"},
      {"a value out of range", "\"UPPER\": 1000", "\"UPPER\": 5000", "Value out of range: \"UPPER\""},
      {"not JSON at all", "", "<root/>", "not JSON"},
      {"an empty file", "", "", "not JSON"},
  };
  for (const TBadFileCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // Closes the window of the case before, so Load starts from a newly written driver file and a
    // new snapshot.
    Form.reset();
    Prompts->Shown.clear();
    TTabletForm& Window = Load();
    const std::string Path = Temp.Write("bad.qmcurve", Replaced(GoodText, Case.From, Case.To));
    const std::string FileBefore = TTempFolder::Read(Path);
    const std::string DriverBytes = TTempFolder::Read(DriverFile);
    const QImage PictureBefore = Part<TGraphImage>(Window, "Image")->Picture().copy();

    Import(Path);

    ASSERT_EQ(Prompts->Shown.size(), 2u);
    const TShownPrompt& Shown = Prompts->Shown[1];
    EXPECT_EQ(Shown.Kind, TShownPrompt::TKind::Error);
    EXPECT_EQ(Shown.Caption, "Import curve");
    EXPECT_TRUE(Shown.Text.contains(QString::fromUtf8(Case.Says))) << Shown.Text.toStdString();
    // Beyond the expected fragment, the window has to show the reader's whole message unchanged.
    EXPECT_EQ(Shown.Text.toStdString(), ReadCurveFile(Path).Message);
    EXPECT_EQ(Curves(), Loaded);
    EXPECT_TRUE(PictureBefore == Part<TGraphImage>(Window, "Image")->Picture());
    EXPECT_EQ(TTempFolder::Read(Path), FileBefore);
    EXPECT_EQ(TTempFolder::Read(DriverFile), DriverBytes);
  }
}

TEST_F(TCurveFiles, ImportOfAFileThatIsNotThereNamesIt) {
  TTabletForm& Window = Load();
  const std::string Path = Temp.File("gone.qmcurve");
  Import(Path);
  ASSERT_EQ(Prompts->Shown.size(), 2u);
  EXPECT_EQ(Prompts->Shown[1].Kind, TShownPrompt::TKind::Error);
  EXPECT_TRUE(Prompts->Shown[1].Text.contains("Cannot read the curve file")) << Prompts->Shown[1].Text.toStdString();
  EXPECT_EQ(Curves(), Loaded);
  (void)Window;
}

// ---- Presets --------------------------------------------------------------

struct TPresetCase {
  TCurvePreset Preset;
  int Tablet;
  // Position in the window's pen array, which runs on across the tablets: choosing tablet 1
  // selects record 4, not record 0.
  std::size_t Record;
  std::array<std::int32_t, 6> Points; // P1X P1Y P2X P2Y P3X P3Y
};

// Whole-number steps give the table. For 1023 the half is 511 and a quarter of it 127, so Softest
// puts P2X at 511 + 3 * 127 = 892 and P2Y at 511 - 381 = 130. For 2047 they are 1023 and 255,
// giving 1788 and 258.
TEST_F(TCurveFiles, EachPresetSetsTheShownPointsKeepsTheThresholdsAndRedraws) {
  // The middle point moves by a quarter of half the resolution per level: more
  // opacity for less force on the soft side, the mirror image on the firm side.
  const std::vector<TPresetCase> Cases = {
      {TCurvePreset::Softest, 0, 0, {0, 0, 892, 130, 1023, 1023}},
      {TCurvePreset::Softer, 0, 0, {0, 0, 765, 257, 1023, 1023}},
      {TCurvePreset::Soft, 0, 0, {0, 0, 638, 384, 1023, 1023}},
      {TCurvePreset::Linear, 0, 0, {0, 0, 511, 511, 1023, 1023}},
      {TCurvePreset::Firm, 0, 0, {0, 0, 384, 638, 1023, 1023}},
      {TCurvePreset::Firmer, 0, 0, {0, 0, 257, 765, 1023, 1023}},
      {TCurvePreset::Firmest, 0, 0, {0, 0, 130, 892, 1023, 1023}},
      {TCurvePreset::Linear, 1, 4, {0, 0, 1023, 1023, 2047, 2047}},
      {TCurvePreset::Softest, 1, 4, {0, 0, 1788, 258, 2047, 2047}},
  };
  for (const TPresetCase& Case : Cases) {
    SCOPED_TRACE(std::string(CurvePresetName(Case.Preset)) + " on tablet " + std::to_string(Case.Tablet));
    Form.reset();
    TTabletForm& Window = Load();
    ChooseTablet(Case.Tablet);
    ASSERT_EQ(Window.GetSelectedPen(), static_cast<std::int32_t>(Case.Record));
    const std::string DriverBytes = TTempFolder::Read(DriverFile);
    QAction* Item = PresetItem(Case.Preset);
    ASSERT_NE(Item, nullptr);
    ASSERT_TRUE(Item->isEnabled());

    Item->trigger();

    const Pen After = PenAt(Case.Record);
    const Pen& Before = Loaded[Case.Record];
    EXPECT_EQ((std::array<std::int32_t, 6>{After.P1X, After.P1Y, After.P2X, After.P2Y, After.P3X, After.P3Y}),
              Case.Points);
    EXPECT_EQ(After.UpperThreshold, Before.UpperThreshold);
    EXPECT_EQ(After.LowerThreshold, Before.LowerThreshold);
    ExpectOthersAsLoaded(Case.Record);
    ExpectGraphShowsSelected();
    EXPECT_TRUE(Prompts->Shown.empty());
    EXPECT_EQ(TTempFolder::Read(DriverFile), DriverBytes);
  }
}

// On a line from (0, 0) to (1023, 1023) the middle point would need equal coordinates. Firmest
// puts it at (130, 892), and that must be stored unchanged while the linear option is on.
TEST_F(TCurveFiles, APresetIsNotHeldToTheGraphsDragRules) {
  TTabletForm& Window = Load();
  Part<QAction>(Window, "PNMMaintain")->trigger();
  ASSERT_TRUE(Window.GetGraph()->GetLinearCurve());
  PresetItem(TCurvePreset::Firmest)->trigger();
  EXPECT_EQ(ShownPen().P2X, 130);
  EXPECT_EQ(ShownPen().P2Y, 892);
  ExpectGraphShowsSelected();
}

// ---- Enabled only with a curve on show ------------------------------------

TEST_F(TCurveFiles, TheItemsFollowWhetherACurveIsShown) {
  TTabletForm& Window = Load();
  // Tablet 2 has no curve to show; going on to tablet 1 proves that the items come back after
  // being turned off.
  const std::vector<std::pair<int, bool>> Steps = {{0, true}, {2, false}, {1, true}};
  for (const auto& [Tablet, Enabled] : Steps) {
    SCOPED_TRACE("tablet " + std::to_string(Tablet));
    ChooseTablet(Tablet);
    EXPECT_EQ(Part<QAction>(Window, "PMExport")->isEnabled(), Enabled);
    EXPECT_EQ(Part<QAction>(Window, "PMImport")->isEnabled(), Enabled);
    // A submenu is greyed out through its menuAction, which is the entry seen in the parent menu.
    EXPECT_EQ(Part<QMenu>(Window, "PMPresets")->menuAction()->isEnabled(), Enabled);
  }
  // The order of the graph's menu: after Undo and Redo, the file items right
  // after Paste, then the presets.
  QStringList Names;
  for (QAction* Item : Part<QMenu>(Window, "PopupPenSettings")->actions())
    if (!Item->isSeparator())
      Names << Item->text();
  ASSERT_GE(Names.size(), 7);
  // Compares the first seven names, so items further down may change without breaking this test.
  EXPECT_EQ(Names.mid(0, 7), (QStringList{"Undo", "Redo", "Copy curve", "Paste curve", "Export curve...",
                                          "Import curve...", "Curve presets"}));
  QStringList Presets;
  for (QAction* Item : Part<QMenu>(Window, "PMPresets")->actions())
    Presets << Item->text();
  EXPECT_EQ(Presets, (QStringList{"Softest", "Softer", "Soft", "Linear", "Firm", "Firmer", "Firmest"}));
}

} // namespace
