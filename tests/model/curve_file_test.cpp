#include "curve_file.h"

#include "read_only_folder.h"
#include "special_files.h"
#include "temp_folder.h"
#include "utf8_path.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

// Must stay in step with SampleText, which spells out the same values. Values runs P1X, P1Y, P2X,
// P2Y, P3X, P3Y, UPPER, LOWER, so index 2 is 640 for P2X and index 6 is 1000 for UPPER. All eight
// lie within 0..1023, so a test can break one rule at a time.
TCurveFile SampleCurve() {
  TCurveFile Curve;
  Curve.Name = "Krita soft";
  Curve.ApplicationName = "Krita";
  Curve.ButtonName = "Tip";
  Curve.PressureResolution = 1023;
  Curve.Values = {0, 0, 640, 380, 1023, 1023, 1000, 10};
  return Curve;
}

// The text SampleCurve() is written as.
const std::string SampleText = R"({
  "format": "quillmere-curve",
  "version": 1,
  "name": "Krita soft",
  "application": "Krita",
  "button": "Tip",
  "resolution": 1023,
  "curve": {
    "P1X": 0,
    "P1Y": 0,
    "P2X": 640,
    "P2Y": 380,
    "P3X": 1023,
    "P3Y": 1023,
    "UPPER": 1000,
    "LOWER": 10
  }
}
)";

// Replaces the first match only and works on its own copy, so SampleText stays intact. Search
// texts include the JSON quotes for a reason: "curve" with its quotes matches the key, but not the
// tail of "quillmere-curve" earlier in the text. A text that is not found fails the test, so a
// case cannot silently run on the unchanged sample.
std::string Replaced(std::string Text, const std::string& Find, const std::string& Replacement) {
  const std::size_t At = Text.find(Find);
  EXPECT_NE(At, std::string::npos) << Find;
  // EXPECT_NE does not stop the test, and replace() at npos would throw std::out_of_range, so the
  // replacement needs its own check.
  if (At != std::string::npos)
    Text.replace(At, Find.size(), Replacement);
  return Text;
}

// As Windows' Notepad saves a text: "UTF-8 with BOM" and its line ends.
std::string SavedByNotepad(const std::string& Text) {
  std::string Saved = "\xEF\xBB\xBF";
  // Puts a carriage return before every line feed, so the input must have bare line feeds, as
  // SampleText has; an existing CR LF would come out as CR CR LF.
  for (const char Character : Text)
    Saved += Character == '\n' ? std::string("\r\n") : std::string(1, Character);
  return Saved;
}

// The eight curve values are 1 to 8, all different, so a mixed-up field shows in a comparison.
// Button, application and tablet are set as well, so tests can see whether an import leaves them
// alone.
Pen TargetPen(std::int32_t Resolution) {
  return {.ButtonName = "Eraser",
          .PressureResolution = Resolution,
          .P1X = 1,
          .P1Y = 2,
          .P2X = 3,
          .P2Y = 4,
          .P3X = 5,
          .P3Y = 6,
          .UpperThreshold = 7,
          .LowerThreshold = 8,
          .ApplicationId = 3,
          .TabletIndex = 1};
}

// Reads the curve through the member pointers in CurveFields, so the result has that table's
// order, which the import tests expect to match TCurveFile::Values. The array has room for eight,
// so CurveFields may not hold more.
std::array<std::int32_t, 8> ValuesOf(const Pen& Record) {
  std::array<std::int32_t, 8> Values{};
  for (std::size_t I = 0; I < CurveFields.size(); ++I)
    Values[I] = Record.*CurveFields[I];
  return Values;
}

// Compares byte for byte: key order, two-space indent and the line feed at the end all count.
// Readers accept keys in another order, so only this comparison would notice a changed order in
// the output.
TEST(CurveFile, IsWrittenAsIndentedJsonWithTheValuesInTheEditorsOrder) {
  EXPECT_EQ(WriteCurveFileText(SampleCurve()), SampleText);
}

