#include "data_class_xml.h"

#include "file_system.h"
#include "fixed_time.h"
#include "program_folder.h"
#include "temp_folder.h"
#include "wacom_names.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

using TReplacements = std::vector<std::pair<std::string, std::string>>;

std::string Fixture(const std::string& Name) {
  return std::string(QUILLMERE_FIXTURES) + "/" + Name;
}

std::string DemoFile(const std::string& Name) {
  return std::string(QUILLMERE_SOURCE_DIR) + "/demo/WTablet/" + Name;
}

// The text with every occurrence of each From replaced by its To; each From must occur.
std::string Replaced(std::string Text, const TReplacements& Replacements) {
  // Pairs are applied in turn, each to the text the earlier ones left, so their order can matter.
  for (const auto& [From, To] : Replacements) {
    std::size_t Position = Text.find(From);
    EXPECT_NE(Position, std::string::npos) << "not in the text: " << From;
    // The search goes on after the inserted text, so a To that begins with its own From, as when a
    // comment is added after an opening tag, does not match again and loop without end.
    for (; Position != std::string::npos; Position = Text.find(From, Position + To.size()))
      Text.replace(Position, From.size(), To);
  }
  return Text;
}

// Control points in the file's order: P1Y P1X P2Y P2X P3Y P3X.
// The pens of one_tablet.dat: one in each of its two applications.
std::vector<TTransducer> OneTabletPens() {
  // Pen::Transducer counts into this list: the curves of application 0 expect 0, the Pro Pen, and
  // the curve of application 12 expects 1, the Inking Pen.
  return {{"Pro Pen", 2050, 107803782, true}, {"Inking Pen", 2050, 41992517, true}};
}

// Takes the points as the file's text has them, y before x, so an expectation can be read off it:
// "40 0 239 23 1407 2047" gives P1 (0, 40), P2 (23, 239) and P3 (2047, 1407).
Pen MakePen(std::string ButtonName, std::int32_t Resolution, std::array<std::int32_t, 6> Points, std::int32_t Upper,
            std::int32_t Lower, std::int32_t ApplicationId, std::int32_t TabletIndex, std::int32_t Transducer) {
  Pen Record;
  Record.Transducer = Transducer;
  Record.ButtonName = std::move(ButtonName);
  Record.PressureResolution = Resolution;
  Record.P1Y = Points[0];
  Record.P1X = Points[1];
  Record.P2Y = Points[2];
  Record.P2X = Points[3];
  Record.P3Y = Points[4];
  Record.P3X = Points[5];
  Record.UpperThreshold = Upper;
  Record.LowerThreshold = Lower;
  Record.ApplicationId = ApplicationId;
  Record.TabletIndex = TabletIndex;
  return Record;
}

// Returns a copy as a plain std::vector, also for an array type derived from it, so matchers and
// comparisons have the same type on both sides.
template <typename T>
std::vector<T> Items(const std::vector<T>& Array) {
  return Array;
}

// The settings elements of a document in the document's order (the driver's
// files hold an entry's eraser before its tip), found the plain way.
std::vector<pugi::xml_node> SettingsElements(const pugi::xml_document& Document) {
  // The parentheses make [1] pick the first TabletArray of the whole document; without them it
  // would pick the first one under each parent. Testing both names in one step keeps tips and
  // erasers interleaved as in the file.
  std::vector<pugi::xml_node> Elements;
  for (const pugi::xpath_node& Found :
       Document.select_nodes("(//TabletArray)[1]/*/TabletTransducerArray/*/*[self::TransducerTipButtonSettings or "
                             "self::TransducerEraserSettings]"))
    Elements.push_back(Found.node());
  return Elements;
}

// The parent is checked as well, so an element of the same name elsewhere in the file is still
// compared in full.
bool IsWrittenElement(const pugi::xml_node& Node) {
  const std::string Parent = Node.parent().name();
  const std::string Name = Node.name();
  return (Parent == "TransducerTipButtonSettings" || Parent == "TransducerEraserSettings") &&
         (Name == "UpperPressureThreshold" || Name == "LowerPressureThreshold" || Name == "PressureCurveControlPoint");
}

// Compares two trees node by node; the content of the three elements the writer
// replaces is left out (their attributes are still compared), and so is the
// encoding named by the declaration.
void ExpectSameTree(const pugi::xml_node& Expected, const pugi::xml_node& Actual, const std::string& Where) {
  // A failed ASSERT only leaves the current call, so the recursion below has to ask whether a
  // fatal failure happened.
  ASSERT_EQ(Expected.type(), Actual.type()) << Where;
  ASSERT_STREQ(Expected.name(), Actual.name()) << Where;
  ASSERT_STREQ(Expected.value(), Actual.value()) << Where;
  pugi::xml_attribute A = Expected.first_attribute();
  pugi::xml_attribute B = Actual.first_attribute();
  for (; A && B; A = A.next_attribute(), B = B.next_attribute()) {
    ASSERT_STREQ(A.name(), B.name()) << Where;
    if (Expected.type() != pugi::node_declaration || std::string(A.name()) != "encoding") {
      ASSERT_STREQ(A.value(), B.value()) << Where << "/@" << A.name();
    }
  }
  // After the walk at most one list can have something left; ending at different points means an
  // attribute was added or lost.
  ASSERT_EQ(!A, !B) << Where << ": attributes differ in number";
  // Returning only now, after type, name and attributes, leaves just the children of a written
  // element unchecked.
  if (IsWrittenElement(Expected))
    return;
  pugi::xml_node X = Expected.first_child();
  pugi::xml_node Y = Actual.first_child();
  for (int Index = 0; X && Y; X = X.next_sibling(), Y = Y.next_sibling(), ++Index) {
    // The path grows with the recursion and ends up in the failure message; the number is the
    // position among all sibling nodes, comments included.
    ExpectSameTree(X, Y, Where + "/" + X.name() + "[" + std::to_string(Index) + "]");
    // Stops at the first difference, since a shifted sibling would make the nodes after it fail
    // too.
    if (::testing::Test::HasFatalFailure())
      return;
  }
  ASSERT_EQ(!X, !Y) << Where << ": children differ in number";
}

std::unique_ptr<pugi::xml_document> ParseForComparison(const std::string& Path) {
  auto Document = std::make_unique<pugi::xml_document>();
  // parse_full keeps comments, the declaration, the doctype and processing instructions. Without
  // parse_eol, line ends inside text stay as stored, so a change from CRLF to LF there would show.
  // Text made only of white space between elements is dropped, so indentation is not compared.
  EXPECT_TRUE(Document->load_file(Path.c_str(), pugi::parse_full & ~pugi::parse_eol)) << Path;
  return Document;
}

class TXMLHandlerTest : public ::testing::Test {
protected:
  // The folder "program" is only named here, not created, so a backup has to create it along with
  // the Backup folder below it.
  void SetUp() override { SetProgramFolder(Folder.Path() + "program"); }
  void TearDown() override { SetProgramFolder(""); }

  std::unique_ptr<TXMLHandler> Open(const std::string& Path) {
    return std::make_unique<TXMLHandler>(Path, [] { return FixedTime(); });
  }

  // A copy of a fixture in the temporary folder, changed as given.
  std::string CopyOf(const std::string& FixtureName, const TReplacements& Replacements = {},
                     const std::string& Name = "Wacom_Tablet.dat") {
    // Writing under an existing name replaces that file. Tests use this to change the file on disk
    // under a handler that is already open.
    return Folder.Write(Name, Replaced(TTempFolder::Read(Fixture(FixtureName)), Replacements));
  }

  std::string BackupFolder() const { return Folder.Path() + "program" + PathDelim + "Backup"; }

  TTempFolder Folder;
};

// ---------------------------------------------------------------- reading

struct TReadCase {
  std::string Name;
  std::string FixtureName;
  TReplacements Replacements;
  // Loaded asks for more than HasDocument: a well-formed file whose content cannot be used has a
  // document but is not loaded.
  bool Loaded;
  bool HasDocument;
  std::size_t Pens;
  std::size_t Tablets;
  std::size_t Apps;
};

