// The curve edits without a window: copy and paste, copy to all applications,
// curve files, presets, and the one place every change of a record passes.
#include "session_fixture.h"
#include "wacom_names.h"

namespace {

using TValues = std::array<std::int32_t, 8>;

TValues ValuesOf(const Pen& Record) {
  TValues Values{};
  for (std::size_t I = 0; I < CurveFields.size(); ++I)
    Values[I] = Record.*CurveFields[I];
  return Values;
}

TCurveEntry Curve(const std::string& Button, int Resolution, const std::string& Points) {
  return {Button, Resolution, Resolution, 3, Points};
}

struct TEdit {
  std::int32_t PenIndex;
  TValues Before;
  TValues After;
  bool operator==(const TEdit&) const = default;
};

class TSessionCurves : public TSessionFixture {
protected:
  // Tablet "Intuos": Default and Paint, each a tip and an eraser; tablet "Cintiq": one tip of another resolution.
  void Load() {
    WriteDriverFile(
        "Wacom_Tablet.dat",
        PreferenceXml({{0, "Default"}, {3, "Paint"}},
                      {{"Intuos",
                        {{0, Curve("Tip", 1023, "1 2 500 510 1000 1010"), Curve("Eraser", 1023, "3 4 400 410 900 910")},
                         {3, Curve("Tip", 1023, "5 6 300 310 800 810"), Curve("Eraser", 1023, "7 8 200 210 700 710")}}},
                       {"Cintiq", {{0, Curve("Tip", 8191, "9 10 4000 4010 8000 8010"), {}}}}}));
    Make().Load(TLoadMode::FindDriverFile);
  }

  // The changes an edit made, noted in Edits (those that changed something).
  void Note(const TCurveChanges& Changes) {
    for (const TCurveChange& Change : Changes)
      if (Change.Changed())
        Edits.push_back({static_cast<std::int32_t>(Change.Index), ValuesOf(Change.Before), ValuesOf(Change.After)});
  }

  // An edit's result as the window takes it: its changes noted, what it tells
  // told through the recording prompts.
  TCommandStatus Run(const TCommandResult& Result) {
    Note(Result.Changes);
    return Told(Result).Status;
  }

  TValues Values(std::int32_t PenIndex) const {
    return ValuesOf(Session->Pens().at(static_cast<std::size_t>(PenIndex)));
  }