TEST(CurveFile, RoundTripsThroughTextAndFile) {
  TCurveFile Unicode = SampleCurve();
  // The quotation marks have to be escaped in JSON and unescaped again, and the other characters
  // take two or three bytes each in UTF-8.
  Unicode.Name = Utf8(u8"Weiche Spitze \u00e4\u00f6\u00fc \"quoted\" \u2014 \u7b46");
  Unicode.ApplicationName = Utf8(u8"Clip Studio Paint \u00a9");
  // A default curve is valid and round-trips. As a refused read also returns a default curve, Ok
  // is what tells the two apart.
  TCurveFile Empty;
  TCurveFile One = SampleCurve();
  One.PressureResolution = 1;
  One.Values = {0, 0, 1, 0, 1, 1, 1, 0};
  TCurveFile Largest = SampleCurve();
  Largest.PressureResolution = std::numeric_limits<std::int32_t>::max();
  // P3X and P3Y equal the resolution, as the upper limit is inclusive; here that limit is also the
  // largest 32-bit value, so a check that computes resolution + 1 in 32 bits would overflow.
  Largest.Values = {0, 0, 1, 2, Largest.PressureResolution, Largest.PressureResolution, 3, 4};
  const struct {
    const char* Name;
    TCurveFile Curve;
  } Cases[] = {{"sample", SampleCurve()},
               {"UTF-8 texts with quotes", Unicode},
               {"all empty", Empty},
               {"resolution 1", One},
               {"largest resolution", Largest}};
  TTempFolder Temp;
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TCurveFileResult FromText = ReadCurveFileText(WriteCurveFileText(Case.Curve));
    EXPECT_TRUE(FromText.Ok) << FromText.Message;
    EXPECT_EQ(FromText.Message, "");
    EXPECT_EQ(FromText.Curve, Case.Curve);

    // The path is the same in each pass, so from the second case on the write replaces an existing
    // file. The umlaut in the name checks that writer and reader both handle a UTF-8 path.
    const std::string Path = Temp.Path() + Utf8(u8"kurve \u00e4.qmcurve");
    WriteCurveFile(Path, Case.Curve);
    const TCurveFileResult FromFile = ReadCurveFile(Path);
    EXPECT_TRUE(FromFile.Ok) << FromFile.Message;
    EXPECT_EQ(FromFile.Curve, Case.Curve);
  }
}

// Key order, unknown keys at either level, a byte order mark and CR LF line ends make no
// difference to the curve read. An integer -0 counts as 0, while -0.0 is refused in the next test
// because it is written as a fraction.
TEST(CurveFile, AcceptsWhatAPersonEditingTheFileMightLeave) {
  const struct {
    const char* Name;
    std::string Text;
  } Cases[] = {
      {"byte order mark and Windows line ends", SavedByNotepad(SampleText)},
      {"keys in another order and unknown keys",
       R"({"curve": {"LOWER": 10, "UPPER": 1000, "P3Y": 1023, "P3X": 1023, "P2Y": 380, "P2X": 640, "P1Y": 0, "P1X": 0,
           "comment": "mine"}, "resolution": 1023, "button": "Tip", "application": "Krita", "name": "Krita soft",
           "version": 1, "format": "quillmere-curve", "author": "someone"})"},
      {"a negative zero, which is zero", Replaced(SampleText, "\"P1X\": 0", "\"P1X\": -0")},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TCurveFileResult Result = ReadCurveFileText(Case.Text);
    EXPECT_TRUE(Result.Ok) << Result.Message;
    EXPECT_EQ(Result.Curve, SampleCurve());
  }

  // Name, application and button are optional and read as empty texts when absent; the next test
  // shows that version, resolution and curve are not.
  TCurveFile Unnamed = SampleCurve();
  Unnamed.Name.clear();
  Unnamed.ApplicationName.clear();
  Unnamed.ButtonName.clear();
  // Each replacement takes out a whole line with its comma and line feed, so what is left is still
  // valid JSON.
  const std::string Bare = Replaced(
      Replaced(Replaced(SampleText, "  \"name\": \"Krita soft\",\n", ""), "  \"application\": \"Krita\",\n", ""),
      "  \"button\": \"Tip\",\n", "");
  const TCurveFileResult Result = ReadCurveFileText(Bare);
  EXPECT_TRUE(Result.Ok) << Result.Message;
  EXPECT_EQ(Result.Curve, Unnamed);
}

