// What the command line refuses: bad arguments (exit code 2, one line saying
// why and a usage hint) and bad files (exit code 1 and the reason); either way
// the preference file keeps its bytes and no backup of it is made.
#include "cli_preferences.h"
#include "cli_process.h"
#include "read_only_folder.h"
#include "small_disk.h"
#include "special_files.h"
#include "xml_document.h"

#include <filesystem>

#include <vector>

namespace {

// Runs commands that have to fail and checks the exit code, the message and that the file is left
// alone. ExpectRefused holds the checks shared by commands run on the fixture's File, and callers
// pass their arguments through With first. Tests that use another file, or whose message is only
// partly fixed, call Run directly and check what applies to them.
class TCliRefusalTest : public TCliFileTest {
protected:
  // Runs the command and checks what every refusal shares.
  void ExpectRefused(const QStringList& Arguments, int ExitCode, const std::string& Message) {
    const TCliResult Result = Run(Arguments);
    EXPECT_EQ(Result.ExitCode, ExitCode) << Result;
    EXPECT_EQ(Result.Out, "");
    // The complete error text is built, so an extra line fails too. Exit code 2 adds the usage
    // line and exit code 1 ends after the message.
    const std::string Expected = "quillmere-cli: " + Message + "\n" +
                                 (ExitCode == 2 ? "Usage: quillmere-cli COMMAND [ARGUMENTS...] [OPTIONS]; "
                                                  "'quillmere-cli --help' tells more.\n"
                                                : "");
    EXPECT_EQ(Result.Err, Expected);
    // Some refused commands carry --save, and for those this comparison and the next show that the
    // refusal came before any write or backup.
    EXPECT_EQ(TTempFolder::Read(File), Original);
    EXPECT_EQ(TimestampedBackups(), std::vector<std::string>{});
  }
};

TEST_F(TCliRefusalTest, BadArgumentsSayWhyWithAUsageHint) {
  // These are eight acceptable values, so a case built on them is refused only for what it adds: a
  // ninth value, or --save together with --apply.
  const QStringList Eight = {"1", "2", "3", "4", "5", "6", "7", "8"};
  struct TCase {
    QStringList Arguments;
    std::string Message;
  };
  // Several cases sit right at a limit. The file has eight curves, so 8 is the first index too
  // many. 2147483648 is one more than a signed 32-bit integer holds. A bad number is reported
  // under the name of its place: 4.5 is the fourth value, hence P2Y, and the eighth is LOWER.
  // "Krita" alone means four curves, a tip and an eraser on each of two tablets, and show takes
  // only one.
  const std::vector<TCase> Cases = {
      {{}, "no command given"},
      {{"frobnicate"}, "unknown command 'frobnicate'"},
      {{"list", "--bogus"}, "Unknown option 'bogus'."},
      {{"show"}, "show needs a curve: its INDEX, TABLET/APPLICATION/BUTTON or --tablet/--app/--pen/--button"},
      {{"show", "8"}, "there is no curve 8: the file has 8 (0 to 7)"},
      {{"show", "-1"}, "'-1' is no curve: an INDEX counts from 0"},
      {{"show", "Intuos Pro M/Krita"},
       "'Intuos Pro M/Krita' is no curve: give its INDEX, TABLET/APPLICATION/BUTTON or "
       "TABLET/APPLICATION/PEN/BUTTON"},
      {{"show", "--app", "Krita"}, "application Krita means 4 curves; name one (list shows their INDEX)"},
      {{"show", "--tablet", "Bamboo"}, "no curve is tablet Bamboo (list shows them all)"},
      {{"show", "2", "3"}, "too many arguments for show: '3'"},
      {{"show", "2", "--plot", "curve.gif"}, "--plot draws into a .png or .svg file, not 'curve.gif'"},
      {{"set", "2", "1", "2", "3"}, "set needs eight values: P1X P1Y P2X P2Y P3X P3Y UPPER LOWER"},
      {QStringList{"set", "2"} + Eight + QStringList{"9"},
       "set needs eight values: P1X P1Y P2X P2Y P3X P3Y UPPER LOWER"},
      {{"set", "2", "1", "2", "3", "4.5", "5", "6", "7", "8"}, "'4.5' is no whole number (P2Y)"},
      {{"set", "2", "1", "2", "3", "4", "5", "6", "7", "2147483648"}, "'2147483648' is no whole number (LOWER)"},
      {QStringList{"set", "2"} + Eight + QStringList{"--save", "--apply"}, "--save and --apply do not go together"},
      {{"list", "--save"}, "--save goes with set, copy, import and preset, not with list"},
      {{"show", "2", "--response", "-3"}, "--response takes a force of 0 or more in the curve's units, not '-3'"},
      {{"show", "2", "--response", "half"}, "--response takes a force of 0 or more in the curve's units, not 'half'"},
      {{"list", "--response", "3"}, "--response goes with show, not with list"},
      {{"preset", "2"}, "preset needs the preset's name: Softest, Softer, Soft, Linear, Firm, Firmer or Firmest"},
      {{"preset", "2", "Hard"}, "'Hard' is no preset: Softest, Softer, Soft, Linear, Firm, Firmer or Firmest"},
      {{"show", "2", "--to", "3"}, "--to goes with copy, not with show"},
      {{"copy", "0"}, "copy needs either --to SELECTOR (once or more) or --to-all"},
      {{"copy", "0", "--to", "1", "--to-all"}, "copy needs either --to SELECTOR (once or more) or --to-all"},
      {{"list", "--config", "bamboo"}, "--config takes intuos, pen or tabletpc, not 'bamboo'"},
      {{"export", "2"}, "export needs the curve file to write"},
      {{"import", "soft.qmcurve"}, "import needs the curves to import onto"},
      {{"list", "--tablet", "0", "--tablet", "1"}, "--tablet is given twice"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Arguments.join(' ').toStdString());
    ExpectRefused(With(Case.Arguments), 2, Case.Message);
  }
}

TEST_F(TCliRefusalTest, BadPreferenceFilesSayWhy) {
  struct TCase {
    std::string Path;
    std::string Message;
  };
  const std::string Fixtures = QUILLMERE_FIXTURES;
  std::vector<TCase> Cases = {
      {Folder.File("missing.xml"), "Wacom preference file not found... (" + Folder.File("missing.xml") + ")"},
      {Fixtures + "/no_tablet_array.dat",
       "no_tablet_array.dat preference file does not contain necessary values. Try to run Wacom Tablet Properties "
       "first. (The file holds no pressure curve.)"},
  };
  // Refused unread: a FIFO would hang the command, and the helper's time-out fail the case.
  for (const TSpecialFile& Special : MakeSpecialFiles(Folder.File("special/")))
    Cases.push_back({Special.Path, Special.Path + " is not a file."});
  const std::string Large = Folder.Write("large.xml", TwoTabletPreferences());
  std::filesystem::resize_file(PathOf(Large), MaxPreferenceFileBytes + 1);
  Cases.push_back({Large, "The file " + Large + " is larger than 64 MiB, more than a preference file holds."});
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Path);
    const TCliResult Result = Run({"list", "--file", QString::fromStdString(Case.Path)});
    EXPECT_EQ(Result.ExitCode, 1) << Result;
    EXPECT_EQ(Result.Out, "");
    EXPECT_EQ(Result.Err, "quillmere-cli: " + Case.Message + "\n");
  }
  const std::string Malformed = Folder.Write("malformed.dat", TTempFolder::Read(Fixtures + "/malformed.dat"));
  const TCliResult Result =
      Run({"set", "0", "1", "2", "3", "4", "5", "6", "7", "8", "--save", "--file", QString::fromStdString(Malformed)});
  EXPECT_EQ(Result.ExitCode, 1) << Result;
  EXPECT_EQ(Result.Err.rfind("quillmere-cli: malformed.dat preference file does not contain necessary values.", 0), 0u)
      << Result;
  EXPECT_EQ(TTempFolder::Read(Malformed), TTempFolder::Read(Fixtures + "/malformed.dat"));
}