  std::vector<TEdit> Edits;
};

TEST_F(TSessionCurves, SetCurveChangesOnlyTheEightValuesAndGivesTheChange) {
  Load();
  const Pen Original = Session->Pens()[1];
  Pen Values = Session->Pens()[0];
  Values.ButtonName = "Other";
  Values.PressureResolution = 5;
  Values.ApplicationId = 42;
  Values.P2X = 111;

  Note({Session->SetCurve(1, Values)});

  const Pen After = Session->Pens()[1];
  EXPECT_EQ(ValuesOf(After), ValuesOf(Values));
  EXPECT_EQ(After.ButtonName, Original.ButtonName);
  EXPECT_EQ(After.PressureResolution, Original.PressureResolution);
  EXPECT_EQ(After.ApplicationId, Original.ApplicationId);
  EXPECT_EQ(Edits, (std::vector<TEdit>{{1, ValuesOf(Original), ValuesOf(Values)}}));

  // The same values again are no edit.
  EXPECT_FALSE(Session->SetCurve(1, Values).Changed());
}

TEST_F(TSessionCurves, PastePutsTheCopiedCurveOnTheSelectedOne) {
  Load();
  const TValues DefaultTip = Values(0);
  const Pen PaintEraser = Session->Pens()[3];
  EXPECT_FALSE(Session->HasCopiedCurve());
  EXPECT_EQ(Run(Session->PasteCurve()), TCommandStatus::NotRun);
  EXPECT_TRUE(Edits.empty()) << "nothing copied, nothing pasted";

  Session->CopyCurve();
  Session->SelectEntry(3);
  ASSERT_EQ(Session->SelectedPen(), 3);
  EXPECT_EQ(Run(Session->PasteCurve()), TCommandStatus::Done);

  EXPECT_EQ(Values(3), DefaultTip);
  EXPECT_EQ(Session->Pens()[3].ButtonName, "Eraser");
  EXPECT_EQ(Edits, (std::vector<TEdit>{{3, ValuesOf(PaintEraser), DefaultTip}}));
  EXPECT_TRUE(Journal.empty());
}

TEST_F(TSessionCurves, CopyToAllGoesToTheSamePenOfEveryOtherApplicationOfTheTablet) {
  struct TCase {
    const char* Name;
    bool Answer;
    TCommandStatus Status;
  };
  const TCase Cases[] = {{"Yes", true, TCommandStatus::Done}, {"No", false, TCommandStatus::Declined}};
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Load();
    Edits.clear();
    Journal.clear();
    const std::vector<Pen> Before = SessionPens();
    Prompts->Answers = {Case.Answer};

    EXPECT_EQ(Run(Session->CopyCurveToAll()), Case.Status);

    EXPECT_EQ(Journal, std::vector<std::string>{"Confirm Copy curve to all applications: Copy this curve to all "
                                                "applications?\r\n\r\n(1 other curve of \"Tip\" will change)"});
    // Only Paint's tip: not the erasers, not the other tablet's tip.
    std::vector<Pen> Expected = Before;
    if (Case.Answer)
      for (std::int32_t Pen::*Field : CurveFields)
        Expected[2].*Field = Before[0].*Field;
    EXPECT_EQ(SessionPens(), Expected);
    EXPECT_EQ(Edits.size(), Case.Answer ? 1U : 0U);
  }
}

// Krita has a Pro Pen 2 and a Pro Pen 3D, all other applications the Pro Pen 2
// alone; the tablet is listed again over the wireless kit.
TEST_F(TSessionCurves, EachPenIsListedCopiedAndAppliedAsItself) {
  WriteDriverFile("Wacom_Tablet.dat", Temp.Read(QUILLMERE_FIXTURES "/two_pens.dat"));
  ASSERT_EQ(Make().Load(TLoadMode::FindDriverFile).Status, TLoadStatus::Loaded);
  const std::string ProPen2(StylusName(0x842).value_or("Pen 0x4842"));
  const std::string ProPen3D(StylusName(0x80842).value_or("Pen 0x80842"));
  std::vector<std::string> Labels;
  for (const TCurveListEntry& Entry : Session->EntriesOf(0))
    Labels.push_back(Entry.Label);
  EXPECT_EQ(Labels,
            (std::vector<std::string>{"All Other Applications (Tip)", "All Other Applications (Eraser)",
                                      "Krita \u2014 " + ProPen2 + " (Tip)", "Krita \u2014 " + ProPen2 + " (Eraser)",
                                      "Krita \u2014 " + ProPen3D + " (Tip)"}));
  EXPECT_EQ(Session->ListedPenName(0), "");
  EXPECT_EQ(Session->ListedPenName(4), ProPen3D);

  // The Pro Pen 2's tip goes to its tip in all other applications, not to the
  // Pro Pen 3D's, nor to the tablet's other listing; the Pro Pen 3D has no other.
  EXPECT_EQ(Session->CopyToAllTargets(2), std::vector<std::int32_t>{0});
  EXPECT_EQ(Session->CopyToAllTargets(0), std::vector<std::int32_t>{2});
  EXPECT_TRUE(Session->CopyToAllTargets(4).empty());

  // The driver applies a curve of the pen in hand: the Pro Pen 3D has none
  // for all other applications, and no eraser.
  const struct {
    std::int32_t InHand;
    bool Eraser;
    const char* Executable;
    std::int32_t Expected;
  } Applied[] = {{4, false, "krita.exe", 4},
                 {4, false, "quillmere.exe", -1},
                 {4, true, "krita.exe", -1},
                 {2, true, "krita.exe", 3},
                 {2, false, "quillmere.exe", 0}};
  for (const auto& Case : Applied)
    EXPECT_EQ(Session->AppliedCurve(Case.InHand, Case.Eraser, Case.Executable), Case.Expected)
        << Case.InHand << " " << Case.Executable << (Case.Eraser ? " eraser" : " tip");
  EXPECT_EQ(Session->PenEndCurve(4, true), -1);
}