// Messages are compared in full, so rewording one in the reader means changing it here too.
TEST(CurveFile, RefusesABadFileWithAMessageNamingTheProblem) {
  const struct {
    const char* Name;
    // The large numbers sit at type limits. 4294967296 is 2^32 and would become a harmless-looking
    // 0 if cut to 32 bits; 2147483648 and -2147483649 are one step outside a signed 32-bit
    // integer. Twenty nines do not fit 64 bits and are read as the double 1e+20, hence "not a
    // whole number". 1e400 exceeds even a double, and such a number is refused under an unknown
    // key too.
    std::string Text;
    // A value beyond 32 bits gets a message without "outside 0..1023", which is kept for values
    // that fit 32 bits but not the resolution. A long offending value is cut: the name list is
    // quoted as 39 characters and an ellipsis.
    std::string Message;
  } Cases[] = {
      {"empty text", "", "Not a curve file: the text is not JSON (error at line 1, column 1)."},
      {"plain words", "my curve\n", "Not a curve file: the text is not JSON (error at line 1, column 1)."},
      {"cut short", SampleText.substr(0, 120), "Not a curve file: the text is not JSON (error at line 7, column 3)."},
      {"JSON array", "[1, 2, 3]", "Not a curve file: the JSON text is not an object."},
      {"no format", Replaced(SampleText, "\"format\"", "\"kind\""), "Not a curve file: it names no \"format\"."},
      {"format not a text", Replaced(SampleText, "\"quillmere-curve\"", "7"),
       "Not a curve file: it names no \"format\"."},
      {"another format", Replaced(SampleText, "\"quillmere-curve\"", "\"krita-brush\""),
       "Another format: \"krita-brush\", not \"quillmere-curve\"."},
      {"another version", Replaced(SampleText, "\"version\": 1", "\"version\": 2"),
       "Another version: the curve file is version 2, this program reads version 1."},
      {"version as text", Replaced(SampleText, "\"version\": 1", "\"version\": \"1\""),
       "Not a whole number: \"version\" is \"1\"."},
      {"no version", Replaced(SampleText, "\"version\"", "\"edition\""), "Missing value: \"version\"."},
      {"no resolution", Replaced(SampleText, "\"resolution\"", "\"scale\""), "Missing value: \"resolution\"."},
      {"negative resolution", Replaced(SampleText, "\"resolution\": 1023", "\"resolution\": -1"),
       "Negative resolution: -1."},
      {"fractional resolution", Replaced(SampleText, "\"resolution\": 1023", "\"resolution\": 1023.5"),
       "Not a whole number: \"resolution\" is 1023.5."},
      {"resolution past 32 bits", Replaced(SampleText, "\"resolution\": 1023", "\"resolution\": 4294967296"),
       "Value out of range: \"resolution\" is 4294967296."},
      {"no curve", Replaced(SampleText, "\"curve\"", "\"points\""), "Missing value: \"curve\"."},
      {"curve as a list",
       Replaced(Replaced(SampleText, "\"curve\"", "\"old curve\""), "\"resolution\": 1023",
                "\"resolution\": 1023, \"curve\": [0, 0]"),
       "Not a curve: \"curve\" is [0,0]."},
      {"missing value", Replaced(SampleText, "\"P2Y\"", "\"P2y\""), "Missing value: \"P2Y\"."},
      {"value as text", Replaced(SampleText, "\"UPPER\": 1000", "\"UPPER\": \"1000\""),
       "Not a whole number: \"UPPER\" is \"1000\"."},
      {"fractional value", Replaced(SampleText, "\"P2X\": 640", "\"P2X\": 640.5"),
       "Not a whole number: \"P2X\" is 640.5."},
      {"null value", Replaced(SampleText, "\"LOWER\": 10", "\"LOWER\": null"),
       "Not a whole number: \"LOWER\" is null."},
      {"value above the resolution", Replaced(SampleText, "\"P2X\": 640", "\"P2X\": 1024"),
       "Value out of range: \"P2X\" is 1024, outside 0..1023."},
      {"negative value", Replaced(SampleText, "\"LOWER\": 10", "\"LOWER\": -1"),
       "Value out of range: \"LOWER\" is -1, outside 0..1023."},
      {"value past 64 bits", Replaced(SampleText, "\"P1Y\": 0", "\"P1Y\": 99999999999999999999"),
       "Not a whole number: \"P1Y\" is 1e+20."},
      {"value past 32 bits", Replaced(SampleText, "\"P1Y\": 0", "\"P1Y\": -2147483649"),
       "Value out of range: \"P1Y\" is -2147483649."},
      {"value just past 32 bits", Replaced(SampleText, "\"P1Y\": 0", "\"P1Y\": 2147483648"),
       "Value out of range: \"P1Y\" is 2147483648."},
      {"value past a double", Replaced(SampleText, "\"P1X\": 0", "\"P1X\": 1e400"),
       "Value out of range: \"P1X\" is too large."},
      {"negative value past a double", Replaced(SampleText, "\"LOWER\": 10", "\"LOWER\": -1e400"),
       "Value out of range: \"LOWER\" is too large."},
      {"400 digits", Replaced(SampleText, "\"P2X\": 640", "\"P2X\": 1" + std::string(400, '0')),
       "Value out of range: \"P2X\" is too large."},
      {"300 digits, a double still", Replaced(SampleText, "\"P2X\": 640", "\"P2X\": 1" + std::string(300, '0')),
       "Not a whole number: \"P2X\" is 1e+300."},
      {"number past a double in a list", Replaced(SampleText, "\"curve\": {", "\"notes\": [1, 1e999], \"curve\": {"),
       "Value out of range: a number is too large."},
      {"negative zero as a fraction", Replaced(SampleText, "\"LOWER\": 10", "\"LOWER\": -0.0"),
       "Not a whole number: \"LOWER\" is -0.0."},
      {"only a byte order mark", "\xEF\xBB\xBF", "Not a curve file: the text is not JSON (error at line 1, column 4)."},
      {"a text that is not UTF-8", Replaced(SampleText, "Krita soft", "Krita \xFF soft"),
       "Not a curve file: the text is not JSON (error at line 4, column 18)."},
      {"name not a text",
       Replaced(SampleText, "\"Krita soft\"", "[\"Krita\", \"soft\", \"a long list of words to cut\"]"),
       Utf8(u8"Not a text: \"name\" is [\"Krita\",\"soft\",\"a long list of words t\u2026.")},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TCurveFileResult Result = ReadCurveFileText(Case.Text);
    EXPECT_FALSE(Result.Ok);
    EXPECT_EQ(Result.Message, Case.Message);
    // A refusal hands back a default curve, never a partly filled one, even if the bad value comes
    // last, as LOWER does.
    EXPECT_EQ(Result.Curve, TCurveFile{});
  }
}