TEST_F(TCliRefusalTest, ACurveFileItCannotUseChangesNothing) {
  // The points stay the same and reach up to 10; only format, version and resolution vary, so each
  // case built with it is wrong in one respect.
  const auto Curve = [](const std::string& Format, int Version, int Resolution) {
    return "{\"format\": \"" + Format + "\", \"version\": " + std::to_string(Version) +
           ", \"resolution\": " + std::to_string(Resolution) +
           ", \"curve\": {\"P1X\": 0, \"P1Y\": 0, \"P2X\": 5, \"P2Y\": 5, \"P3X\": 10, \"P3Y\": 10, "
           "\"UPPER\": 10, \"LOWER\": 0}}";
  };
  struct TCase {
    std::string Text;
    std::string Reason;
  };
  // With resolution 10 the points just fit, which leaves the format or the version as the reason.
  // With 9 the allowed range is 0..9; P3X, P3Y and UPPER are all 10, and the message names P3X.
  const std::vector<TCase> Cases = {
      {"P1X=0", "Not a curve file: the text is not JSON (error at line 1, column 1)."},
      {Curve("other-curve", 1, 10), "Another format: \"other-curve\", not \"quillmere-curve\"."},
      {Curve("quillmere-curve", 2, 10), "Another version: the curve file is version 2, this program reads version 1."},
      {Curve("quillmere-curve", 1, 9), "Value out of range: \"P3X\" is 10, outside 0..9."},
  };
  const std::string CurveFile = Folder.File("bad.qmcurve");
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Text);
    Folder.Write("bad.qmcurve", Case.Text);
    // --save is given so that an unchanged file proves the refusal and is not merely the result of
    // a dry run. The exit code is 1 because the arguments are good and the curve file is not.
    ExpectRefused(With({"import", QString::fromStdString(CurveFile), "2", "--save"}), 1,
                  "The curve file " + CurveFile + " cannot be used: " + Case.Reason);
  }
}