TEST_F(TSessionCurves, CopyToAllWithNoOtherApplicationOnlySaysSo) {
  Load();
  Session->SelectTablet(1);
  const std::vector<Pen> Before = SessionPens();
  EXPECT_EQ(Run(Session->CopyCurveToAll()), TCommandStatus::NotRun);
  EXPECT_EQ(Journal, std::vector<std::string>{"Message No other application has a curve for this pen."});
  EXPECT_EQ(SessionPens(), Before);
}

TEST_F(TSessionCurves, AnExportedCurveImportsOntoAnotherResolutionScaledAndSaysSo) {
  Load();
  const std::string File = Temp.File("Default tip.qmcurve");
  ASSERT_EQ(Session->ExportCurveTo(0, File).Status, TCommandStatus::Done);
  const TCurveFileResult Read = ReadCurveFile(File);
  ASSERT_TRUE(Read.Ok) << Read.Message;
  EXPECT_EQ(Read.Curve.ApplicationName, "Default");
  EXPECT_EQ(Read.Curve.Name, "Default (Tip)");
  EXPECT_EQ(Read.Curve.Values, Values(0));

  // Onto the Cintiq's tip, through the dialog, as the window does it.
  Session->SelectTablet(1);
  Prompts->Choices = {QString::fromStdString(File)};
  EXPECT_EQ(Run(Session->ImportCurve()), TCommandStatus::Done);
  const TValues Scaled = Values(4);
  // P2X: 510 x 8191 / 1023 = 4083.49
  EXPECT_EQ(Scaled[2], 4083);
  ASSERT_EQ(Prompts->Shown.size(), 2U);
  EXPECT_EQ(Prompts->Shown[1].Kind, TShownPrompt::TKind::Message);
  EXPECT_EQ(Edits.size(), 1U);

  // The same resolution: no notice.
  Session->SelectTablet(0);
  Session->SelectEntry(3);
  Prompts->Choices = {QString::fromStdString(File)};
  EXPECT_EQ(Run(Session->ImportCurve()), TCommandStatus::Done);
  EXPECT_EQ(Values(3), Read.Curve.Values);
  EXPECT_EQ(Prompts->Shown.size(), 3U);
}