TEST(CurveFile, ReadingAFileTellsWhyItCouldNotBeRead) {
  TTempFolder Temp;
  const std::string Missing = Temp.File("none.qmcurve");
  const std::string Large = Temp.Write("large.qmcurve", std::string(1024 * 1024 + 1, ' '));
  // Refused by its size: never read into memory, let alone parsed.
  const std::string Huge = Temp.Write("huge.qmcurve", std::string(std::size_t{100} * 1024 * 1024, ' '));
  const std::string Bad = Temp.Write("bad.qmcurve", Replaced(SampleText, "\"version\": 1", "\"version\": 3"));
  struct TCase {
    std::string Name;
    std::string Path;
    std::string Message;
  };
  std::vector<TCase> Cases = {
      {"missing file", Missing, "Cannot read the curve file \"" + Missing + "\": there is no such file."},
      {"too large", Large, "Not a curve file: \"" + Large + "\" is larger than 1 MiB."},
      {"100 MB of blanks", Huge, "Not a curve file: \"" + Huge + "\" is larger than 1 MiB."},
      {"bad content", Bad, "Another version: the curve file is version 3, this program reads version 1."},
  };
  // Never opened: a FIFO would wait for a writer for ever.
  for (const TSpecialFile& Special : MakeSpecialFiles(Temp.Path()))
    Cases.push_back(
        {Special.Name, Special.Path, "Cannot read the curve file \"" + Special.Path + "\": it is not a file."});
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TFifoWatchdog Watchdog(Case.Path);
    const TCurveFileResult Result = ReadCurveFile(Case.Path);
    EXPECT_FALSE(Watchdog.Hung());
    EXPECT_FALSE(Result.Ok);
    EXPECT_EQ(Result.Message, Case.Message);
  }
}