TEST_F(TXMLHandlerTest, ReadingCases) {
  const TReadCase Cases[] = {
      {"one tablet", "one_tablet.dat", {}, true, true, 3, 1, 2},
      {"UTF-16 with a byte order mark", "utf16_bom.dat", {}, true, true, 3, 1, 2},
      {"no application map", "no_application_map.dat", {}, true, true, 1, 1, 0},
      {"tablets whose entries hold no settings", "no_settings.dat", {}, false, true, 0, 2, 0},
      {"no TabletArray", "no_tablet_array.dat", {}, false, true, 0, 0, 1},
      {"a second TabletArray is ignored", "second_tablet_array.dat", {}, true, true, 1, 1, 0},
      {"entries with an eraser only and with both", "eraser_only.dat", {}, true, true, 3, 1, 0},
      {"comment among transducer entries is passed over",
       "one_tablet.dat",
       {{"<TabletTransducerArray type=\"array\">", "<TabletTransducerArray type=\"array\"><!-- pens --><?pi x?>"}},
       true,
       true,
       3,
       1,
       2},
      {"not indented at all", "two_tablets.dat", {{"\n", ""}, {"  ", ""}}, true, true, 4, 2, 1},
      {"not well-formed", "malformed.dat", {}, false, false, 0, 0, 0},
      {"comment among tablets",
       "one_tablet.dat",
       {{"<TabletArray type=\"array\">", "<TabletArray type=\"array\"><!-- tablets -->"}},
       false,
       true,
       0,
       1,
       2},
      {"text among tablets",
       "one_tablet.dat",
       {{"<TabletArray type=\"array\">", "<TabletArray type=\"array\">stray"}},
       false,
       true,
       0,
       1,
       2},
      {"comment among applications",
       "one_tablet.dat",
       {{"<ApplicationMap type=\"map\">", "<ApplicationMap type=\"map\"><!-- applications -->"}},
       false,
       true,
       0,
       0,
       1},
      {"application name of five characters", "one_tablet.dat", {{"AppID12", "AppID"}}, false, true, 0, 0, 2},
      {"application name without a number", "one_tablet.dat", {{"AppID12", "AppIDx12"}}, false, true, 0, 0, 2},
      {"application without ApplicationName",
       "one_tablet.dat",
       {{"<ApplicationName type=\"string\">All Other Applications</ApplicationName>", ""}},
       false,
       true,
       0,
       0,
       1},
      {"tablet without TabletName",
       "one_tablet.dat",
       {{"<TabletName type=\"string\">Intuos Pro M</TabletName>", ""}},
       false,
       true,
       0,
       1,
       2},
      {"tablet without TabletTransducerArray",
       "one_tablet.dat",
       {{"TabletTransducerArray", "Transducers"}},
       false,
       true,
       0,
       1,
       2},
      {"entry without ApplicationAssociated",
       "one_tablet.dat",
       {{"<ApplicationAssociated type=\"integer\">12</ApplicationAssociated>", ""}},
       false,
       true,
       3,
       1,
       2},
      {"settings without ButtonName",
       "one_tablet.dat",
       {{"<ButtonName type=\"string\">Eraser</ButtonName>", ""}},
       false,
       true,
       2,
       1,
       2},
      {"settings without PressureResolution",
       "one_tablet.dat",
       {{"PressureResolution", "Resolution"}},
       false,
       true,
       1,
       1,
       2},
      {"settings without PressureCurveControlPoint",
       "one_tablet.dat",
       {{"PressureCurveControlPoint", "ControlPoint"}},
       false,
       true,
       1,
       1,
       2},
      {"empty threshold",
       "one_tablet.dat",
       {{"<UpperPressureThreshold type=\"integer\">81</UpperPressureThreshold>",
         "<UpperPressureThreshold type=\"integer\"/>"}},
       false,
       true,
       2,
       1,
       2},
      {"threshold beyond 32 bits",
       "one_tablet.dat",
       {{"<LowerPressureThreshold type=\"integer\">1<", "<LowerPressureThreshold type=\"integer\">2147483648<"}},
       false,
       true,
       1,
       1,
       2},
      {"application number that is not an integer",
       "one_tablet.dat",
       {{"<ApplicationAssociated type=\"integer\">0<", "<ApplicationAssociated type=\"integer\">zero<"}},
       false,
       true,
       1,
       1,
       2},
  };
  for (const TReadCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const auto Handler = Open(CopyOf(Case.FixtureName, Case.Replacements));
    EXPECT_EQ(Handler->IsLoaded(), Case.Loaded);
    EXPECT_EQ(Handler->GetDocument() != nullptr, Case.HasDocument);
    // A failed read leaves what it had appended, the record being filled included.
    EXPECT_EQ(Handler->GetPens().size(), Case.Pens);
    EXPECT_EQ(Handler->GetTablets().size(), Case.Tablets);
    EXPECT_EQ(Handler->GetApps().size(), Case.Apps);
  }
}

TEST_F(TXMLHandlerTest, MissingOrEmptyFileGivesNothing) {
  for (const std::string& Path : {Folder.File("absent.dat"), Folder.Write("empty.dat", "")}) {
    SCOPED_TRACE(Path);
    const auto Handler = Open(Path);
    EXPECT_FALSE(Handler->IsLoaded());
    EXPECT_EQ(Handler->GetDocument(), nullptr);
    EXPECT_TRUE(Handler->GetPens().empty());
    EXPECT_TRUE(Handler->GetTablets().empty());
    EXPECT_TRUE(Handler->GetApps().empty());
  }
}

TEST_F(TXMLHandlerTest, RecordsCarryEveryValueInReadingOrder) {
  // Both files hold the same data in different encodings, so one set of expectations must hold for
  // the two.
  for (const std::string Name : {"one_tablet.dat", "utf16_bom.dat"}) {
    SCOPED_TRACE(Name);
    const auto Handler = Open(Fixture(Name));
    ASSERT_TRUE(Handler->IsLoaded());
    EXPECT_THAT(Items(Handler->GetPens()),
                ElementsAre(MakePen("Tip", 2047, {40, 0, 239, 23, 1407, 2047}, 17, 1, 0, 0, 0),
                            MakePen("Eraser", 2047, {40, 0, 239, 23, 1407, 2047}, 81, 65, 0, 0, 0),
                            MakePen("Tip", 2047, {40, 0, 512, 512, 2047, 2047}, 40, 24, 12, 0, 1)));
    EXPECT_THAT(Items(Handler->GetTablets()),
                ElementsAre(TabletInfo{"Intuos Pro M", 0, "Intuos Pro M", 90833684, "", OneTabletPens()}));
    EXPECT_THAT(Items(Handler->GetApps()), ElementsAre(TAppInfo{0, "All Other Applications", ""},
                                                       TAppInfo{12, "Krita \u2014 \u00d6lfarbe", "krita.exe"}));
  }
}

TEST_F(TXMLHandlerTest, TipComesBeforeEraserWithinAnEntry) {
  // Each number differs from its neighbours, so exchanged coordinates would show. The tip with 13
  // to 18 is expected ahead of the eraser with 7 to 12 because the reader orders the two itself,
  // not by their place in the file.
  const auto Handler = Open(Fixture("eraser_only.dat"));
  EXPECT_THAT(Items(Handler->GetPens()), ElementsAre(MakePen("Eraser", 1023, {1, 2, 3, 4, 5, 6}, 900, 3, 3, 0, 0),
                                                     MakePen("Tip", 1023, {13, 14, 15, 16, 17, 18}, 700, 5, 4, 0, 0),
                                                     MakePen("Eraser", 1023, {7, 8, 9, 10, 11, 12}, 800, 4, 4, 0, 0)));
}

