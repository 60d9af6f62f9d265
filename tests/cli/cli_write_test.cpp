// The command line's changing commands as a process: set, copy, import and
// export; the dry run against --save; the JSON of the changes; bad arguments
// and bad files, which leave the preference file as it was.
#include "cli_preferences.h"
#include "cli_process.h"
#include "curve_file.h"
#include "file_system.h"
#include "read_only_folder.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <chrono>
#include <filesystem>
#include <map>
#include <vector>

namespace {

// Every element text that differs between two documents of the same shape,
// by the path of element names and positions; a difference of shape is one entry too.
void CollectDifferences(const pugi::xml_node& A, const pugi::xml_node& B, const std::string& Path,
                        std::map<std::string, std::pair<std::string, std::string>>& Differences) {
  if (std::string(A.name()) != B.name()) {
    Differences[Path] = {A.name(), B.name()};
    return;
  }
  if (std::string(A.child_value()) != B.child_value())
    Differences[Path] = {A.child_value(), B.child_value()};
  pugi::xml_node ChildA = A.first_child(), ChildB = B.first_child();
  for (int Position = 0; ChildA || ChildB; ++Position) {
    while (ChildA && ChildA.type() != pugi::node_element)
      ChildA = ChildA.next_sibling();
    while (ChildB && ChildB.type() != pugi::node_element)
      ChildB = ChildB.next_sibling();
    if (!ChildA || !ChildB) {
      if (ChildA || ChildB)
        Differences[Path + "/#" + std::to_string(Position)] = {ChildA.name(), ChildB.name()};
      break;
    }
    CollectDifferences(ChildA, ChildB, Path + "/" + ChildA.name() + "#" + std::to_string(Position), Differences);
    ChildA = ChildA.next_sibling();
    ChildB = ChildB.next_sibling();
  }
}

std::map<std::string, std::pair<std::string, std::string>> Differences(const std::string& Before,
                                                                       const std::string& After) {
  pugi::xml_document A, B;
  EXPECT_TRUE(A.load_string(Before.c_str()));
  EXPECT_TRUE(B.load_string(After.c_str()));
  std::map<std::string, std::pair<std::string, std::string>> Found;
  CollectDifferences(A.document_element(), B.document_element(), "", Found);
  return Found;
}

using TDifferences = std::map<std::string, std::pair<std::string, std::string>>;

// The three elements of a curve's settings in TwoTabletPreferences, by the
// tablet, the entry within it and the pen end, with their texts before and after.
TDifferences CurveElements(int Tablet, int Entry, bool Eraser, const std::pair<std::string, std::string>& Upper,
                           const std::pair<std::string, std::string>& Lower,
                           const std::pair<std::string, std::string>& Points) {
  const std::string Settings = "/TabletArray#1/Tablet" + std::to_string(Tablet) + "#" + std::to_string(Tablet) +
                               "/TabletTransducerArray#1/Entry#" + std::to_string(Entry) +
                               (Eraser ? "/TransducerEraserSettings#2" : "/TransducerTipButtonSettings#1");
  TDifferences Elements;
  for (auto& [Name, Texts] :
       {std::pair{"/UpperPressureThreshold#2", Upper}, std::pair{"/LowerPressureThreshold#3", Lower},
        std::pair{"/PressureCurveControlPoint#4", Points}})
    if (Texts.first != Texts.second)
      Elements[Settings + Name] = Texts;
  return Elements;
}

TDifferences Both(TDifferences A, const TDifferences& B) {
  A.insert(B.begin(), B.end());
  return A;
}

using TCliWriteTest = TCliFileTest;

// What each command would change and, with --save, changes: exactly the
// elements of the curves it means, and nothing else of the file.
TEST_F(TCliWriteTest, ADryRunWritesNothingAndSaveOnlyTheChosenCurves) {
  TCurveFile Curve{"Soft", "Tip", "Krita", 1023, {100, 200, 300, 400, 500, 600, 700, 800}};
  const std::string CurveFile = Folder.File("soft.qmcurve");
  WriteCurveFile(CurveFile, Curve);
  struct TCase {
    const char* Name;
    QStringList Arguments;
    std::vector<int> Curves; // in the order the changes are listed
    TDifferences Written;
  };
  const std::vector<TCase> Cases = {
      {"set by index",
       {"set", "2", "100", "200", "300", "400", "500", "600", "700", "800"},
       {2},
       CurveElements(0, 1, false, {"8141", "700"}, {"50", "800"},
                     {"50 51 4095 4097 8191 8190", "200 100 400 300 600 500"})},
      {"set clamped to the curve's resolution, by names",
       {"set", "Cintiq 16/Krita/Eraser", "-5", "2000", "10", "20", "30", "40", "1023", "0"},
       {7},
       CurveElements(1, 1, true, {"1011", "1023"}, {"12", "0"}, {"12 13 341 343 1023 1022", "1023 0 20 10 40 30"})},
      {"set on several curves, each clamped to its own resolution",
       {"set", "--app", "All Other Applications", "--button", "Tip", "0", "0", "5000", "5000", "9000", "9000", "9000",
        "0"},
       {0, 4},
       Both(CurveElements(0, 0, false, {"8151", "8191"}, {"40", "0"},
                          {"40 41 4095 4097 8191 8190", "0 0 5000 5000 8191 8191"}),
            CurveElements(1, 0, false, {"1019", "1023"}, {"4", "0"},
                          {"4 5 511 513 1023 1022", "0 0 1023 1023 1023 1023"}))},
      {"copy, as it is and scaled to another resolution",
       {"copy", "0", "--to", "1", "--to", "Cintiq 16/Krita/Tip"},
       {1, 6},
       Both(CurveElements(0, 0, true, {"8111", "8151"}, {"80", "40"},
                          {"80 81 2730 2732 8191 8190", "40 41 4095 4097 8191 8190"}),
            CurveElements(1, 1, false, {"1017", "1018"}, {"6", "5"},
                          {"6 7 511 513 1023 1022", "5 5 511 512 1023 1023"}))},
      {"copy to every other application",
       {"copy", "Intuos Pro M/All Other Applications/Eraser", "--to-all"},
       {3},
       CurveElements(0, 1, true, {"8091", "8111"}, {"100", "80"},
                     {"100 101 2730 2732 8191 8190", "80 81 2730 2732 8191 8190"})},
      {"a preset's points, the thresholds kept, by names in any case",
       {"preset", "Cintiq 16/Krita/Eraser", "FIRMEST"},
       {7},
       CurveElements(1, 1, true, {"1011", "1011"}, {"12", "12"}, {"12 13 341 343 1023 1022", "0 0 892 130 1023 1023"})},
      {"import, scaled where the resolution differs",
       {"import", QString::fromStdString(CurveFile), "*/Krita/Tip"},
       {2, 6},
       Both(CurveElements(0, 1, false, {"8141", "5605"}, {"50", "6405"},
                          {"50 51 4095 4097 8191 8190", "1601 801 3203 2402 4804 4003"}),
            CurveElements(1, 1, false, {"1017", "700"}, {"6", "800"},
                          {"6 7 511 513 1023 1022", "200 100 400 300 600 500"}))},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    for (const std::string& Backup : TimestampedBackups())
      std::filesystem::remove(Backup);
    WriteFileAtomically(File, Original);

    const TCliResult DryRun = Run(With(Case.Arguments + QStringList{"--json"}));
    ASSERT_EQ(DryRun.ExitCode, 0) << DryRun;
    EXPECT_EQ(TTempFolder::Read(File), Original);
    EXPECT_EQ(TimestampedBackups(), std::vector<std::string>{});
    EXPECT_NE(DryRun.Err.find("Dry run: nothing was written."), std::string::npos) << DryRun;
    const nlohmann::json Report = nlohmann::json::parse(DryRun.Out);
    EXPECT_EQ(Report["mode"], "dry-run");
    std::vector<int> Listed;
    for (const auto& Change : Report["changes"]) {
      Listed.push_back(Change["curve"]["index"]);
      EXPECT_TRUE(Change["changed"]) << Change.dump();
    }
    EXPECT_EQ(Listed, Case.Curves);

    const TCliResult Saved = Run(With(Case.Arguments + QStringList{"--save"}));
    ASSERT_EQ(Saved.ExitCode, 0) << Saved;
    EXPECT_EQ(Differences(Original, TTempFolder::Read(File)), Case.Written);
    EXPECT_NE(Saved.Err.find("Saved to " + File + "\n"), std::string::npos) << Saved;
    // What the dry run said a curve would become is what the file now holds.
    for (const auto& Change : Report["changes"]) {
      const int Index = Change["curve"]["index"];
      const TCliResult Shown = Run(With({"show", QString::number(Index), "--json"}));
      ASSERT_EQ(Shown.ExitCode, 0) << Shown;
      EXPECT_EQ(nlohmann::json::parse(Shown.Out)["values"], Change["after"]) << Index;
    }
    // The file as it was is kept in the Backup folder beside the program.
    const std::vector<std::string> Backups = TimestampedBackups();
    ASSERT_EQ(Backups.size(), 1u);
    EXPECT_EQ(Differences(Original, TTempFolder::Read(Backups.front())), TDifferences{});
  }
}

// A set to the values the curve has changes nothing: --save says so and writes
// nothing, which is no failure.
TEST_F(TCliWriteTest, ASaveThatChangesNothingWritesNothingAndSucceeds) {
  const auto Written = std::filesystem::last_write_time(File) - std::chrono::hours(1);
  std::filesystem::last_write_time(File, Written);

  const TCliResult Result = Run(With({"set", "2", "51", "50", "4097", "4095", "8190", "8191", "8141", "50", "--save"}));

  EXPECT_EQ(Result.ExitCode, 0) << Result;
  EXPECT_EQ(Result.Err, "quillmere-cli: Nothing to save: no curve was changed.\n") << Result;
  EXPECT_EQ(TTempFolder::Read(File), Original);
  EXPECT_EQ(std::filesystem::last_write_time(File), Written);
  EXPECT_EQ(TimestampedBackups(), std::vector<std::string>{});
}

TEST_F(TCliWriteTest, ExportsACurveFileThatReadsBack) {
  struct TCase {
    QStringList Arguments;
    std::string Name;
  };
  for (const TCase& Case : std::vector<TCase>{{{}, "Krita (Eraser)"}, {{"--name", "Soft eraser"}, "Soft eraser"}}) {
    SCOPED_TRACE(Case.Name);
    const std::string CurveFile = Folder.File("eraser.qmcurve");
    const TCliResult Result =
        Run(With(QStringList{"export", "Cintiq 16/Krita/Eraser", QString::fromStdString(CurveFile)} + Case.Arguments));
    ASSERT_EQ(Result.ExitCode, 0) << Result;
    EXPECT_EQ(Result.Err, "Exported [7] Cintiq 16 / Krita / Eraser to " + CurveFile + "\n");
    const TCurveFileResult Read = ReadCurveFile(CurveFile);
    ASSERT_TRUE(Read.Ok) << Read.Message;
    EXPECT_EQ(Read.Curve, (TCurveFile{Case.Name, "Eraser", "Krita", 1023, {13, 12, 343, 341, 1022, 1023, 1011, 12}}));
    EXPECT_EQ(TTempFolder::Read(File), Original);
  }
}

// Without Windows' services the controller finds none installed, as on a
// machine without the driver: Apply goes through every step and writes.
TEST_F(TCliWriteTest, AppliesToTheDriversFileWithItsStepsOnTheErrorStream) {
  const std::string Driver = WriteDriverFile("Wacom_Tablet.dat", Original);
  const TCliResult Result = Run({"set", "0", "1", "2", "3", "4", "5", "6", "7", "8", "--apply", "--json"});
  ASSERT_EQ(Result.ExitCode, 0) << Result;
  EXPECT_EQ(Result.Err, "Stopping service...\nCreating a backup...\nSaving new settings...\nRestarting service...\n"
                        "Changes applied...\nApplied to " +
                            Driver + "\n");
  EXPECT_EQ(nlohmann::json::parse(Result.Out)["mode"], "apply");
  EXPECT_EQ(Differences(Original, TTempFolder::Read(Driver)),
            CurveElements(0, 0, false, {"8151", "7"}, {"40", "8"}, {"40 41 4095 4097 8191 8190", "2 1 4 3 6 5"}));
  EXPECT_EQ(TimestampedBackups().size(), 1u);

  // A file of the user's own is written with --save, as the window offers Save for it.
  const TCliResult Refused = Run(With({"set", "0", "1", "2", "3", "4", "5", "6", "7", "8", "--apply"}));
  EXPECT_EQ(Refused.ExitCode, 2) << Refused;
  EXPECT_EQ(Refused.Err.rfind(
                "quillmere-cli: --apply writes the driver's own files; " + File + " is written with --save\n", 0),
            0u)
      << Refused;
  EXPECT_EQ(TTempFolder::Read(File), Original);
}

// A backup that cannot be made does not stop the write, and a script learns
// both: exit code 3, and the reason after "Saved without a backup".
TEST_F(TCliWriteTest, AWriteWithoutItsBackupExitsWithThreeAndSaysWhy) {
  const std::string Driver = WriteDriverFile("Wacom_Tablet.dat", Original);
  // The backup point is there already; only the timestamped backup cannot be made.
  Folder.Write("bin/Backup/FirstRunBackup.bak", Original);
  TReadOnlyFolder Protect(Folder.File("bin/Backup"));
  if (!Protect.Effective())
    GTEST_SKIP() << "this process can write into a write-protected folder";
  const QStringList Set = {"set", "0", "1", "2", "3", "4", "5", "6", "7", "8"};
  struct TCase {
    const char* Name;
    std::string Path;
    QStringList Arguments;
    std::string Done;
  };
  const std::vector<TCase> Cases = {
      {"--save", File, With(Set + QStringList{"--save"}), "Saved to " + File + "\n"},
      {"--apply", Driver, Set + QStringList{"--apply"}, "Applied to " + Driver + "\n"},
  };
  const std::string Said = "quillmere-cli: Saved without a backup: Cannot create a temporary file beside " +
                           Folder.File("bin/Backup") + PathDelim + "Tablet_";
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TCliResult Result = Run(Case.Arguments);
    EXPECT_EQ(Result.ExitCode, 3) << Result;
    EXPECT_NE(Result.Err.find(Said), std::string::npos) << Result;
    EXPECT_TRUE(Result.Err.ends_with(Case.Done)) << Result;
    EXPECT_EQ(Differences(Original, TTempFolder::Read(Case.Path)),
              CurveElements(0, 0, false, {"8151", "7"}, {"40", "8"}, {"40 41 4095 4097 8191 8190", "2 1 4 3 6 5"}));
  }
  EXPECT_EQ(TimestampedBackups(), std::vector<std::string>{});
}

} // namespace