TEST(CurveFile, ACurveTheReaderWouldRefuseIsNeverWritten) {
  TCurveFile Negative = SampleCurve();
  Negative.PressureResolution = -5;
  TCurveFile Outside = SampleCurve();
  // Index 6 is UPPER, and 1024 is one above the sample's resolution.
  Outside.Values[6] = 1024;
  const struct {
    const char* Name;
    TCurveFile Curve;
    const char* Message;
  } Cases[] = {{"negative resolution", Negative, "Negative resolution: -5."},
               {"value outside the resolution", Outside, "Value out of range: \"UPPER\" is 1024, outside 0..1023."}};
  TTempFolder Temp;
  const std::string Path = Temp.Write("kept.qmcurve", "old bytes");
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // CurveFileProblem returns the same text that WriteCurveFile throws, so a caller can ask
    // beforehand and show the same message.
    EXPECT_EQ(CurveFileProblem(Case.Curve), Case.Message);
    try {
      WriteCurveFile(Path, Case.Curve);
      // Reached only if WriteCurveFile did not throw.
      ADD_FAILURE() << "written";
    } catch (const std::runtime_error& Error) {
      EXPECT_STREQ(Error.what(), Case.Message);
    }
    // The check has to come before the target is opened or replaced; otherwise a refused curve
    // would cost the user the old file.
    EXPECT_EQ(TTempFolder::Read(Path), "old bytes");
  }
}

TEST(CurveFile, AFailedWriteKeepsTheOldFile) {
  TTempFolder Temp;
  std::filesystem::create_directories(Temp.File("ro"));
  // The old file has to be in place before the folder is made read-only on the next line, or this
  // setup write would fail itself.
  const std::string Path = Temp.Write("ro/kept.qmcurve", "old bytes");
  TReadOnlyFolder ReadOnly(Temp.File("ro"));
  // Some processes can write despite the folder's protection; the write would then succeed and the
  // expectations below would not apply.
  if (!ReadOnly.Effective())
    GTEST_SKIP() << "this process can write into any folder here";
  EXPECT_THROW(WriteCurveFile(Path, SampleCurve()), std::system_error);
  EXPECT_EQ(TTempFolder::Read(Path), "old bytes");
}

// The record has only an application id, so the application's name is passed in, followed by the
// name of the curve. Id and tablet index do not go into the file.
TEST(CurveFile, IsMadeFromARecordAndItsApplication) {
  Pen Record = TargetPen(2047);
  Record.ButtonName = "Tip";
  Record.P2X = 1200;
  TCurveFile Expected;
  Expected.Name = "Mine";
  Expected.ApplicationName = "Krita";
  Expected.ButtonName = "Tip";
  Expected.PressureResolution = 2047;
  Expected.Values = {1, 2, 1200, 4, 5, 6, 7, 8};
  EXPECT_EQ(CurveFileFromPen(Record, "Krita", "Mine"), Expected);
}

