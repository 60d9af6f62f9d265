// Why a preference file cannot be read, as the handler tells it.
#include "data_class_xml.h"

#include "temp_folder.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <cstring>

using ::testing::HasSubstr;

namespace {

std::string Fixture(const std::string& Name) {
  return TTempFolder::Read(std::string(QUILLMERE_FIXTURES) + "/" + Name);
}

// Changes the first occurrence only. If From is absent, the test is marked as failed and the text
// comes back unchanged, so a fixture that has drifted cannot quietly turn a case into a test of
// the unaltered file.
std::string Replaced(std::string Text, const std::string& From, const std::string& To) {
  const std::size_t At = Text.find(From);
  EXPECT_NE(At, std::string::npos) << From;
  return At == std::string::npos ? Text : Text.replace(At, From.size(), To);
}

// Nested(2) gives "<d><d></d></d>": well-formed, so depth is the only thing wrong with it.
std::string Nested(int Depth) {
  std::string Text;
  for (int Level = 0; Level < Depth; ++Level)
    Text += "<d>";
  for (int Level = 0; Level < Depth; ++Level)
    Text += "</d>";
  return Text;
}

} // namespace

TEST(ReadResult, EveryUnreadableFileSaysWhy) {
  struct TCase {
    const char* Name;
    // An empty string is not the same as nothing: it writes a file of zero bytes, which is
    // NotWellFormed, while nothing gives CannotOpen.
    std::optional<std::string> Content; // nothing: no file at all
    TReadStatus Status;
    // A fragment that must occur in the handler's reason. Some stop early, as at "column ", to
    // leave the parser's own details open.
    std::string Reason;
  };
  const std::string OneTablet = Fixture("one_tablet.dat");
  // The damaged tablet files start from a fixture that loads, so the replaced text is the sole
  // cause of the failure. Renaming just the start tag "<AppID12 " breaks the XML itself; renaming
  // the end tag as well keeps it well-formed, and reading gets as far as the missing number. In
  // "8l" the second character is the letter l, not the digit one.
  const TCase Cases[] = {
      {"no file", std::nullopt, TReadStatus::CannotOpen, std::strerror(ENOENT)},
      {"an empty file", "", TReadStatus::NotWellFormed, "The file is empty."},
      {"an end tag that does not match, on line 3",
       "<root>\n<TabletArray>\n  <Tablet0></Tablet1>\n</TabletArray></root>", TReadStatus::NotWellFormed,
       "The file is not well-formed XML: Start-end tags mismatch at line 3, column "},
      {"garbage", "\x01\x02 not xml", TReadStatus::NotWellFormed, "The file is not well-formed XML: "},
      {"nested too deeply", "<root>" + Nested(1200) + "</root>", TReadStatus::TooDeep, "nests deeper than 1000 levels"},
      {"a tablet without its name", Replaced(OneTablet, "<TabletName type=\"string\">Intuos Pro M</TabletName>", ""),
       TReadStatus::MissingElement, "The element \"TabletName\" is missing in \"ArrayElement\"."},
      {"settings without control points",
       Replaced(OneTablet,
                "<PressureCurveControlPoint type=\"string\">40 0 512 512 2047 2047</PressureCurveControlPoint>", ""),
       TReadStatus::MissingElement,
       "The element \"PressureCurveControlPoint\" is missing in \"TransducerTipButtonSettings\"."},
      {"a threshold that is not a number",
       Replaced(OneTablet, "<UpperPressureThreshold type=\"integer\">81<",
                "<UpperPressureThreshold type=\"integer\">8l<"),
       TReadStatus::BadNumber, "The element \"UpperPressureThreshold\" holds \"8l\", which is not a 32-bit integer."},
      {"control points with a double blank", Replaced(OneTablet, "40 0 239 23", "40 0  239 23"), TReadStatus::BadNumber,
       "The element \"PressureCurveControlPoint\" holds \"40 0  239 23 1407 2047\", which is not six integers "
       "separated by single blanks."},
      {"an application entry without a number", Replaced(OneTablet, "<AppID12 ", "<AppIDx "),
       TReadStatus::NotWellFormed, "Start-end tags mismatch"},
      {"an application entry whose name holds no number",
       Replaced(Replaced(OneTablet, "<AppID12 ", "<AppIDx "), "</AppID12>", "</AppIDx>"), TReadStatus::BadNumber,
       "The application entry \"AppIDx\" does not end in an application number after five characters."},
      {"no curves", Fixture("no_settings.dat"), TReadStatus::NoCurves, "The file holds no pressure curve."},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TTempFolder Folder;
    const std::string Path = Case.Content ? Folder.Write("Wacom_Tablet.dat", *Case.Content) : Folder.File("absent.dat");
    // The constructor already reads the file, so the result can be asked for at once.
    const TXMLHandler Handler(Path);
    EXPECT_FALSE(Handler.IsLoaded());
    EXPECT_EQ(Handler.GetReadResult().Status, Case.Status);
    EXPECT_THAT(Handler.GetReadResult().Reason, HasSubstr(Case.Reason));
  }
}

TEST(ReadResult, AUsableFileHasNoReasonAndARereadForgetsTheOldOne) {
  TTempFolder Folder;
  // Well-formed but without curves, which leaves an old status and reason for the reread to clear.
  const std::string Path = Folder.Write("Wacom_Tablet.dat", "<root/>");
  TXMLHandler Handler(Path);
  ASSERT_EQ(Handler.GetReadResult().Status, TReadStatus::NoCurves);

  // The same path is filled with good content, because Reload takes no path of its own.
  Folder.Write("Wacom_Tablet.dat", Fixture("one_tablet.dat"));
  Handler.Reload();

  EXPECT_TRUE(Handler.GetReadResult().Ok());
  EXPECT_EQ(Handler.GetReadResult().Reason, "");
  EXPECT_TRUE(Handler.IsLoaded());
}

TEST(ReadResult, LoadFromAMissingFileNamesIt) {
  TTempFolder Folder;
  const std::string Path = Folder.Write("Wacom_Tablet.dat", Fixture("one_tablet.dat"));
  TXMLHandler Handler(Path);
  // The handler holds a good file at this point. A failed LoadFrom must not let that earlier
  // success still count as loaded.
  Handler.LoadFrom(Folder.File("Backup/FirstRunBackup.bak"));
  EXPECT_FALSE(Handler.IsLoaded());
  EXPECT_EQ(Handler.GetReadResult().Status, TReadStatus::CannotOpen);
  // Only the end of the path is compared, as the folder before it is a temporary one.
  EXPECT_THAT(Handler.GetReadResult().Reason, HasSubstr("FirstRunBackup.bak does not exist"));
}