// Set takes no values into a curve without a positive resolution, in the
// words preset has for it, not even in a dry run; the other curves of the
// selection are not written either.
TEST_F(TCliRefusalTest, ACurveWithoutAPositiveResolutionTakesNoEdit) {
  const TApplicationEntry Sound{0, TCurveEntry{"Tip", 8191, 8191, 0, "0 0 4095 4095 8191 8191"}, std::nullopt};
  const TApplicationEntry Broken{0, TCurveEntry{"Tip", -5, 0, 0, "0 0 1 1 2 2"},
                                 TCurveEntry{"Eraser", 0, 0, 0, "0 0 0 0 0 0"}};
  File = Folder.Write("prefs/prefs.xml", PreferenceXml({{0, "All Other Applications"}},
                                                       {{"Intuos Pro M", {Sound}}, {"Broken", {Broken}}}));
  Original = TTempFolder::Read(File);
  const QStringList Eight = {"1", "2", "3", "4", "5", "6", "7", "8"};
  struct TCase {
    QStringList Arguments;
    std::string Curve;
  };
  const std::vector<TCase> Cases = {
      {QStringList{"set", "1"} + Eight, "[1] Broken / All Other Applications / Tip"},
      {QStringList{"set", "2"} + Eight, "[2] Broken / All Other Applications / Eraser"},
      {QStringList{"set", "--app", "All Other Applications", "--button", "Tip"} + Eight,
       "[1] Broken / All Other Applications / Tip"},
      {{"preset", "1", "Soft"}, "[1] Broken / All Other Applications / Tip"},
  };
  for (const TCase& Case : Cases) {
    for (const QStringList& Mode : {QStringList{}, QStringList{"--save"}}) {
      SCOPED_TRACE((Case.Arguments + Mode).join(' ').toStdString());
      ExpectRefused(With(Case.Arguments + Mode), 1, Case.Curve + ": this curve has no valid pressure resolution");
    }
  }
}