// Each value becomes value * To / From, rounded to the nearest integer with halves away from zero
// and kept within 0..To. From 1023 to 8191, 511 gives 4091.50 (just below the half) and so 4091,
// while 512 gives 4099.50 (just above) and so 4100. From 4 to 2, 1 gives exactly 0.5 and becomes
// 1. With the largest resolution, 1073741824 * 8191 is about 8.8e12, so the product needs more
// than 32 bits.
TEST(CurveImport, ScalesTheValuesToTheTargetsResolution) {
  const struct {
    const char* Name;
    std::int32_t From;
    std::array<std::int32_t, 8> Values;
    std::int32_t To;
    std::array<std::int32_t, 8> Expected;
    // Tells whether the resolutions differ, not whether values changed: at equal resolutions -5
    // and 2000 are clamped to 0 and 1023, yet Scaled stays false and the message empty.
    bool Scaled;
  } Cases[] = {
      {"same resolution",
       1023,
       {0, 0, 640, 380, 1023, 1023, 1000, 10},
       1023,
       {0, 0, 640, 380, 1023, 1023, 1000, 10},
       false},
      {"up", 1023, {0, 1, 511, 512, 1022, 1023, 1000, 10}, 8191, {0, 8, 4091, 4100, 8183, 8191, 8007, 80}, true},
      {"down", 8191, {0, 4, 4095, 4096, 8114, 8191, 5, 101}, 1023, {0, 0, 511, 512, 1013, 1023, 1, 13}, true},
      {"down to 1", 1023, {0, 1, 511, 512, 1022, 1023, 600, 10}, 1, {0, 0, 0, 1, 1, 1, 1, 0}, true},
      {"up from 1", 1, {0, 0, 1, 0, 1, 1, 1, 0}, 8191, {0, 0, 8191, 0, 8191, 8191, 8191, 0}, true},
      {"halves away from zero", 4, {0, 1, 2, 3, 4, 1, 3, 0}, 2, {0, 1, 1, 2, 2, 1, 2, 0}, true},
      {"largest resolutions",
       std::numeric_limits<std::int32_t>::max(),
       {0, 1, 1073741824, 2147483646, 2147483647, 0, 0, 0},
       8191,
       {0, 0, 4096, 8191, 8191, 0, 0, 0},
       true},
      {"to 0", 1023, {0, 0, 640, 380, 1023, 1023, 1000, 10}, 0, {0, 0, 0, 0, 0, 0, 0, 0}, true},
      {"clamped at the same resolution",
       1023,
       {-5, 0, 2000, 380, 1023, 1023, 1000, 10},
       1023,
       {0, 0, 1023, 380, 1023, 1023, 1000, 10},
       false},
      {"clamped after scaling",
       1023,
       {-5, 0, 1100, 380, 1023, 1023, 1000, 10},
       2047,
       {0, 0, 2047, 760, 2047, 2047, 2001, 20},
       true},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TCurveFile Curve = SampleCurve();
    Curve.PressureResolution = Case.From;
    Curve.Values = Case.Values;
    Pen Target = TargetPen(Case.To);
    const TCurveImport Result = ImportCurve(Curve, Target);
    EXPECT_TRUE(Result.Ok);
    EXPECT_EQ(Result.Scaled, Case.Scaled);
    EXPECT_EQ(Result.Message, Case.Scaled ? "Scaled from a pressure resolution of " + std::to_string(Case.From) +
                                                " to " + std::to_string(Case.To) + "."
                                          : "");
    EXPECT_EQ(ValuesOf(Target), Case.Expected);
    // Starts from an untouched record and takes over just the eight curve fields, so the
    // comparison fails if the import changed anything else, such as the target's resolution or its
    // button name, which differs from the curve's.
    Pen Others = TargetPen(Case.To);
    for (const auto Field : CurveFields)
      Others.*Field = Target.*Field;
    EXPECT_EQ(Target, Others) << "only the eight values change";
  }
}

// A source resolution of 0 would mean dividing by zero, so it is refused, whereas a target
// resolution of 0 is accepted above and makes every value 0.
TEST(CurveImport, ChangesNothingWhenItCannotScale) {
  const struct {
    const char* Name;
    std::int32_t From;
    std::int32_t To;
    const char* Message;
  } Cases[] = {
      {"negative file resolution", -1, 1023, "Negative resolution: -1."},
      {"negative target resolution", 1023, -1, "The target curve has a negative resolution: -1."},
      {"from 0", 0, 1023, "The curve was made for a resolution of 0: there is nothing to scale to 1023."},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TCurveFile Curve = SampleCurve();
    Curve.PressureResolution = Case.From;
    // Zeros fit even a resolution of 0, so the refusal there comes from the resolution and not
    // from a value out of range.
    Curve.Values.fill(0);
    Pen Target = TargetPen(Case.To);
    const TCurveImport Result = ImportCurve(Curve, Target);
    EXPECT_FALSE(Result.Ok);
    EXPECT_FALSE(Result.Scaled);
    EXPECT_EQ(Result.Message, Case.Message);
    EXPECT_EQ(Target, TargetPen(Case.To));
  }
}

} // namespace