// The tablet over the wireless kit carries its address; what is no number or
// missing is left empty, and the curves are read all the same.
TEST_F(TXMLHandlerTest, TabletDetailsAreReadWhereTheFileHasThem) {
  const struct {
    const char* Name;
    TReplacements Replacements;
    TabletInfo Expected;
  } Cases[] = {
      {"over the wireless kit",
       {{"<SensorID type=\"integer\">90833684</SensorID>",
         "<BTDeviceAddress type=\"string\">8C:DE:52:00:11:22</BTDeviceAddress><SensorID "
         "type=\"integer\">90833684</SensorID>"}},
       {"Intuos Pro M", 0, "Intuos Pro M", 90833684, "8C:DE:52:00:11:22", OneTabletPens()}},
      {"a sensor that is no number",
       {{">90833684<", ">0x56A0314<"}},
       {"Intuos Pro M", 0, "Intuos Pro M", {}, "", OneTabletPens()}},
      {"neither default name nor sensor",
       {{"<DefaultTabName type=\"string\">Intuos Pro M</DefaultTabName>", ""}, {"SensorID", "Sensor"}},
       {"Intuos Pro M", 0, "", {}, "", OneTabletPens()}},
  };
  // 0x56A0314 is 90833684 written in hexadecimal, so the second case shows that only a decimal
  // text counts as a sensor number; the result is an empty value, not an error.
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const auto Handler = Open(CopyOf("one_tablet.dat", Case.Replacements));
    ASSERT_TRUE(Handler->IsLoaded());
    EXPECT_THAT(Items(Handler->GetTablets()), ElementsAre(Case.Expected));
  }
}

TEST_F(TXMLHandlerTest, TabletIndexIsThePositionInTheTabletArray) {
  const auto Handler = Open(Fixture("two_tablets.dat"));
  const std::vector<TTransducer> ProPen = {{"Pro Pen", 2050, 107803782, true}};
  EXPECT_THAT(Items(Handler->GetTablets()),
              ElementsAre(TabletInfo{"Intuos Pro M", 0, "Intuos Pro M", 90833684, "", ProPen},
                          TabletInfo{"Cintiq 16", 1, "Cintiq 16", 90833776, "", ProPen}));
  std::vector<std::int32_t> PenTablets;
  for (const Pen& Record : Handler->GetPens())
    PenTablets.push_back(Record.TabletIndex);
  EXPECT_THAT(PenTablets, ElementsAre(0, 0, 1, 1));
}

// A real-like file: a Pro Pen 2 (filed under two types) and a Pro Pen 3D in
// Krita, the tablet listed again over the wireless kit with the Pro Pen 2 only.
TEST_F(TXMLHandlerTest, EveryRecordKnowsItsPenAndEveryTabletItsPens) {
  const auto Handler = Open(Fixture("two_pens.dat"));
  ASSERT_TRUE(Handler->IsLoaded());
  std::vector<std::pair<std::int32_t, std::int32_t>> TabletAndPen;
  for (const Pen& Record : Handler->GetPens())
    TabletAndPen.emplace_back(Record.TabletIndex, Record.Transducer);
  // Pens are counted anew for each tablet: (1, 0) means the first pen in the second tablet's own
  // list. The pen filed under two types counts as one.
  EXPECT_THAT(TabletAndPen, ElementsAre(std::pair(0, 0), std::pair(0, 0), std::pair(0, 0), std::pair(0, 0),
                                        std::pair(0, 1), std::pair(1, 0), std::pair(1, 0)));
  const ATabletInfo& Tablets = Handler->GetTablets();
  ASSERT_EQ(Tablets.size(), 2u);
  // The expected names depend on whether the name table holds type 0x842, so the test passes with
  // or without it. With the entry, the first tablet's pen is listed as 0x842 under its name;
  // without it, that tablet keeps 0x4842 and the name is made from the number.
  const bool Known = StylusName(0x842).has_value();
  EXPECT_THAT(Tablets[0].Transducers,
              ElementsAre(TTransducer{Known ? "Pro Pen 2" : "Pen 0x4842", Known ? 0x842 : 0x4842, 173856391, true},
                          TTransducer{Known ? "Pro Pen 3D" : "Pen 0x80842", 0x80842, 50535682, true}));
  EXPECT_THAT(Tablets[1].Transducers,
              ElementsAre(TTransducer{Known ? "Pro Pen 2" : "Pen 0x842", 0x842, 173856391, true}));
}

TEST_F(TXMLHandlerTest, TextIsAllTextBelowTheDirectChildOfThatName) {
  const auto Handler = Open(Fixture("mixed_content.dat"));
  ASSERT_TRUE(Handler->IsLoaded());
  // The tablet has no default name, sensor or address, and its entry no details of the pen: those
  // fields stay empty, the pen is simply called "Pen" and the file still loads.
  EXPECT_THAT(Items(Handler->GetTablets()),
              ElementsAre(TabletInfo{"Intuos Pro <M>", 0, "", {}, "", {{"Pen", {}, {}, false}}}));
  // The lower threshold of -5 is kept as read; nothing clamps it to the range of the curve.
  EXPECT_THAT(Items(Handler->GetPens()),
              ElementsAre(MakePen("Tip & \u00f6", 1023, {0, 0, 500, 600, 1023, 1023}, 1000, -5, 7, 0, 0)));
}

TEST_F(TXMLHandlerTest, EmptyButtonNameIsRead) {
  // An element without text is a valid empty name, whereas ReadingCases shows that a missing
  // ButtonName fails the read.
  const auto Handler =
      Open(CopyOf("one_tablet.dat", {{"<ButtonName type=\"string\">Eraser<", "<ButtonName type=\"string\"><"}}));
  ASSERT_TRUE(Handler->IsLoaded());
  EXPECT_EQ(Handler->GetPens()[1].ButtonName, "");
}

// Counting is in UTF-16 units: U+1F58C takes two, so with "abc" it makes five and "12" remains.
// "Application12" leaves "cation12", which is no whole number, and "App" leaves nothing to read.
TEST_F(TXMLHandlerTest, ApplicationNumberIsTheNameAfterItsFirstFiveCharacters) {
  const std::pair<std::string, std::optional<std::int32_t>> Cases[] = {
      {"AppID12", 12},           {"Entry007", 7},
      {"Appl_-3", -3},           {"\u00d6lfar12", 12}, // five characters, seven bytes
      {"\U0001F58Cabc12", 12},                         // a character outside the 16-bit plane counts twice
      {"AppID", std::nullopt},   {"App", std::nullopt},
      {"AppID1x", std::nullopt}, {"Application12", std::nullopt},
  };
  for (const auto& [Name, Id] : Cases) {
    SCOPED_TRACE(Name);
    const auto Handler = Open(CopyOf("one_tablet.dat", {{"AppID12", Name}}));
    // The curve of application 12 stays in the file when its application gets another number such
    // as 7, and the file still loads: a curve may name an application that is not listed.
    EXPECT_EQ(Handler->IsLoaded(), Id.has_value());
    if (Id) {
      ASSERT_EQ(Handler->GetApps().size(), 2u);
      EXPECT_EQ(Handler->GetApps()[1].ApplicationId, *Id);
    }
  }
}

TEST(ApplicationFileName, IsThePartAfterTheLastSeparatorOfTheProgramsPath) {
  const std::pair<std::string, std::string> Cases[] = {
      {R"(C:\Program Files\Krita (x64)\bin\krita.exe)", "krita.exe"},
      {"C:/Program Files/Blender Foundation/blender.exe", "blender.exe"},
      {R"(D:\Tools/GIMP 2\bin/gimp-2.10.exe)", "gimp-2.10.exe"},
      {"C:\\Users\\J\u00f6rg\\\u30da\u30a4\u30f3\u30c8.exe", "\u30da\u30a4\u30f3\u30c8.exe"},
      {"", ""},
      {"Photoshop.exe", "Photoshop.exe"},
      {R"(C:\Program Files\)", ""},
  };
  // Either slash separates, whichever comes last, so the path that mixes them is cut after its
  // final forward slash. A path ending in a separator has no file name, and one without a
  // separator is taken whole.
  for (const auto& [LongName, FileName] : Cases) {
    SCOPED_TRACE(LongName);
    EXPECT_EQ(ApplicationFileName(LongName), FileName);
  }
}

