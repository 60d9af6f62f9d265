// The window started with a command line: the curve file given is imported onto
// the first curve once it is shown, as "Import curve..." would, and what was left
// out of the command line is said.
#include "curve_file.h"
#include "form_fixture.h"
#include "form_part.h"
#include "start_arguments.h"
#include "two_tablet_curves.h"

#include <QAction>
#include <array>
#include <optional>

namespace {

using TCurveValues = std::array<std::int32_t, 8>;

// Same order as TCurveFile::Values: three x, y pairs, then the upper threshold before the lower
// one. Swapping the last two would make every comparison of an imported curve fail.
TCurveValues CurveOf(const Pen& Record) {
  return {Record.P1X,           Record.P1Y, Record.P2X, Record.P2Y, Record.P3X, Record.P3Y, Record.UpperThreshold,
          Record.LowerThreshold};
}

// Goes through WriteCurveFileText, so the input is in the format the program writes. The names are
// fixed; only the resolution and the eight values vary.
std::string CurveFileText(std::int32_t Resolution, const TCurveValues& Values) {
  TCurveFile Curve;
  Curve.Name = "Shared";
  Curve.ButtonName = "Tip";
  Curve.ApplicationName = "Default";
  Curve.PressureResolution = Resolution;
  Curve.Values = Values;
  return WriteCurveFileText(Curve);
}

// Every "<dir>" in Text becomes the test's folder, with its trailing separator.
std::string InFolder(std::string Text, const std::string& Folder) {
  // The search resumes behind the inserted folder, so a folder whose own path held the mark could
  // not make the loop run for ever. The 5 in the replacement is the length of the mark.
  for (std::size_t At = Text.find("<dir>"); At != std::string::npos; At = Text.find("<dir>", At + Folder.size()))
    Text.replace(At, 5, Folder);
  return Text;
}

struct TStartCase {
  const char* Name;
  // After the program's name; "<dir>" is the folder of the curve files below.
  std::vector<std::string> Arguments;
  // Every prompt shown after the load, as the scripted prompts describe it.
  std::vector<std::string> Shown;
  // The first curve afterwards; nothing when it stays as loaded.
  std::optional<TCurveValues> Curve;
};

class TStartedWithArguments : public TFormFixture {};

TEST_F(TStartedWithArguments, TheCurveFileIsImportedOntoTheFirstCurveAndTheRestIsSaid) {
  const TCurveValues Good = {0, 0, 400, 600, 1023, 1023, 1000, 7};
  // 2047 down to 1023: 1000 -> 500, 1400 -> 700, 2000 -> 1000, 14 -> 7.
  const TCurveValues Fine = {0, 0, 1000, 1400, 2047, 2047, 2000, 14};
  // The scaled values are rounded to nearest: 1000 * 1023 / 2047 is 499.76 and gives 500, where
  // cutting off the fraction would give 499. P2 differs from that of Good, so importing the wrong
  // one of the two files shows.
  const TCurveValues FineScaled = {0, 0, 500, 700, 1023, 1023, 1000, 7};
  // Shown is compared in order and in full, so an empty list means that no prompt may appear. What
  // the command line left out is joined into one prompt, a line each, and comes before what the
  // import itself says. A missing first file is not replaced by the second: the curve then stays
  // as loaded.
  const std::vector<TStartCase> Cases = {
      {"a good file", {"<dir>good.qmcurve"}, {}, Good},
      {"a file of another resolution",
       {"<dir>fine.qmcurve"},
       {"Message Scaled from a pressure resolution of 2047 to 1023."},
       FineScaled},
      {"an unusable file",
       {"<dir>bad.qmcurve"},
       {"Error Import curve: Another version: the curve file is version 2, this program reads version 1."},
       std::nullopt},
      {"a file that is not there",
       {"<dir>gone.qmcurve"},
       {"Message The curve file <dir>gone.qmcurve does not exist."},
       std::nullopt},
      {"two files",
       {"<dir>good.qmcurve", "<dir>fine.qmcurve"},
       {"Message Quillmere imports one curve file at a time; <dir>fine.qmcurve was left out."},
       Good},
      {"an unknown option before the file",
       {"--verbose", "<dir>fine.qmcurve"},
       {"Message Quillmere has no option \"verbose\"; it was left out.",
        "Message Scaled from a pressure resolution of 2047 to 1023."},
       FineScaled},
      {"a missing file, then a good one",
       {"<dir>gone.qmcurve", "<dir>good.qmcurve"},
       {"Message The curve file <dir>gone.qmcurve does not exist.\n"
        "Quillmere imports one curve file at a time; <dir>good.qmcurve was left out."},
       std::nullopt},
      {"nothing", {}, {}, std::nullopt},
  };
  Temp.Write("files/good.qmcurve", CurveFileText(1023, Good));
  Temp.Write("files/fine.qmcurve", CurveFileText(2047, Fine));
  std::string Unusable = CurveFileText(1023, Good);
  // The 12 characters are the key in its quotes, the colon, the space and the digit. If the
  // writer's spacing changed, find would return npos and replace would throw, so the case cannot
  // quietly turn into a good file.
  Unusable.replace(Unusable.find("\"version\": 1"), 12, "\"version\": 2");
  Temp.Write("files/bad.qmcurve", Unusable);
  const std::string Folder = Temp.File("files/");
  const std::string DriverFile = WriteDriverFile("Wacom_Tablet.dat", TwoTabletCurvesXml());
  // Kept to show after each case that an import changes the curves in memory and leaves the driver
  // file alone, which also lets all cases share one file.
  const std::string DriverBytes = TTempFolder::Read(DriverFile);

  for (const TStartCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // The old window goes first and the prompts are cleared after it, so nothing said while it
    // closes counts for the next case.
    Form.reset();
    Prompts->Shown.clear();
    QStringList Arguments = {QStringLiteral("quillmere")};
    for (const std::string& Argument : Case.Arguments)
      Arguments << QString::fromStdString(InFolder(Argument, Folder));
    const TStartArguments Start = ParseStartArguments(Arguments);
    // The file and the notices are handed over before the window is shown, and must wait there: a
    // prompt at this point would have no window behind it.
    CreateForm().OpenAtStart(Start.CurveFile, Start.Notices);
    EXPECT_TRUE(Prompts->Shown.empty()) << "said before the window was shown";

    ShowForm();

    // The checks below take record 0 as the one imported onto, so another selection ends the test
    // here.
    ASSERT_EQ(Form->GetSelectedPen(), 0) << "the first curve is not on show";
    std::vector<std::string> Shown;
    for (const TShownPrompt& Prompt : Prompts->Shown)
      Shown.push_back(TShownPrompt::Describe(Prompt));
    std::vector<std::string> Expected;
    for (const std::string& Text : Case.Shown)
      Expected.push_back(InFolder(Text, Folder));
    EXPECT_EQ(Shown, Expected);

    const std::vector<Pen> After = Curves();
    const std::vector<Pen> AsLoaded = Form->GetSession().SavedCurves();
    ASSERT_EQ(After.size(), AsLoaded.size());
    // Without an expected curve the loaded one must still be there, so a refused file may not
    // leave a half-imported record.
    EXPECT_EQ(CurveOf(After[0]), Case.Curve.value_or(CurveOf(AsLoaded[0])));
    for (std::size_t I = 1; I < After.size(); ++I)
      EXPECT_EQ(After[I], AsLoaded[I]) << "record " << I;
    const TDrawClass& Graph = *Form->GetGraph();
    // Index 1 is the middle control point. Its pixel must come from the new values, which shows
    // that the graph was updated along with the record.
    EXPECT_EQ(Graph.GetPointPx()[1], QPoint(Graph.ValueToX(After[0].P2X), Graph.ValueToY(After[0].P2Y)));
    EXPECT_EQ(TTempFolder::Read(DriverFile), DriverBytes) << "the import reached the preference file";

    // One step, which undo takes back to the file's curve.
    auto* Undo = Part<QAction>(*Form, "PMUndo");
    // A refused or missing file must not leave an empty step behind.
    EXPECT_EQ(Undo->isEnabled(), Case.Curve.has_value());
    if (Case.Curve) {
      EXPECT_EQ(Undo->text(), "Undo import of a curve file");
      // A single trigger has to restore the whole list and leave nothing more to undo, so the
      // scaling may not count as a step of its own.
      Undo->trigger();
      EXPECT_EQ(Curves(), AsLoaded);
      EXPECT_FALSE(Undo->isEnabled());
    }
  }
}

// The curve file itself is good and the command line gives no notice, so the one prompt expected
// comes from the import finding no curve to replace.
TEST_F(TStartedWithArguments, WithoutADriverFileTheCurveFileHasNothingToGoOnto) {
  const std::string Path = Temp.Write("good.qmcurve", CurveFileText(1023, {0, 0, 400, 600, 1023, 1023, 1000, 7}));
  const TStartArguments Start = ParseStartArguments({QStringLiteral("quillmere"), QString::fromStdString(Path)});
  CreateForm().OpenAtStart(Start.CurveFile, Start.Notices);

  ShowForm();

  EXPECT_FALSE(Form->FileLoaded());
  EXPECT_EQ(Prompts->Shown, (std::vector<TShownPrompt>{
                                {TShownPrompt::TKind::Error, "Import curve",
                                 QString::fromStdString("There is no curve on show to import " + Path + " onto.")}}));
  EXPECT_FALSE(Part<QAction>(*Form, "PMUndo")->isEnabled());
}

} // namespace