// One curve onto several: each scaled to its own resolution, or, when one
// cannot take it, none changed.
TEST_F(TSessionCurves, ACurveGoesOntoSeveralOrNone) {
  Load();
  const TCurveFile DefaultTip = CurveFileFromPen(Session->Pens().at(0), "Default", "");

  const TTabletSession::TPutResult Result = Session->PutCurve(DefaultTip, {2, 4});
  Note(Result.Changes);
  const std::vector<TCurveImport>& Put = Result.Imports;
  ASSERT_EQ(Put.size(), 2U);
  EXPECT_TRUE(Put[0].Ok && !Put[0].Scaled);
  EXPECT_TRUE(Put[1].Ok && Put[1].Scaled) << Put[1].Message;
  EXPECT_EQ(Values(2), Values(0));
  EXPECT_EQ(Values(4)[2], 4083); // P2X: 510 x 8191 / 1023
  EXPECT_EQ(Edits.size(), 2U);

  // Made for a resolution of 0, it fits the tip of resolution 0 but not the eraser.
  const std::string Odd = Temp.Write(
      "odd.dat",
      PreferenceXml({{0, "Default"}},
                    {{"Odd", {{0, Curve("Tip", 0, "0 0 0 0 0 0"), Curve("Eraser", 1023, "3 4 400 410 900 910")}}}}));
  ASSERT_EQ(Session->LoadFile(Odd).Status, TLoadStatus::Loaded);
  TCurveFile Flat = DefaultTip;
  Flat.PressureResolution = 0;
  Flat.Values = {};
  const TValues Tip = Values(0);
  const TValues Eraser = Values(1);
  Edits.clear();
  const TTabletSession::TPutResult RefusedResult = Session->PutCurve(Flat, {0, 1});
  EXPECT_TRUE(RefusedResult.Changes.empty());
  const std::vector<TCurveImport>& Refused = RefusedResult.Imports;
  ASSERT_EQ(Refused.size(), 2U);
  EXPECT_TRUE(Refused[0].Ok);
  EXPECT_FALSE(Refused[1].Ok);
  EXPECT_EQ(Refused[1].Message, "The curve was made for a resolution of 0: there is nothing to scale to 1023.");
  EXPECT_EQ(Values(0), Tip) << "changed although another target refused";
  EXPECT_EQ(Values(1), Eraser);
  EXPECT_TRUE(Edits.empty());
}

TEST_F(TSessionCurves, AFileThatCannotBeUsedChangesNothingAndIsNamed) {
  Load();
  const std::string Bad = Temp.Write("curves/bad.qmcurve", "{\"format\": \"something else\"}");
  const std::vector<Pen> Before = SessionPens();

  const TCommandResult Direct = Session->ImportCurveFile(Bad);
  EXPECT_EQ(Direct.Status, TCommandStatus::Failed);
  EXPECT_FALSE(Direct.Failure.isEmpty());
  EXPECT_TRUE(Direct.Changes.empty());

  Prompts->Choices = {QString::fromStdString(Bad)};
  EXPECT_EQ(Run(Session->ImportCurve()), TCommandStatus::Failed);
  ASSERT_EQ(Prompts->Shown.size(), 2U);
  EXPECT_EQ(Prompts->Shown[1].Kind, TShownPrompt::TKind::Error);
  EXPECT_EQ(Prompts->Shown[1].Caption, "Import curve");
  EXPECT_EQ(Prompts->Shown[1].Text, Direct.Failure);

  Prompts->Choices = {std::nullopt};
  EXPECT_EQ(Run(Session->ImportCurve()), TCommandStatus::Declined);
  EXPECT_EQ(SessionPens(), Before);
  EXPECT_TRUE(Edits.empty());
}

TEST_F(TSessionCurves, AnExportThatCannotBeWrittenIsAnErrorNamingTheFile) {
  Load();
  const std::string Folder = Temp.Write("curves/taken", "a file where a folder should be");
  const QString Target = QString::fromStdString(Folder + "/x.qmcurve");
  Prompts->Choices = {Target};
  EXPECT_EQ(Run(Session->ExportCurve()), TCommandStatus::Failed);
  ASSERT_EQ(Prompts->Shown.size(), 2U);
  EXPECT_TRUE(Prompts->Shown[0].Text.endsWith("Default (Tip).qmcurve")) << Prompts->Shown[0].Text.toStdString();
  EXPECT_EQ(Prompts->Shown[1].Caption, "Export curve");
  EXPECT_EQ(Prompts->Shown[1].Text, "The curve could not be written to " + Target + ".");
  const TCommandResult Direct = Session->ExportCurveTo(0, Target.toStdString());
  EXPECT_EQ(Direct.Status, TCommandStatus::Failed);
  EXPECT_EQ(Direct.Failure, "The curve could not be written to " + Target + ".");
  EXPECT_FALSE(Direct.FailureDetails.isEmpty()) << "the system's reason";
}

