// Writing edited curves into the file as it is on disk at that moment: each
// curve goes into the settings element of its own identity, whatever the
// driver added, removed or moved since the read.
#include "data_class_xml.h"

#include "fixed_time.h"
#include "preference_xml.h"
#include "program_folder.h"
#include "temp_folder.h"

#include <gmock/gmock.h>

#include <sstream>

using ::testing::ElementsAreArray;

namespace {

const std::vector<std::pair<int, std::string>> Apps = {{0, "Default"}, {3, "Paint"}, {5, "Ink"}};

const TCurveEntry Tip{};
const TCurveEntry Eraser{"Eraser", 1023, 1000, 10, "0 0 400 600 1023 1023"};
const TCurveEntry Edit{"Tip", 1023, 900, 20, "5 6 300 400 1000 1010"};
const TCurveEntry EraserEdit{"Eraser", 1023, 800, 30, "1 2 3 4 5 6"};
// Two pens of a painter's: a Pro Pen 2 and a Pro Pen 3D.
const TPenId ProPen2{173856391, 0x842};
const TPenId Pen3D{41992517, 0x80842};
// What the driver itself writes into a curve meanwhile.
const TCurveEntry DriverTip{"Tip", 1023, 700, 7, "7 7 500 500 1023 1023"};
const TCurveEntry DriverEraser{"Eraser", 1023, 600, 6, "6 6 400 400 1023 1023"};

TCurveEntry Named(TCurveEntry Curve, const std::string& Button) {
  Curve.ButtonName = Button;
  return Curve;
}

// Puts a curve's eight values into a record; name, resolution and application stay.
void SetCurve(Pen& Record, const TCurveEntry& Curve) {
  std::istringstream Points(Curve.Points);
  Points >> Record.P1Y >> Record.P1X >> Record.P2Y >> Record.P2X >> Record.P3Y >> Record.P3X;
  Record.UpperThreshold = Curve.Upper;
  Record.LowerThreshold = Curve.Lower;
}

std::vector<Pen> PensOf(const std::string& Path) {
  const TXMLHandler Reader(Path);
  EXPECT_TRUE(Reader.IsLoaded()) << Path;
  return Reader.GetPens();
}

struct TIdentityCase {
  const char* Name;
  std::vector<TTabletEntry> AtRead;
  std::vector<std::pair<std::size_t, TCurveEntry>> Edits; // record index as read, new values
  std::vector<TTabletEntry> OnDisk;                       // the file when it is written
  std::vector<TTabletEntry> Expected;                     // the file after the write
  std::vector<std::string> Unwritten;
};

const TIdentityCase IdentityCases[] = {
    {"the driver inserted an entry before and changed an unedited curve",
     {{"Intuos", {{0, Tip, Eraser}, {3, Tip, Eraser}}}},
     {{2, Edit}},
     {{"Intuos", {{5, Tip, Eraser}, {0, Tip, DriverEraser}, {3, Tip, Eraser}}}},
     {{"Intuos", {{5, Tip, Eraser}, {0, Tip, DriverEraser}, {3, Edit, Eraser}}}},
     {}},
    {"an edited entry was removed",
     {{"Intuos", {{0, Tip, Eraser}, {3, Tip, Eraser}}}},
     {{0, Edit}, {2, Edit}},
     {{"Intuos", {{0, Tip, Eraser}}}},
     {{"Intuos", {{0, Edit, Eraser}}}},
     {"Intuos / Paint / Tip"}},
    {"the entries were reordered",
     {{"Intuos", {{0, Tip, Eraser}, {3, Tip, Eraser}}}},
     {{1, EraserEdit}, {2, Edit}},
     {{"Intuos", {{3, DriverTip, Eraser}, {0, Tip, Eraser}}}},
     {{"Intuos", {{3, Edit, Eraser}, {0, Tip, EraserEdit}}}},
     {}},
    {"two entries of one application with the same button name",
     {{"Intuos", {{0, Tip, std::nullopt}, {0, Tip, std::nullopt}}}},
     {{1, Edit}},
     {{"Intuos", {{0, DriverTip, std::nullopt}, {0, Tip, std::nullopt}, {0, Tip, std::nullopt}}}},
     {{"Intuos", {{0, DriverTip, std::nullopt}, {0, Edit, std::nullopt}, {0, Tip, std::nullopt}}}},
     {}},
    {"a tip and an eraser of the same button name are never swapped",
     {{"Intuos", {{0, Named(Tip, "Pen"), Named(Eraser, "Pen")}}}},
     {{0, Named(Edit, "Pen")}},
     {{"Intuos", {{0, std::nullopt, Named(Eraser, "Pen")}, {0, Named(Tip, "Pen"), std::nullopt}}}},
     {{"Intuos", {{0, std::nullopt, Named(Eraser, "Pen")}, {0, Named(Edit, "Pen"), std::nullopt}}}},
     {}},
    {"a second tablet added before the first",
     {{"Intuos", {{0, Tip, Eraser}}}},
     {{0, Edit}},
     {{"Cintiq", {{0, Tip, Eraser}}}, {"Intuos", {{0, Tip, Eraser}}}},
     {{"Cintiq", {{0, Tip, Eraser}}}, {"Intuos", {{0, Edit, Eraser}}}},
     {}},
    // Two pens in one application: each is its own TransducerID, wherever the
    // driver puts its entries.
    {"a second pen's entries inserted before the edited pen's",
     {{"Intuos", {{3, Tip, Eraser, ProPen2}}}},
     {{0, Edit}},
     {{"Intuos", {{3, Tip, Eraser, Pen3D}, {3, Tip, Eraser, ProPen2}}}},
     {{"Intuos", {{3, Tip, Eraser, Pen3D}, {3, Edit, Eraser, ProPen2}}}},
     {}},
    {"the edited pen removed, another pen left",
     {{"Intuos", {{3, Tip, Eraser, ProPen2}, {3, Tip, Eraser, Pen3D}}}},
     {{0, Edit}},
     {{"Intuos", {{3, Tip, Eraser, Pen3D}}}},
     {{"Intuos", {{3, Tip, Eraser, Pen3D}}}},
     {"Intuos / Paint / Tip"}},
    {"the other pen removed",
     {{"Intuos", {{3, Tip, Eraser, ProPen2}, {3, Tip, Eraser, Pen3D}}}},
     {{3, EraserEdit}},
     {{"Intuos", {{3, Tip, Eraser, Pen3D}}}},
     {{"Intuos", {{3, Tip, EraserEdit, Pen3D}}}},
     {}},
    {"one serial under two types is two entries",
     {{"Intuos", {{3, Tip, Eraser, ProPen2}, {3, Tip, Eraser, TPenId{ProPen2.Serial, 0x4842}}}}},
     {{2, Edit}},
     {{"Intuos", {{3, Tip, Eraser, TPenId{ProPen2.Serial, 0x4842}}, {3, Tip, Eraser, ProPen2}}}},
     {{"Intuos", {{3, Edit, Eraser, TPenId{ProPen2.Serial, 0x4842}}, {3, Tip, Eraser, ProPen2}}}},
     {}},
    // One tablet over USB and over the wireless kit: two entries of one name.
    {"the tablet's wireless entry added before its USB one",
     {{"Intuos", {{0, Tip, Eraser}}, "90833684"}},
     {{0, Edit}},
     {{"Intuos", {{0, Tip, Eraser}}, "90833684", "8C:DE:52:00:11:22"}, {"Intuos", {{0, Tip, Eraser}}, "90833684"}},
     {{"Intuos", {{0, Tip, Eraser}}, "90833684", "8C:DE:52:00:11:22"}, {"Intuos", {{0, Edit, Eraser}}, "90833684"}},
     {}},
    {"the application gone from the tablet",
     {{"Intuos", {{5, Tip, Eraser}}}},
     {{1, EraserEdit}},
     {{"Intuos", {{0, Tip, Eraser}}}},
     {{"Intuos", {{0, Tip, Eraser}}}},
     {"Intuos / Ink / Eraser"}},
};

void PrintTo(const TIdentityCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class CurveIdentityWrite : public testing::TestWithParam<TIdentityCase> {
protected:
  void SetUp() override { SetProgramFolder(Folder.Path() + "program"); }
  void TearDown() override { SetProgramFolder(""); }

  TTempFolder Folder;
};

TEST_P(CurveIdentityWrite, EachEditedCurveLandsInItsOwnElementAndNothingElseChanges) {
  const TIdentityCase& Case = GetParam();
  const std::string Path = Folder.Write("Wacom_Tablet.dat", PreferenceXml(Apps, Case.AtRead));
  TXMLHandler Handler(Path, FixedTime);
  ASSERT_TRUE(Handler.IsLoaded());
  APen Edited = Handler.GetPens();
  for (const auto& [Index, Curve] : Case.Edits)
    SetCurve(Edited[Index], Curve);
  Folder.Write("Wacom_Tablet.dat", PreferenceXml(Apps, Case.OnDisk));

  const TWriteResult Result = Handler.WriteCurves(Edited);
  Handler.SaveToFile(Path);

  EXPECT_TRUE(Result.DocumentRead);
  EXPECT_THAT(Result.Unwritten, ElementsAreArray(Case.Unwritten));
  EXPECT_EQ(PensOf(Path), PensOf(Folder.Write("expected.dat", PreferenceXml(Apps, Case.Expected))));
}

INSTANTIATE_TEST_SUITE_P(Cases, CurveIdentityWrite, testing::ValuesIn(IdentityCases),
                         [](const testing::TestParamInfo<TIdentityCase>& Info) {
                           std::string Name;
                           for (const char C : std::string(Info.param.Name))
                             Name += std::isalnum(static_cast<unsigned char>(C)) ? C : '_';
                           return Name;
                         });

// Curves written once are the new baseline: an edit written by one Apply is not
// written again by the next, so the driver may change it meanwhile; a curve
// edited after the first write still goes in.
TEST(CurveIdentityWriteSequence, OnlyCurvesChangedSinceTheLastWriteAreWritten) {
  TTempFolder Folder;
  SetProgramFolder(Folder.Path() + "program");
  const std::vector<TTabletEntry> AtRead = {{"Intuos", {{0, Tip, Eraser}}}};
  const std::string Path = Folder.Write("Wacom_Tablet.dat", PreferenceXml(Apps, AtRead));
  TXMLHandler Handler(Path);
  APen Edited = Handler.GetPens();
  SetCurve(Edited[0], Edit);
  Handler.WriteCurves(Edited);
  Handler.SaveToFile(Path);

  // The driver changes the written tip; the user edits the eraser.
  Folder.Write("Wacom_Tablet.dat", PreferenceXml(Apps, {{"Intuos", {{0, DriverTip, Eraser}}}}));
  SetCurve(Edited[1], EraserEdit);
  Handler.WriteCurves(Edited);
  Handler.SaveToFile(Path);

  EXPECT_EQ(PensOf(Path),
            PensOf(Folder.Write("expected.dat", PreferenceXml(Apps, {{"Intuos", {{0, DriverTip, EraserEdit}}}}))));
  SetProgramFolder("");
}

// A write into another file (a backup) is not a write of the open file: the
// edit stays pending and goes into the open file with the next write.
TEST(CurveIdentityWriteSequence, AWriteElsewhereLeavesTheEditPending) {
  TTempFolder Folder;
  SetProgramFolder(Folder.Path() + "program");
  const std::string Path = Folder.Write("Wacom_Tablet.dat", PreferenceXml(Apps, {{"Intuos", {{0, Tip, Eraser}}}}));
  TXMLHandler Handler(Path);
  APen Edited = Handler.GetPens();
  SetCurve(Edited[0], Edit);
  Handler.WriteCurves(Edited);
  Handler.SaveToFile(Folder.File("elsewhere.dat"));

  Handler.WriteCurves(Edited);
  Handler.SaveToFile(Path);

  EXPECT_EQ(PensOf(Path), PensOf(Folder.Write("expected.dat", PreferenceXml(Apps, {{"Intuos", {{0, Edit, Eraser}}}}))));
  SetProgramFolder("");
}

// What the file holds for each record: as read, then as written into the open
// file; a write elsewhere and a curve whose entry is gone change nothing.
TEST(CurveIdentityWriteSequence, TheSavedCurvesFollowTheWritesOfTheOpenFile) {
  TTempFolder Folder;
  SetProgramFolder(Folder.Path() + "program");
  const std::string Path = Folder.Write("Wacom_Tablet.dat", PreferenceXml(Apps, {{"Intuos", {{0, Tip, Eraser}}}}));
  TXMLHandler Handler(Path);
  const std::vector<Pen> AsRead = PensOf(Path);
  EXPECT_EQ(Handler.GetSavedCurves(), AsRead);

  APen Edited = Handler.GetPens();
  SetCurve(Edited[0], Edit);
  SetCurve(Edited[1], EraserEdit);
  Handler.WriteCurves(Edited);
  Handler.SaveToFile(Folder.File("elsewhere.dat"));
  EXPECT_EQ(Handler.GetSavedCurves(), AsRead);

  // The driver drops the eraser meanwhile: only the tip is written.
  Folder.Write("Wacom_Tablet.dat", PreferenceXml(Apps, {{"Intuos", {{0, Tip, std::nullopt}}}}));
  Handler.WriteCurves(Edited);
  Handler.SaveToFile(Path);
  EXPECT_EQ(Handler.GetSavedCurves(), (std::vector<Pen>{Edited[0], AsRead[1]}));
  SetProgramFolder("");
}

} // namespace

namespace {

// Two windows on one file, each applying its own edit after the other: the
// second writes only its own curve, so the first one's edit stays.
TEST(CurveIdentityWriteSequence, TwoHandlersApplyingOneAfterTheOtherKeepBothEdits) {
  TTempFolder Folder;
  SetProgramFolder(Folder.Path() + "program");
  const std::string Path = Folder.Write("Wacom_Tablet.dat", PreferenceXml(Apps, {{"Intuos", {{0, Tip, Eraser}}}}));
  TXMLHandler First(Path);
  TXMLHandler Second(Path);
  APen FirstPens = First.GetPens();
  APen SecondPens = Second.GetPens();
  SetCurve(FirstPens[0], Edit);
  SetCurve(SecondPens[1], EraserEdit);

  First.WriteCurves(FirstPens);
  First.SaveToFile(Path);
  Second.WriteCurves(SecondPens);
  Second.SaveToFile(Path);

  EXPECT_EQ(PensOf(Path),
            PensOf(Folder.Write("expected.dat", PreferenceXml(Apps, {{"Intuos", {{0, Edit, EraserEdit}}}}))));
  SetProgramFolder("");
}

} // namespace