// Older drivers name no program; the element this reader once took for it is not read.
TEST_F(TXMLHandlerTest, ApplicationWithoutALongNameHasNoExecutable) {
  const auto Handler = Open(
      CopyOf("one_tablet.dat",
             {{R"(<ApplicationLongName type="string">C:\Program Files\Krita (x64)\bin\krita.exe</ApplicationLongName>)",
               "<ExecutableName>krita.exe</ExecutableName>"}}));
  ASSERT_TRUE(Handler->IsLoaded());
  EXPECT_THAT(Items(Handler->GetApps()),
              ElementsAre(TAppInfo{0, "All Other Applications", ""}, TAppInfo{12, "Krita \u2014 \u00d6lfarbe", ""}));
}

TEST_F(TXMLHandlerTest, ControlPointTextIsSixIntegersWithSingleBlanks) {
  const std::pair<std::string, std::optional<std::array<std::int32_t, 6>>> Cases[] = {
      {"10 20 30 40 50 60", std::array<std::int32_t, 6>{10, 20, 30, 40, 50, 60}},
      {"-1 +2 3 4 5 007", std::array<std::int32_t, 6>{-1, 2, 3, 4, 5, 7}},
      {"1 2 3 4 5 6 ", std::nullopt},
      {" 1 2 3 4 5 6", std::nullopt},
      {"1  2 3 4 5 6", std::nullopt},
      {"1 2 3 4 5  6", std::nullopt},
      {"1\t2 3 4 5 6", std::nullopt},
      {"1 2 3 4 5\n6", std::nullopt},
      {"1 2 3 4 5", std::nullopt},
      {"1 2 3 4 5 6 7", std::nullopt},
      {"1,2,3,4,5,6", std::nullopt},
      {"", std::nullopt},
  };
  // A sign and leading zeros are accepted, so "007" reads as 7, but there must be exactly one
  // blank between numbers and none at the ends.
  for (const auto& [Text, Points] : Cases) {
    SCOPED_TRACE("\"" + Text + "\"");
    const auto Handler = Open(CopyOf("one_tablet.dat", {{"40 0 239 23 1407 2047", Text}}));
    EXPECT_EQ(Handler->IsLoaded(), Points.has_value());
    if (Points) {
      EXPECT_EQ(Handler->GetPens()[0], MakePen("Tip", 2047, *Points, 17, 1, 0, 0, 0));
    }
  }
}

TEST_F(TXMLHandlerTest, EntitiesAreNeitherExpandedNorFetched) {
  const std::string Path = CopyOf("external_entity.dat");
  // Lies beside the file that names it, so a reader that followed the reference would find it.
  Folder.Write("external_entity_secret.txt", "SECRET-FROM-OUTSIDE-THE-FILE");
  const auto Handler = Open(Path);
  ASSERT_TRUE(Handler->IsLoaded());
  // A reference the parser does not resolve stays in the text as written.
  EXPECT_EQ(Handler->GetTablets()[0].TabletName, "&secret;");
  EXPECT_EQ(Handler->GetPens()[0].ButtonName, "&lol2;");

  // The round trip through the document must keep the entity's declaration in the doctype and
  // still bring in none of its content.
  Handler->WriteCurves(Handler->GetPens());
  Handler->Save();
  const std::string Written = TTempFolder::Read(Path);
  EXPECT_THAT(Written, HasSubstr("<!ENTITY secret SYSTEM \"external_entity_secret.txt\">"));
  EXPECT_THAT(Written, Not(HasSubstr("SECRET-FROM-OUTSIDE")));
  EXPECT_THAT(Written, Not(HasSubstr("lollol")));
}

TEST_F(TXMLHandlerTest, DocumentsNestedTooDeeplyAreRefused) {
  const std::string Curves = TTempFolder::Read(Fixture("no_application_map.dat"));
  const std::string Before = "<TabletArray>";
  // Each level opens with one of these; the markup inside quotes, comments,
  // character data and processing instructions must not hide a level. Those
  // that hold a node inside the level nest one node deeper.
  const struct {
    const char* Opening;
    int Inner;
  } Openings[] = {{"<d>", 0},
                  {"<d x=\"/>\" y='>'>", 0},
                  {"<d><!-- </d> -->", 1},
                  {"<d><![CDATA[</d></d>]]>", 1},
                  {"<d><?pi </d> ?>", 1},
                  {"<d><e/><e a=\"</d>\"/>", 1}};
  for (const auto& [Opening, Inner] : Openings) {
    for (const int Depth :
         {TXMLHandler::MaxNestingDepth - 1, TXMLHandler::MaxNestingDepth, TXMLHandler::MaxNestingDepth + 1, 200000}) {
      SCOPED_TRACE(testing::Message() << Opening << " at " << Depth);
      // A comment, character data, a processing instruction or an empty element inside the deepest
      // element is a node one level further down. At a depth equal to the limit the plain opening
      // is accepted, while the one holding a comment reaches one level more and is refused.
      const bool Accepted = Depth + Inner <= TXMLHandler::MaxNestingDepth;
      // The root element is the first level; a chain of <d> elements fills the rest.
      std::string Chain;
      // Starts at 1 because the root already counts, so Depth - 1 elements are opened and as many
      // closed.
      for (int Level = 1; Level < Depth; ++Level)
        Chain += Opening;
      for (int Level = 1; Level < Depth; ++Level)
        Chain += "</d>";
      std::string Text = Curves;
      // The chain is complete in itself and goes in front of TabletArray, so the curves stay at
      // their usual depth and only the chain decides the result. Without the marker in the
      // fixture, insert would throw.
      Text.insert(Text.find(Before), Chain);
      const auto Handler = Open(Folder.Write("deep.dat", Text));
      EXPECT_EQ(Handler->IsLoaded(), Accepted);
      EXPECT_EQ(Handler->GetDocument() != nullptr, Accepted);
    }
  }
}