TEST_F(TSessionCurves, APresetSetsThePointsAndKeepsTheThresholds) {
  Load();
  const TValues Before = Values(0);
  EXPECT_EQ(Run(Session->ApplyPreset(TCurvePreset::Softest)), TCommandStatus::Done);
  const TValues After = Values(0);
  const std::array<std::int32_t, 6> Points = CurvePresetPoints(TCurvePreset::Softest, 1023);
  EXPECT_TRUE(std::equal(Points.begin(), Points.end(), After.begin()));
  EXPECT_EQ(After[6], Before[6]);
  EXPECT_EQ(After[7], Before[7]);
  EXPECT_EQ(Edits.size(), 1U);

  // A curve read without a valid resolution takes no preset.
  WriteDriverFile("Wacom_Tablet.dat",
                  PreferenceXml({{0, "Default"}}, {{"Intuos", {{0, Curve("Tip", -1, "1 2 500 510 1000 1010"), {}}}}}));
  ASSERT_EQ(Session->Load(TLoadMode::ReloadCurrent).Status, TLoadStatus::Loaded);
  ASSERT_EQ(Session->Pens().at(0).PressureResolution, -1);
  const TValues Unusable = Values(0);
  Journal.clear();
  EXPECT_EQ(Run(Session->ApplyPreset(TCurvePreset::Firm)), TCommandStatus::Failed);
  EXPECT_EQ(Values(0), Unusable);
  EXPECT_EQ(Journal, std::vector<std::string>{"Error Curve presets: This curve has no valid pressure resolution."});
}

// The test pad follows the pen's ends and reads the curve the driver applies.
TEST_F(TSessionCurves, PenEndsAndTheAppliedCurveAreFoundByEntry) {
  WriteDriverFile(
      "Wacom_Tablet.dat",
      PreferenceXml({{0, "All Other Applications"}, {3, "Paint"}},
                    {{"Intuos",
                      {{0, Curve("Tip", 1023, "1 2 500 510 1000 1010"), Curve("Eraser", 1023, "3 4 5 6 7 8")},
                       {3, Curve("Tip", 1023, "5 6 300 310 800 810"), Curve("Eraser", 1023, "7 8 9 1 2 3")}}},
                     {"Cintiq", {{0, Curve("Tip", 8191, "9 10 4000 4010 8000 8010"), {}}}}},
                    {{3, R"(C:\Program Files\Paint\Paint.exe)"}}));
  Make().Load(TLoadMode::FindDriverFile);
  ASSERT_EQ(Session->Pens().size(), 5u);
  const struct {
    std::int32_t PenIndex;
    bool Eraser;
    std::int32_t Expected;
  } Ends[] = {{0, true, 1}, {1, false, 0}, {1, true, 1}, {2, true, 3}, {3, false, 2}, {4, true, -1}, {-1, false, -1}};
  for (const auto& Case : Ends)
    EXPECT_EQ(Session->PenEndCurve(Case.PenIndex, Case.Eraser), Case.Expected)
        << Case.PenIndex << (Case.Eraser ? " eraser" : " tip");

  const struct {
    std::int32_t InHand; // a curve of the pen in hand
    bool Eraser;
    const char* Executable;
    std::int32_t Expected;
  } Applied[] = {
      {0, false, "PAINT.EXE", 2},     // its own application, in any case
      {1, true, "paint.exe", 3},      // and its eraser
      {3, false, "quillmere.exe", 0}, // no entry of its own: all other applications
      {4, false, "paint.exe", 4},     // no curve of its own on that tablet
      {4, true, "paint.exe", -1},     // no eraser curve there at all
      {-1, false, "paint.exe", -1},   // no curve in hand
  };
  for (const auto& Case : Applied)
    EXPECT_EQ(Session->AppliedCurve(Case.InHand, Case.Eraser, Case.Executable), Case.Expected)
        << Case.InHand << " " << Case.Executable << (Case.Eraser ? " eraser" : " tip");
}

} // namespace