// A preference file marked read-only stays so for --save and --apply, though
// the changes were listed; the services are not stopped for it either.
TEST_F(TCliRefusalTest, AReadOnlyFileIsRefusedWithNothingWritten) {
  const std::string Driver = WriteDriverFile("Wacom_Tablet.dat", Original);
  const QStringList Set = {"set", "0", "1", "2", "3", "4", "5", "6", "7", "8"};
  struct TCase {
    const char* Name;
    std::string Path;
    QStringList Arguments;
  };
  const std::vector<TCase> Cases = {
      {"--save", File, With(Set + QStringList{"--save"})},
      {"--apply", Driver, Set + QStringList{"--apply"}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    std::filesystem::permissions(PathOf(Case.Path), std::filesystem::perms::owner_read,
                                 std::filesystem::perm_options::replace);
    const TCliResult Result = Run(Case.Arguments);
    std::filesystem::permissions(PathOf(Case.Path), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(Result.ExitCode, 1) << Result;
    EXPECT_EQ(Result.Err, "quillmere-cli: The preference file is read-only.\n");
    EXPECT_EQ(TTempFolder::Read(Case.Path), Original);
    EXPECT_EQ(TimestampedBackups(), std::vector<std::string>{});
  }
}

TEST_F(TCliRefusalTest, ACurveFileThatIsNoFileIsNotOpened) {
  for (const TSpecialFile& Special : MakeSpecialFiles(Folder.File("special/"))) {
    SCOPED_TRACE(Special.Name);
    ExpectRefused(With({"import", QString::fromStdString(Special.Path), "2", "--save"}), 1,
                  "The curve file " + Special.Path + " cannot be used: Cannot read the curve file \"" + Special.Path +
                      "\": it is not a file.");
  }
}

// A real full disk under the preference file and under an exported curve file.
TEST_F(TCliRefusalTest, AFullDiskSaysSo) {
  const TSmallDisk Disk(Folder.File("full"));
  if (!Disk.Mounted())
    GTEST_SKIP() << Disk.Reason();
  // Longer than the C library's buffer, so that writes fail midway, not only at the flush.
  const std::string Bytes = TwoTabletPreferences() + "<!--" + std::string(std::size_t{16} * 1024, 'x') + "-->";
  const std::string OnDisk = Folder.Write("full/prefs.xml", Bytes);
  Disk.FillUp();
  const std::string Exported = Folder.File("full/soft.qmcurve");
  struct TCase {
    QStringList Arguments;
    std::string Err;
  };
  const std::vector<TCase> Cases = {
      {{"set", "2", "1", "2", "3", "4", "5", "6", "7", "8", "--save", "--file", QString::fromStdString(OnDisk)},
       "quillmere-cli: Save file error... (Cannot write " + OnDisk + ": The disk is full)\n"},
      {With({"export", "2", QString::fromStdString(Exported)}),
       "quillmere-cli: Cannot write " + Exported + ": The disk is full\n"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Arguments.join(' ').toStdString());
    const TCliResult Result = Run(Case.Arguments);
    EXPECT_EQ(Result.ExitCode, 1) << Result;
    EXPECT_EQ(Result.Err, Case.Err);
  }
  EXPECT_EQ(TTempFolder::Read(OnDisk), Bytes);
  EXPECT_FALSE(std::filesystem::exists(PathOf(Exported)));
  Disk.Free();
}

TEST_F(TCliRefusalTest, AFileThatCannotBeWrittenKeepsItsBytes) {
  TReadOnlyFolder Protect(Folder.File("prefs"));
  // Where the protection does not take hold, the save could succeed and the test would say
  // nothing, so it is skipped.
  if (!Protect.Effective())
    GTEST_SKIP() << "this file system lets the folder be written";
  const TCliResult Result = Run(With({"set", "2", "1", "2", "3", "4", "5", "6", "7", "8", "--save"}));
  EXPECT_EQ(Result.ExitCode, 1) << Result;
  // Only the program's prefix is checked, not the reason that follows it.
  EXPECT_NE(Result.Err.find("quillmere-cli: "), std::string::npos) << Result;
  EXPECT_EQ(TTempFolder::Read(File), Original);
}

} // namespace