// The demo folder is what scripts/run opens and what the program's tests under Wine
// draw. It is laid out as the driver's own files are: UTF-8 with a byte order mark,
// each program named by its full path, and both thresholds of a curve (R + 1) / 128
// apart, near the force where the curve starts.
TEST_F(TXMLHandlerTest, DemoFilesAreLaidOutAsTheDriversOwn) {
  const std::pair<std::string, AAppInfo> Cases[] = {
      {"Wacom_Tablet.dat",
       {{0, "All Other Applications", ""},
        {1, "Krita \u2014 \u00d6lfarbe", "krita.exe"},
        {2, "Clip Studio Paint \u30da\u30a4\u30f3\u30c8", "CLIPStudioPaint.exe"},
        {5, "Blender", "blender.exe"},
        {9, "Adobe Photoshop", "Photoshop.exe"}}},
      {"Pen_Tablet.dat", {{0, "All Other Applications", ""}, {3, "GIMP", "gimp-2.10.exe"}}},
  };
  for (const auto& [Name, Apps] : Cases) {
    SCOPED_TRACE(Name);
    const std::string Bytes = TTempFolder::Read(DemoFile(Name));
    // rfind with position 0 can only match at the start, which makes this a test for a prefix: the
    // byte order mark followed directly by the declaration.
    EXPECT_EQ(Bytes.rfind("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
    EXPECT_THAT(Bytes, HasSubstr("?>\r\n<root type=\"map\">\r\n"));
    const auto Handler = Open(DemoFile(Name));
    ASSERT_TRUE(Handler->IsLoaded());
    EXPECT_EQ(Items(Handler->GetApps()), Apps);
    int WithoutLower = 0;
    for (const Pen& Curve : Handler->GetPens()) {
      SCOPED_TRACE(Handler->GetTablets()[static_cast<std::size_t>(Curve.TabletIndex)].TabletName + " / application " +
                   std::to_string(Curve.ApplicationId) + " / " + Curve.ButtonName);
      // 2047 gives a gap of 16 and 8191 a gap of 64.
      const std::int32_t Gap = (Curve.PressureResolution + 1) / 128;
      EXPECT_THAT(Curve.PressureResolution, ::testing::AnyOf(2047, 8191));
      EXPECT_GE(Curve.LowerThreshold, 0);
      // A tip without a lower threshold of its own lets go where it touches.
      EXPECT_THAT(Curve.UpperThreshold - Curve.LowerThreshold, ::testing::AnyOf(Gap, 0));
      WithoutLower += Curve.UpperThreshold == Curve.LowerThreshold ? 1 : 0;
      // The touch may lie above the curve's start by less than one gap. A tip with upper threshold
      // 17, gap 16 and P1Y 40 passes, since 17 is below 56.
      EXPECT_LT(Curve.UpperThreshold, Curve.P1Y + Gap);
    }
    // The pen display's tip, as the driver writes it, has none.
    EXPECT_EQ(WithoutLower, Name == "Wacom_Tablet.dat" ? 1 : 0);
  }

  // The first curve's middle point lies well off the straight line between its
  // ends, so that the window's pixels tell whether it is drawn where it is.
  const auto Handler = Open(DemoFile("Wacom_Tablet.dat"));
  ASSERT_FALSE(Handler->GetPens().empty());
  const Pen& First = Handler->GetPens()[0];
  // Each value is the share of the way from P1 to P3 that P2 has covered on its axis. On the
  // straight line the two are equal; a positive difference lies on the softer side.
  const double Across = static_cast<double>(First.P2X - First.P1X) / (First.P3X - First.P1X);
  const double Up = static_cast<double>(First.P2Y - First.P1Y) / (First.P3Y - First.P1Y);
  EXPECT_GT(Across - Up, 0.2) << Across << " across, " << Up << " up";
}

TEST_F(TXMLHandlerTest, ArraysHandedOutBeforeANewReadKeepTheirRecords) {
  const std::string Path = CopyOf("one_tablet.dat");
  const auto Handler = Open(Path);
  const APen OldPens = Handler->GetPens();
  const ATabletInfo OldTablets = Handler->GetTablets();
  const AAppInfo OldApps = Handler->GetApps();
  CopyOf("two_tablets.dat");

  Handler->Reload();
  ASSERT_TRUE(Handler->IsLoaded());
  EXPECT_EQ(Handler->GetPens().size(), 4u);
  // The arrays taken earlier still hold the three curves, one tablet and two applications of the
  // first file after the handler has filled its own anew.
  EXPECT_EQ(OldPens.size(), 3u);
  EXPECT_EQ(OldPens[2].ApplicationId, 12);
  EXPECT_EQ(OldTablets.size(), 1u);
  EXPECT_EQ(OldApps.size(), 2u);
}

// ---------------------------------------------------------------- writing

struct TRoundTripCase {
  std::string Name;
  std::string Path;
};

TEST_F(TXMLHandlerTest, RoundTripChangesOnlyTheCurvesAndKeepsEverythingElse) {
  const TRoundTripCase Cases[] = {
      {"one tablet", Fixture("one_tablet.dat")},
      {"UTF-16", Fixture("utf16_bom.dat")},
      {"mixed content", Fixture("mixed_content.dat")},
      {"eraser before tip", Fixture("eraser_only.dat")},
      {"demo Wacom_Tablet.dat", DemoFile("Wacom_Tablet.dat")},
      {"demo Pen_Tablet.dat", DemoFile("Pen_Tablet.dat")},
  };
  for (const TRoundTripCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const std::string Source = Folder.Write("source.dat", TTempFolder::Read(Case.Path));
    const auto Handler = Open(Source);
    ASSERT_TRUE(Handler->IsLoaded());
    APen Edited = Handler->GetPens();
    std::vector<Pen> Expected;
    std::int32_t Step = 1;
    for (Pen& Record : Edited) {
      // A settings element without a lower threshold (it lets go where it
      // touches) keeps going without: the tree stays the file's.
      const bool OwnLower = Record.LowerThreshold != Record.UpperThreshold;
      Record.UpperThreshold = Record.PressureResolution - Step;
      Record.LowerThreshold = OwnLower ? Step - 3 : Record.UpperThreshold;
      Record.P1X = Step;
      Record.P1Y = 2 * Step;
      Record.P2X = Record.PressureResolution / 2 + Step;
      Record.P2Y = Record.PressureResolution / 2 - Step;
      Record.P3X = Record.PressureResolution - 2 * Step;
      Record.P3Y = Record.PressureResolution;
      Expected.push_back(Record);
      ++Step;
    }

    Handler->WriteCurves(Edited);
    const std::string Target = Folder.Path() + "written" + PathDelim + "sub" + PathDelim + "out.dat";
    Handler->SaveToFile(Target);

    const auto Again = Open(Target);
    ASSERT_TRUE(Again->IsLoaded());
    EXPECT_EQ(Items(Again->GetPens()), Expected);
    EXPECT_EQ(Items(Again->GetTablets()), Items(Handler->GetTablets()));
    EXPECT_EQ(Items(Again->GetApps()), Items(Handler->GetApps()));

    // The declaration is the file's own where its bytes take the values, else one of UTF-8.
    const std::string Written = TTempFolder::Read(Target);
    const std::string Bytes = TTempFolder::Read(Case.Path);
    const std::string Declaration =
        Handler->WritesBytesAsRead() ? Bytes.substr(0, Bytes.find("?>")) : "<?xml version=\"1.0\" encoding=\"utf-8\"";
    EXPECT_EQ(Written.rfind(Declaration, 0), 0u) << Written.substr(0, 60);
    const auto Original = ParseForComparison(Case.Path);
    const auto Result = ParseForComparison(Target);
    ExpectSameTree(*Original, *Result, "");
  }
}

// A place in a file: the first From after the first After.
struct TSpot {
  std::string After;
  std::string From;
  std::string To;
};

// The text with each spot's From replaced by its To; each must be there.
std::string ReplacedAt(std::string Text, const std::vector<TSpot>& Spots) {
  for (const TSpot& Spot : Spots) {
    const std::size_t Anchor = Text.find(Spot.After);
    const std::size_t At = Anchor == std::string::npos ? Anchor : Text.find(Spot.From, Anchor);
    EXPECT_NE(At, std::string::npos) << "not in the text: " << Spot.From << " after " << Spot.After;
    if (At != std::string::npos)
      Text.replace(At, Spot.From.size(), Spot.To);
  }
  return Text;
}

// The bytes around the first place where two texts differ, for a failure's message.
std::string WhereTheyDiffer(const std::string& Actual, const std::string& Expected) {
  const std::size_t At = static_cast<std::size_t>(
      std::mismatch(Actual.begin(), Actual.end(), Expected.begin(), Expected.end()).first - Actual.begin());
  const std::size_t From = At < 40 ? 0 : At - 40;
  return "at byte " + std::to_string(At) + ": written \"" + Actual.substr(From, 80) + "\", expected \"" +
         Expected.substr(From, 80) + "\"";
}

// two_pens.dat as the driver writes it, with a byte order mark and CRLF, here
// also indented with tabs and holding empty-element tags.
std::string DriverLikeFile() {
  return Replaced(TTempFolder::Read(Fixture("two_pens.dat")),
                  {{"  ", "\t"},
                   {"<ApplicationSecondaryId type=\"string\"></ApplicationSecondaryId>",
                    "<ApplicationSecondaryId type=\"string\"/>"}});
}

// A write changes the text of the changed values and nothing else: the file's
// other bytes stay as the driver wrote them. Where a changed element holds more
// than one text, or the file is not UTF-8, the document is written whole, and
// still reads back with the new values.
TEST_F(TXMLHandlerTest, AWriteChangesOnlyTheTextOfTheChangedValues) {
  // The first tip of two_pens.dat: upper 68, lower 4, points 160 0 3000 5300 8191 8191.
  const std::string Tip = "<TransducerTipButtonSettings";
  const std::string DriverLike = DriverLikeFile();
  const std::string Utf16 = TTempFolder::Read(Fixture("utf16_bom.dat"));
  struct TCase {
    std::string Name;
    const std::string& Source;
    std::vector<TSpot> AtRead;  // the file as read, from Source
    std::vector<TSpot> AtWrite; // the file on disk when it is written again
    std::function<void(APen&)> Edit;
    std::vector<TSpot> Expected; // the file written, from the one on disk; none: written whole
    // What AtWrite changed in the records, and so reads back in place of the edit's.
    std::function<void(APen&)> ChangedOnDisk = [](APen&) {};
  };
  const TCase Cases[] = {
      {"one number", DriverLike, {}, {}, [](APen& Pens) { Pens[0].UpperThreshold = 70; }, {{Tip, "\">68<", "\">70<"}}},
      {"every value of two curves, numbers longer and shorter",
       DriverLike,
       {},
       {},
       [](APen& Pens) {
         Pens[0].UpperThreshold = 1000;
         Pens[0].LowerThreshold = -2;
         Pens[0].P1Y = 0;
         Pens[0].P2Y = 100;
         Pens[0].P2X = 200;
         Pens[3].UpperThreshold = 1;
       },
       {{Tip, ">4<", ">-2<"},
        {Tip, "160 0 3000 5300 8191 8191", "0 0 100 200 8191 8191"},
        {Tip, "\">68<", "\">1000<"},
        {"4000 4200 8191 8191", ">160<", ">1<"}}},
      {"a lower threshold added: laid out as its next sibling, typed as the upper one is spelt",
       DriverLike,
       {{Tip, "\t\t\t\t\t\t<LowerPressureThreshold type=\"integer\">4</LowerPressureThreshold>\r\n", ""},
        {Tip, "<UpperPressureThreshold type=\"integer\">", "<UpperPressureThreshold  type='integer'>"}},
       {},
       [](APen& Pens) { Pens[0].LowerThreshold = 5; },
       {{Tip, "\t\t\t\t\t\t<PressureCurveControlPoint",
         "\t\t\t\t\t\t<LowerPressureThreshold  type='integer'>5</LowerPressureThreshold>\r\n"
         "\t\t\t\t\t\t<PressureCurveControlPoint"}}},
      {"an upper threshold turned empty-element tag on disk",
       DriverLike,
       {},
       {{Tip, "<UpperPressureThreshold type=\"integer\">68</UpperPressureThreshold>",
         "<UpperPressureThreshold type=\"integer\"/>"}},
       [](APen& Pens) { Pens[0].UpperThreshold = 70; },
       {{Tip, "<UpperPressureThreshold type=\"integer\"/>",
         "<UpperPressureThreshold type=\"integer\">70</UpperPressureThreshold>"}}},
      {"a '>' in an attribute's value",
       DriverLike,
       {{Tip, "<UpperPressureThreshold type=\"integer\">", "<UpperPressureThreshold type=\"a>b\">"}},
       {},
       [](APen& Pens) { Pens[0].UpperThreshold = 70; },
       {{Tip, "a>b\">68<", "a>b\">70<"}}},
      {"a character reference in the text",
       DriverLike,
       {{Tip, "\">68</Upper", "\">&#54;8</Upper"}},
       {},
       [](APen& Pens) { Pens[0].UpperThreshold = 70; },
       {{Tip, "&#54;8", "70"}}},
      {"an unchanged value of a changed curve keeps its spelling",
       DriverLike,
       {{Tip, "\">68</Upper", "\">068</Upper"}},
       {},
       [](APen& Pens) { Pens[0].P2X = 5000; },
       {{Tip, "160 0 3000 5300 8191 8191", "160 0 3000 5000 8191 8191"}}},
      {"an unchanged value the driver has changed since keeps the driver's",
       DriverLike,
       {},
       {{Tip, "\">68</Upper", "\">72</Upper"}},
       [](APen& Pens) { Pens[0].P2X = 5000; },
       {{Tip, "160 0 3000 5300 8191 8191", "160 0 3000 5000 8191 8191"}},
       [](APen& Pens) { Pens[0].UpperThreshold = 72; }},
      {"a comment in the text: written whole",
       DriverLike,
       {{Tip, "\">68</Upper", "\">6<!-- was 60 -->8</Upper"}},
       {},
       [](APen& Pens) { Pens[0].UpperThreshold = 70; },
       {}},
      {"CDATA in the text: written whole",
       DriverLike,
       {{Tip, "160 0 3000 5300 8191 8191", "<![CDATA[160 0 3000 5300 8191 8191]]>"}},
       {},
       [](APen& Pens) { Pens[0].P2X = 5000; },
       {}},
      {"UTF-16: written whole, in UTF-8",
       Utf16,
       {},
       {},
       [](APen& Pens) {
         Pens[0].UpperThreshold = 70;
         Pens[0].P2X = 600;
       },
       {}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const std::string Path = Folder.Write("Wacom_Tablet.dat", ReplacedAt(Case.Source, Case.AtRead));
    const auto Handler = Open(Path);
    ASSERT_TRUE(Handler->IsLoaded());
    const std::string OnDisk = ReplacedAt(TTempFolder::Read(Path), Case.AtWrite);
    Folder.Write("Wacom_Tablet.dat", OnDisk);
    APen Edited = Handler->GetPens();
    Case.Edit(Edited);

    EXPECT_THAT(Handler->WriteCurves(Edited).Unwritten, IsEmpty());
    Handler->Save();

    const std::string Written = TTempFolder::Read(Path);
    const bool Whole = Case.Expected.empty();
    EXPECT_EQ(Handler->WritesBytesAsRead(), !Whole);
    if (Whole) {
      EXPECT_EQ(Written.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0), 0u) << Written.substr(0, 60);
    } else {
      const std::string Expected = ReplacedAt(OnDisk, Case.Expected);
      EXPECT_TRUE(Written == Expected) << WhereTheyDiffer(Written, Expected);
    }
    APen ReadBack = Edited;
    Case.ChangedOnDisk(ReadBack);
    EXPECT_EQ(Items(Open(Path)->GetPens()), ReadBack);
  }
}

TEST_F(TXMLHandlerTest, WrittenValuesArePlainDecimalsReplacingTheWholeContent) {
  const auto Handler = Open(CopyOf("mixed_content.dat"));
  ASSERT_TRUE(Handler->IsLoaded());
  APen Edited = Handler->GetPens();
  Edited[0] = MakePen("Tip & \u00f6", 1023, {0, 0, 512, 384, 1023, 1023}, 1023, -3, 7, 0, 0);
  Handler->WriteCurves(Edited);
  EXPECT_EQ(Handler->GetPens(), Edited);

  const std::vector<pugi::xml_node> Settings = SettingsElements(*Handler->GetDocument());
  ASSERT_EQ(Settings.size(), 1u);
  const std::pair<const char*, const char*> Written[] = {
      {"UpperPressureThreshold", "1023"},
      {"LowerPressureThreshold", "-3"},
      {"PressureCurveControlPoint", "0 0 512 384 1023 1023"},
  };
  for (const auto& [Name, Text] : Written) {
    SCOPED_TRACE(Name);
    const pugi::xml_node Element = Settings[0].child(Name);
    ASSERT_TRUE(Element.first_child());
    EXPECT_EQ(Element.first_child().type(), pugi::node_pcdata);
    EXPECT_STREQ(Element.first_child().value(), Text);
    EXPECT_FALSE(Element.first_child().next_sibling()) << "the comment inside must be gone";
  }
}

// The driver leaves the lower threshold out of some entries (a pen display's tip
// holds only "UpperPressureThreshold"): the tip then lets go where it touches. The
// element is added, beside its sibling and typed like it, only once the lower
// threshold is one of its own.
TEST_F(TXMLHandlerTest, ATipWithoutALowerThresholdLetsGoWhereItTouches) {
  const std::string Path =
      CopyOf("one_tablet.dat", {{"<LowerPressureThreshold type=\"integer\">1</LowerPressureThreshold>", ""}});
  const auto TipSettings = [](const TXMLHandler& Handler) { return SettingsElements(*Handler.GetDocument())[1]; };
  const struct {
    const char* Name;
    std::int32_t Lower;
    const char* Written; // the element's text, or none
  } Cases[] = {
      {"where it touches: left out as the driver had it", 17, nullptr},
      {"one of its own: added", 1, "1"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const auto Handler = Open(Path);
    ASSERT_TRUE(Handler->IsLoaded());
    APen Edited = Handler->GetPens();
    ASSERT_EQ(Edited[0].ButtonName, "Tip");
    EXPECT_EQ(Edited[0].UpperThreshold, 17);
    EXPECT_EQ(Edited[0].LowerThreshold, 17);
    ASSERT_STREQ(TipSettings(*Handler).child("ButtonName").text().get(), "Tip");
    Edited[0].P2X = 500;
    Edited[0].LowerThreshold = Case.Lower;
    EXPECT_THAT(Handler->WriteCurves(Edited).Unwritten, IsEmpty());
    const pugi::xml_node Lower = TipSettings(*Handler).child("LowerPressureThreshold");
    if (!Case.Written) {
      EXPECT_FALSE(Lower);
    } else {
      ASSERT_TRUE(Lower);
      EXPECT_STREQ(Lower.text().get(), Case.Written);
      EXPECT_STREQ(Lower.attribute("type").value(), "integer");
      EXPECT_STREQ(Lower.next_sibling().name(), "PressureCurveControlPoint");
    }
    Handler->Save();
    EXPECT_EQ(Open(Path)->GetPens().at(0), Edited[0]);
  }
}

TEST_F(TXMLHandlerTest, WriteCurvesLeavesTabletsAppsAndLoadedAlone) {
  const auto Handler = Open(CopyOf("one_tablet.dat"));
  const ATabletInfo Tablets = Handler->GetTablets();
  const AAppInfo Apps = Handler->GetApps();
  Handler->WriteCurves(Handler->GetPens());
  EXPECT_TRUE(Handler->IsLoaded());
  EXPECT_EQ(Handler->GetTablets(), Tablets);
  EXPECT_EQ(Handler->GetApps(), Apps);
}

TEST_F(TXMLHandlerTest, FileWithoutTabletArrayAtWriteTimeIsLeftUnchangedSilently) {
  const std::string Path = CopyOf("one_tablet.dat");
  const auto Handler = Open(Path);
  const std::string Replacement = TTempFolder::Read(Fixture("no_tablet_array.dat"));
  Folder.Write("Wacom_Tablet.dat", Replacement);

  Handler->WriteCurves(Handler->GetPens());
  ASSERT_NE(Handler->GetDocument(), nullptr);
  EXPECT_FALSE(Handler->GetDocument()->select_node("//TabletArray"));
  EXPECT_TRUE(Handler->GetDocument()->select_node("//AppID0"));
}

// Curves go by identity, so a settings element added before the others on disk
// shifts nothing, and one removed is named rather than written elsewhere.
TEST_F(TXMLHandlerTest, FileWhoseSettingsChangedOnDiskGetsEachCurveInItsOwnElement) {
  const std::pair<std::string, TReplacements> Cases[] = {
      {"a settings element added before the others",
       {{"<TabletTransducerArray type=\"array\">\n",
         "<TabletTransducerArray type=\"array\">\n<TransducerNew><ApplicationAssociated>7</ApplicationAssociated>"
         "<TransducerTipButtonSettings><ButtonName>Tip</ButtonName><PressureResolution>1023</PressureResolution>"
         "<UpperPressureThreshold>1</UpperPressureThreshold><LowerPressureThreshold>0</LowerPressureThreshold>"
         "<PressureCurveControlPoint>0 0 1 1 2 2</PressureCurveControlPoint></TransducerTipButtonSettings>"
         "</TransducerNew>\n"}}},
      {"a settings element removed", {{"TransducerEraserSettings", "RetiredEraserSettings"}}},
  };
  for (const auto& [Name, Replacements] : Cases) {
    SCOPED_TRACE(Name);
    const std::string Path = CopyOf("one_tablet.dat");
    const auto Handler = Open(Path);
    ASSERT_TRUE(Handler->IsLoaded());
    const bool Added =
        TTempFolder::Read(CopyOf("one_tablet.dat", Replacements)).find("TransducerNew") != std::string::npos;
    APen Edited = Handler->GetPens();
    for (Pen& Record : Edited)
      Record.UpperThreshold = 100 + static_cast<std::int32_t>(&Record - &Edited[0]);

    const TWriteResult Result = Handler->WriteCurves(Edited);
    Handler->SaveToFile(Path);

    const auto Again = Open(Path);
    std::vector<std::string> Uppers;
    for (const pugi::xml_node& Settings : SettingsElements(*Again->GetDocument()))
      Uppers.push_back(Settings.child("UpperPressureThreshold").text().get());
    if (Added) {
      EXPECT_THAT(Result.Unwritten, IsEmpty());
      EXPECT_THAT(Uppers, ElementsAre("1", "101", "100", "102"));
    } else {
      EXPECT_THAT(Result.Unwritten, ElementsAre("Intuos Pro M / All Other Applications / Eraser"));
      EXPECT_THAT(Uppers, ElementsAre("100", "102"));
    }
  }
}

TEST_F(TXMLHandlerTest, UnreadableFileAtWriteTimeLeavesNoDocumentAndNoFile) {
  const std::string Path = CopyOf("one_tablet.dat");
  const auto Handler = Open(Path);
  const std::string Malformed = TTempFolder::Read(Fixture("malformed.dat"));
  Folder.Write("Wacom_Tablet.dat", Malformed);

  const TWriteResult Written = Handler->WriteCurves(Handler->GetPens());
  EXPECT_FALSE(Written.DocumentRead);
  // The reason is the caller's to tell, and names the cause.
  EXPECT_EQ(Written.Failure.rfind("The preference file cannot be read again: The file is not well-formed XML", 0), 0u)
      << Written.Failure;
  EXPECT_EQ(Handler->GetDocument(), nullptr);
  EXPECT_ANY_THROW(Handler->SaveToFile(Path));
  EXPECT_EQ(TTempFolder::Read(Path), Malformed);

  // Nothing is created either: neither the file nor its folder.
  const std::string Elsewhere = Folder.Path() + "new" + PathDelim + "copy.dat";
  EXPECT_ANY_THROW(Handler->SaveToFile(Elsewhere));
  EXPECT_FALSE(DirectoryExists(Folder.Path() + "new"));

  std::filesystem::remove(Path);
  Handler->WriteCurves(Handler->GetPens());
  EXPECT_ANY_THROW(Handler->Save());
  EXPECT_FALSE(FileExists(Path));
}

// Elements that lost what a curve is written into are left as they are and
// their curves named; every other curve is still written.
TEST_F(TXMLHandlerTest, StructureMissingAtWriteTimeNamesTheCurvesItCannotTake) {
  struct TCase {
    std::string Name;
    std::string FixtureName;
    TReplacements Replacements;
    std::vector<std::string> UpperTexts; // of every settings element after the write
    std::vector<std::string> Unwritten;
  };
  const TCase Cases[] = {
      {"tablet without TabletTransducerArray",
       "two_tablets.dat",
       {{"<TabletName type=\"string\">Cintiq 16</TabletName>\n      <TabletTransducerArray type=\"array\">",
         "<TabletName type=\"string\">Cintiq 16</TabletName>\n      <Transducers type=\"array\">"},
        {"</TabletTransducerArray>\n    </ArrayElement>\n  </TabletArray>",
         "</Transducers>\n    </ArrayElement>\n  </TabletArray>"}},
       {"2", "1"},
       {"Cintiq 16 / All Other Applications / Tip", "Cintiq 16 / All Other Applications / Eraser"}},
      {"settings element without its control points",
       "one_tablet.dat",
       {{"<PressureCurveControlPoint type=\"string\">40 0 512 512 2047 2047</PressureCurveControlPoint>", ""}},
       {"2", "1", "40"},
       {"Intuos Pro M / Krita \u2014 \u00d6lfarbe / Tip"}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const auto Handler = Open(CopyOf(Case.FixtureName));
    ASSERT_TRUE(Handler->IsLoaded());
    CopyOf(Case.FixtureName, Case.Replacements);
    APen Edited = Handler->GetPens();
    for (std::size_t Index = 0; Index < Edited.size(); ++Index) {
      Edited[Index].UpperThreshold = static_cast<std::int32_t>(Index) + 1;
      Edited[Index].LowerThreshold = 0;
    }

    const TWriteResult Result = Handler->WriteCurves(Edited);
    EXPECT_EQ(Result.Unwritten, Case.Unwritten);
    ASSERT_NE(Handler->GetDocument(), nullptr);
    std::vector<std::string> Uppers;
    for (const pugi::xml_node& Settings : SettingsElements(*Handler->GetDocument()))
      Uppers.push_back(Settings.child("UpperPressureThreshold").text().get());
    EXPECT_EQ(Uppers, Case.UpperTexts);
  }
}

TEST_F(TXMLHandlerTest, WrittenFileIsUtf8WithoutByteOrderMark) {
  const std::string Path = Folder.Write("utf16.dat", TTempFolder::Read(Fixture("utf16_bom.dat")));
  const auto Handler = Open(Path);
  ASSERT_TRUE(Handler->IsLoaded());
  Handler->Save();
  const std::string Written = TTempFolder::Read(Path);
  EXPECT_EQ(Written.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0), 0u);
  EXPECT_THAT(Written, HasSubstr("Krita \u2014 \u00d6lfarbe"));
}

#ifndef _WIN32
// A write that fails half-way (here: the file size limit is reached) must leave
// the target as it was and no temporary file behind.
TEST_F(TXMLHandlerTest, SaveThatFailsHalfWayLeavesTheTargetIntact) {
  // With 400000 bytes the file passes the limit of 65536 set below, so the write breaks off part
  // of the way.
  const std::string Filler(400000, 'x');
  const std::string Large =
      CopyOf("one_tablet.dat", {{"<TabletArray ", "<Notes>" + Filler + "</Notes><TabletArray "}}, "large.dat");
  const auto Handler = Open(Large);
  ASSERT_TRUE(Handler->IsLoaded());
  const std::string Target = CopyOf("two_tablets.dat", {}, "target.dat");
  const std::string Before = TTempFolder::Read(Target);

  rlimit Old{};
  getrlimit(RLIMIT_FSIZE, &Old);
  rlimit Small = Old;
  // Only the soft limit is lowered; the hard one stays, so the old value can be set again.
  Small.rlim_cur = rlim_t{64} * 1024;
  // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error the handler
  // can turn into an exception.
  const auto OldHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &Small);
  bool Threw = false;
  // Catches instead of asserting at once, because the limit holds for the whole process and has to
  // be lifted before the test goes on.
  try {
    Handler->SaveToFile(Target);
  } catch (const std::exception&) {
    Threw = true;
  }
  setrlimit(RLIMIT_FSIZE, &Old);
  std::signal(SIGXFSZ, OldHandler);

  EXPECT_TRUE(Threw);
  EXPECT_EQ(TTempFolder::Read(Target), Before);
  std::vector<std::string> Names;
  // A left-over temporary file would show up as a third name. The names are sorted afterwards
  // because the iterator gives no fixed order.
  for (const auto& Entry : std::filesystem::directory_iterator(Folder.Path()))
    Names.push_back(Entry.path().filename().string());
  std::sort(Names.begin(), Names.end());
  EXPECT_THAT(Names, ElementsAre("large.dat", "target.dat"));
}
#endif

// ---------------------------------------------------------------- backups

std::vector<std::string> FilesIn(const std::string& Folder) {
  // directory_iterator throws on a folder that does not exist, so a missing folder is checked for
  // and gives an empty list.
  std::vector<std::string> Names;
  if (DirectoryExists(Folder))
    for (const auto& Entry : std::filesystem::directory_iterator(Folder))
      Names.push_back(Entry.path().filename().string());
  return Names;
}

// A backup is the file on disk byte for byte, not the document last read or written.
TEST_F(TXMLHandlerTest, BackupHoldsTheFileAsItIsOnDisk) {
  const auto Handler = Open(CopyOf("two_pens.dat"));
  APen Edited = Handler->GetPens();
  Edited[0].UpperThreshold = 777;
  Handler->WriteCurves(Edited);
  Handler->CreateBackup();
  EXPECT_THAT(FilesIn(BackupFolder()), ElementsAre("Tablet_01-05-2017_09-03-07.bak"));
  EXPECT_EQ(TTempFolder::Read(BackupFolder() + PathDelim + "Tablet_01-05-2017_09-03-07.bak"),
            TTempFolder::Read(Fixture("two_pens.dat")));
}

TEST_F(TXMLHandlerTest, BackupOfAnUnusableFileMakesNothing) {
  // This file parses but holds no curves, so the handler has a document yet is not loaded, and
  // that is what CreateBackup goes by.
  const auto Handler = Open(Fixture("no_settings.dat"));
  Handler->CreateBackup();
  EXPECT_FALSE(DirectoryExists(BackupFolder()));
}

// What is on disk is kept, even where it can no longer be read.
TEST_F(TXMLHandlerTest, BackupOfAFileTurnedUnreadableHoldsItsBytes) {
  const std::string Path = CopyOf("one_tablet.dat");
  const auto Handler = Open(Path);
  CopyOf("malformed.dat");
  Handler->WriteCurves(Handler->GetPens());

  EXPECT_EQ(Handler->CreateBackup(), "");
  EXPECT_EQ(TTempFolder::Read(BackupFolder() + PathDelim + "Tablet_01-05-2017_09-03-07.bak"),
            TTempFolder::Read(Fixture("malformed.dat")));
}

// ---------------------------------------------------------------- LoadFrom

TEST_F(TXMLHandlerTest, LoadFromReadsTheOtherFileButKeepsFileName) {
  const std::string Own = CopyOf("one_tablet.dat");
  const std::string Other = CopyOf("two_tablets.dat", {}, "FirstRunBackup.bak");
  const auto Handler = Open(Own);

  Handler->LoadFrom(Other);
  EXPECT_TRUE(Handler->IsLoaded());
  EXPECT_EQ(Handler->GetFileName(), Own);
  EXPECT_EQ(Items(Handler->GetPens()), Items(Open(Other)->GetPens()));

  // Save goes to the handler's own file, so the content of the other one replaces it, which is how
  // a backup can be restored.
  Handler->Save();
  EXPECT_EQ(Items(Open(Own)->GetPens()), Items(Open(Other)->GetPens()));
}

TEST_F(TXMLHandlerTest, LoadFromWithAMissingFileChangesNothingButLoaded) {
  // Both files are needed: LoadFrom gives up when either the handler's own file or the other one
  // is missing.
  for (const bool OwnMissing : {false, true}) {
    SCOPED_TRACE(OwnMissing ? "own file missing" : "other file missing");
    const std::string Own = CopyOf("one_tablet.dat");
    const std::string Other = OwnMissing ? CopyOf("two_tablets.dat", {}, "other.dat") : Folder.File("absent.bak");
    const auto Handler = Open(Own);
    if (OwnMissing)
      std::filesystem::remove(Own);
    const pugi::xml_document* Document = Handler->GetDocument();
    APen Pens = Handler->GetPens();

    Handler->LoadFrom(Other);
    EXPECT_FALSE(Handler->IsLoaded());
    EXPECT_EQ(Handler->GetDocument(), Document);
    EXPECT_EQ(Handler->GetPens(), Pens);
    EXPECT_EQ(Handler->GetFileName(), Own);
  }
}

TEST_F(TXMLHandlerTest, LoadFromAnUnusableFileIsNotLoaded) {
  const auto Handler = Open(CopyOf("one_tablet.dat"));
  Handler->LoadFrom(CopyOf("malformed.dat", {}, "FirstRunBackup.bak"));
  EXPECT_FALSE(Handler->IsLoaded());
}

} // namespace
