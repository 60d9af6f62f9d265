// Apply, Save, Save file and the backup point without a window: the order of
// questions, service requests, progress steps and pauses, what each returns,
// and what is left on disk when a step fails for real.
#include "file_size_limit.h"
#include "read_only_folder.h"
#include "session_fixture.h"

#include <algorithm>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace {

using TJournal = std::vector<std::string>;

// The services of the recording manager answer one query "stop pending"
// before they are stopped, so the wait polls them once.
const TJournal Stops = {"Connect",
                        "Query WTabletServicePro", "Stop WTabletServicePro",
                        "Query WTabletServiceCon", "Stop WTabletServiceCon",
                        "Query WTabletServiceISD", "Stop WTabletServiceISD",
                        "Disconnect", "Release",
                        "Connect", "Query WTabletServicePro", "Query WTabletServiceCon", "Query WTabletServiceISD",
                        "Wait 50", "Query WTabletServicePro", "Query WTabletServiceCon", "Query WTabletServiceISD",
                        "Disconnect", "Release"};
const TJournal Starts = {"Connect", "Start WTabletServicePro", "Start WTabletServiceCon",
                         "Start WTabletServiceISD", "Disconnect", "Release",
                         "Connect", "Query WTabletServicePro", "Query WTabletServiceCon", "Query WTabletServiceISD",
                         "Disconnect", "Release"};

const std::string AskApply =
    "Confirm Apply changes: Apply new settings?\r\n\r\n(Please close all tablet-related applications)";
const std::string AskSave = "Confirm Save preference file: Save changes?";
const std::string AskRestore =
    "Confirm Restore preference file: Restore and Apply backup point?\r\n\r\n(Please close all tablet-related "
    "aplications!)";
const std::string AskCreate = "Confirm Backup preference file: Overwrite last backup point?";
const std::string ApplyingStarts = "Progress Applying changes: Stopping service...";

TJournal Steps(std::initializer_list<TJournal> Parts) {
  TJournal Result;
  for (const TJournal& Part : Parts)
    Result.insert(Result.end(), Part.begin(), Part.end());
  return Result;
}

std::set<std::string> NamesIn(const std::string& Folder) {
  std::set<std::string> Names;
  for (const auto& Entry : fs::directory_iterator(Folder))
    Names.insert(Entry.path().filename().string());
  return Names;
}

std::string Replaced(std::string Text, const std::string& From, const std::string& To) {
  const std::size_t At = Text.find(From);
  EXPECT_NE(At, std::string::npos) << From;
  return At == std::string::npos ? Text : Text.replace(At, From.size(), To);
}

class TSessionApply : public TSessionFixture {
protected:
  void SetUp() override {
    TSessionFixture::SetUp();
    Services.PendingQueries = 1;
  }

  // Two applications of one tablet, each with a tip and an eraser curve.
  std::string LoadDriverFile() {
    const std::string Path = WriteDriverFile("Wacom_Tablet.dat", SimplePreferenceXml({{0, "Default"}, {3, "Paint"}}));
    EXPECT_TRUE(Make().Load(TLoadMode::FindDriverFile).DriverFile);
    return Path;
  }

  // The same content in a file of the user's own.
  std::string LoadCustomFile() {
    const std::string Path = Temp.Write("custom/My Curves.dat", SimplePreferenceXml({{0, "Default"}, {3, "Paint"}}));
    EXPECT_FALSE(Make().LoadFile(Path).DriverFile);
    return Path;
  }

  // Moves the lower control point of a curve, as a drag would; returns the record after.
  Pen Edit(std::int32_t PenIndex, std::int32_t P1X = 200, std::int32_t P1Y = 100) {
    Pen Values = Session->Pens().at(static_cast<std::size_t>(PenIndex));
    Values.P1X = P1X;
    Values.P1Y = P1Y;
    Session->SetCurve(PenIndex, Values);
    return Session->Pens().at(static_cast<std::size_t>(PenIndex));
  }
};

// ---------------------------------------------------------------------------
// The commands that ask first, answered Yes and No.

enum class TEffect { WritesEdit, RestoresPoint, SavesPoint };

struct TCommandCase {
  const char* Name;
  bool CustomFile;
  TCommandResult (TTabletSession::*Run)();
  TEffect Effect;
  TJournal Yes; // the journal of the whole command when the question is answered Yes
};

void PrintTo(const TCommandCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

const TCommandCase CommandCases[] = {
    {"Apply", false, &TTabletSession::Apply, TEffect::WritesEdit,
     Steps({{AskApply, ApplyingStarts},
            Stops,
            {"Step Creating a backup...", "Pause 300", "Step Saving new settings...", "Pause 300",
             "Step Restarting service..."},
            Starts,
            {"Pause 300", "Step Changes applied...", "Pause 1200", "Progress ends"}})},
    {"Save", true, &TTabletSession::Save, TEffect::WritesEdit,
     {AskSave, "Progress Saving changes...: Saving changes...", "Pause 300", "Step Changes saved...", "Pause 1200",
      "Progress ends"}},
    {"SaveFileOnADriverFile", false, &TTabletSession::SaveFile, TEffect::WritesEdit, {AskSave}},
    {"SaveFileOnAFileOfTheUser", true, &TTabletSession::SaveFile, TEffect::WritesEdit, {AskSave}},
    {"Restore", false, &TTabletSession::RestoreBackupPoint, TEffect::RestoresPoint,
     Steps({{AskRestore, ApplyingStarts},
            Stops,
            {"Step Creating a backup...", "Pause 300", "Step Restoring settings...", "Pause 300",
             "Step Restarting service..."},
            Starts,
            {"Pause 300", "Step Backup restored...", "Pause 1200", "Progress ends"}})},
    {"CreateBackupPoint", false, &TTabletSession::CreateBackupPoint, TEffect::SavesPoint,
     {AskCreate, "Message Backup point created..."}},
};

class TSessionCommand : public TSessionApply, public testing::WithParamInterface<TCommandCase> {
protected:
  // Loads the file and edits its first curve without writing it.
  void Prepare() {
    Path = GetParam().CustomFile ? LoadCustomFile() : LoadDriverFile();
    Original = PensIn(Path);
    OriginalBytes = TTempFolder::Read(Path);
    PointBytes = TTempFolder::Read(BackupPoint());
    Edited = Edit(0);
    Journal.clear();
  }

  std::string Path;
  std::vector<Pen> Original;
  std::string OriginalBytes;
  std::string PointBytes;
  Pen Edited;
};

TEST_P(TSessionCommand, YesRunsTheStepsInOrder) {
  const TCommandCase& Case = GetParam();
  Prepare();
  Prompts->Answers = {true};

  const TCommandResult Result = (*Session.*Case.Run)();

  EXPECT_EQ(Result.Status, TCommandStatus::Done);
  EXPECT_EQ(Journal, Case.Yes);
  EXPECT_EQ(Result.Reloaded.has_value(), Case.Effect == TEffect::RestoresPoint);
  switch (Case.Effect) {
  case TEffect::WritesEdit: {
    std::vector<Pen> Expected = Original;
    Expected[0] = Edited;
    EXPECT_EQ(PensIn(Path), Expected);
    // The backup is the file as it was before this write.
    EXPECT_EQ(PensIn(TimestampedBackup()), Original);
    // The edited curve stays selected.
    EXPECT_EQ(Session->SelectedPen(), 0);
    EXPECT_EQ(SessionPens()[0], Edited);
    break;
  }
  case TEffect::RestoresPoint:
    // The backup point holds the file as first loaded; the unapplied edit is
    // gone with the reload.
    EXPECT_EQ(TTempFolder::Read(Path), PointBytes);
    EXPECT_EQ(PensIn(TimestampedBackup()), Original);
    EXPECT_EQ(Result.Reloaded->Status, TLoadStatus::Loaded);
    EXPECT_EQ(Result.Reloaded->Path, Path);
    EXPECT_EQ(SessionPens(), Original);
    EXPECT_TRUE(Session->Handler()->GetPens().SharesWith(Session->Pens()));
    EXPECT_EQ(Session->SelectedPen(), 0);
    break;
  case TEffect::SavesPoint:
    // The document as last read, without the edit that was never applied.
    EXPECT_EQ(PensIn(BackupPoint()), Original);
    EXPECT_EQ(TTempFolder::Read(Path), OriginalBytes);
    EXPECT_FALSE(fs::exists(TimestampedBackup()));
    EXPECT_EQ(SessionPens()[0], Edited);
    break;
  }
}

TEST_P(TSessionCommand, NoChangesNothing) {
  const TCommandCase& Case = GetParam();
  Prepare();
  Prompts->Answers = {false};

  EXPECT_EQ(((*Session.*Case.Run)()).Status, TCommandStatus::Declined);

  EXPECT_EQ(Journal, TJournal{Case.Yes.front()});
  EXPECT_EQ(TTempFolder::Read(Path), OriginalBytes);
  EXPECT_EQ(TTempFolder::Read(BackupPoint()), PointBytes);
  EXPECT_EQ(NamesIn(Temp.File("program/Backup")), std::set<std::string>{"FirstRunBackup.bak"});
  EXPECT_EQ(SessionPens()[0], Edited);
}

INSTANTIATE_TEST_SUITE_P(Commands, TSessionCommand, testing::ValuesIn(CommandCases),
                         [](const testing::TestParamInfo<TCommandCase>& Info) { return Info.param.Name; });

TEST_F(TSessionApply, WithoutAFileNoCommandAsks) {
  Make().Load(TLoadMode::FindDriverFile);
  EXPECT_EQ(Session->Apply().Status, TCommandStatus::NotRun);
  EXPECT_EQ(Session->Save().Status, TCommandStatus::NotRun);
  EXPECT_EQ(Session->SaveFile().Status, TCommandStatus::NotRun);
  EXPECT_EQ(Session->CreateBackupPoint().Status, TCommandStatus::NotRun);
  EXPECT_EQ(Journal, TJournal{});
}

// ---------------------------------------------------------------------------
// Apply with the services absent, refused, or refusing to restart.

TEST_F(TSessionApply, ApplyWithTheServicesAbsentStillStepsAndWrites) {
  const std::string Path = WriteDriverFile("Wacom_Tablet.dat", SimplePreferenceXml({{0, "Default"}}));
  TDesktop Desktop = MakeDesktop();
  Desktop.Services = CreateSystemServiceController;
  Session = std::make_unique<TTabletSession>(Desktop);
  Session->Load(TLoadMode::FindDriverFile);
  const Pen Edited = Edit(0);
  Journal.clear();
  Prompts->Answers = {true};

  EXPECT_EQ(Session->Apply().Status, TCommandStatus::Done);

  EXPECT_EQ(Journal, (TJournal{AskApply, ApplyingStarts, "Step Creating a backup...", "Pause 300",
                               "Step Saving new settings...", "Pause 300", "Step Restarting service...", "Pause 300",
                               "Step Changes applied...", "Pause 1200", "Progress ends"}));
  EXPECT_EQ(PensIn(Path).at(0), Edited);
  EXPECT_TRUE(fs::exists(TimestampedBackup()));
}

TEST_F(TSessionApply, ApplyRefusedByTheServiceManagerBacksUpNothingAndWritesNothing) {
  const std::string Path = LoadDriverFile();
  const std::string Before = TTempFolder::Read(Path);
  Edit(0);
  Journal.clear();
  Services.RefuseConnection = true;
  Prompts->Answers = {true};

  EXPECT_EQ(Session->Apply().Status, TCommandStatus::Failed);

  EXPECT_EQ(Journal, (TJournal{AskApply, ApplyingStarts, "Connect", "Release", "Message Unable to write new preference file...",
                               "Progress ends"}));
  EXPECT_EQ(TTempFolder::Read(Path), Before);
  EXPECT_EQ(NamesIn(Temp.File("program/Backup")), std::set<std::string>{"FirstRunBackup.bak"});
  EXPECT_EQ(NamesIn(Temp.File("appdata/WTablet")), std::set<std::string>{"Wacom_Tablet.dat"});
}

// The file is written; the services that do not come back are named instead of
// "Changes applied...".
TEST_F(TSessionApply, ApplyWhoseRestartIsRefusedSaysWhichServicesDidNotComeBack) {
  const std::string Path = LoadDriverFile();
  const Pen Edited = Edit(0);
  Journal.clear();
  Progress.OnStep = [&](const std::string& Step) {
    if (Step == "Restarting service...")
      Services.RefuseConnection = true;
  };
  Prompts->Answers = {true};

  EXPECT_EQ(Session->Apply().Status, TCommandStatus::Failed);

  EXPECT_EQ(Journal, Steps({{AskApply, ApplyingStarts},
                            Stops,
                            {"Step Creating a backup...", "Pause 300", "Step Saving new settings...", "Pause 300",
                             "Step Restarting service...", "Connect", "Release", "Pause 300",
                             "Message The tablet services WTabletServicePro, WTabletServiceCon, WTabletServiceISD did "
                             "not start again.",
                             "Progress ends"}}));
  EXPECT_EQ(PensIn(Path).at(0), Edited);
}

// One service comes back, one refuses to start, one was not running before and
// is not waited for.
TEST_F(TSessionApply, ApplyNamesTheOneServiceThatDidNotStartAgain) {
  const std::string Path = LoadDriverFile();
  const Pen Edited = Edit(0);
  Services.States["WTabletServiceISD"] = TServiceState::NotInstalled;
  Progress.OnStep = [&](const std::string& Step) {
    if (Step == "Restarting service...")
      Services.FailingServices = {"WTabletServiceCon"};
  };
  Prompts->Answers = {true};

  EXPECT_EQ(Session->Apply().Status, TCommandStatus::Failed);

  ASSERT_FALSE(Prompts->Shown.empty());
  EXPECT_EQ(Prompts->Shown.back().Text, "The tablet service WTabletServiceCon did not start again.");
  EXPECT_EQ(std::count(Journal.begin(), Journal.end(), "Step Changes applied..."), 0);
  EXPECT_EQ(WaitClock->Slept, std::chrono::milliseconds(50) + ServiceWaitLimit);
  EXPECT_EQ(Services.States["WTabletServicePro"], TServiceState::Running);
  EXPECT_EQ(PensIn(Path).at(0), Edited);
}

// A service still stopping at the deadline: nothing is written, the services
// are started again, and the user is told.
TEST_F(TSessionApply, ApplyWhoseServiceNeverStopsWritesNothingAndStartsTheServicesAgain) {
  const std::string Path = LoadDriverFile();
  const std::string Before = TTempFolder::Read(Path);
  Edit(0);
  Services.NeverStop = {"WTabletServiceCon"};
  Journal.clear();
  Prompts->Answers = {true};

  EXPECT_EQ(Session->Apply().Status, TCommandStatus::Failed);

  EXPECT_EQ(WaitClock->Slept, ServiceWaitLimit);
  EXPECT_EQ(TTempFolder::Read(Path), Before);
  EXPECT_EQ(NamesIn(Temp.File("program/Backup")), std::set<std::string>{"FirstRunBackup.bak"});
  const TJournal Tail(Journal.end() - 16, Journal.end());
  EXPECT_EQ(Tail, Steps({{"Step Restarting service..."},
                         Starts,
                         {"Pause 300",
                          "Message The tablet service WTabletServiceCon did not stop in time. Nothing was written.",
                          "Progress ends"}}));
}

// The driver writes the file as it stops: its own change is kept, and the edit
// goes into it after, into the entry it belongs to.
TEST_F(TSessionApply, ApplyWritesAfterTheDriversStopTimeWriteAndKeepsIt) {
  const std::string Path = LoadDriverFile();
  const Pen Edited = Edit(0);
  Services.PendingQueries = 3;
  const std::string DriverFile = Replaced(
      TTempFolder::Read(Path), "<Entry><ApplicationAssociated>0</ApplicationAssociated>",
      "<Entry><ApplicationAssociated>9</ApplicationAssociated>" + CurveXml("TransducerTipButtonSettings", {}) +
          "</Entry><Entry><ApplicationAssociated>0</ApplicationAssociated>");
  Services.OnStopped = [&](const std::string& Name) {
    if (Name == "WTabletServicePro")
      Temp.Write(fs::relative(Path, Temp.Path()).string(), DriverFile);
  };
  Prompts->Answers = {true};

  EXPECT_EQ(Session->Apply().Status, TCommandStatus::Done);

  const std::vector<Pen> Written = PensIn(Path);
  ASSERT_EQ(Written.size(), 5u) << "the driver's new entry is gone";
  EXPECT_EQ(Written[0].ApplicationId, 9);
  EXPECT_EQ(Written[1], Edited);
  EXPECT_EQ(Prompts->Shown.size(), 1u) << "a message after the question";
}

// The driver dropped the entry of an edited curve while it stopped: that curve
// is named, the other edit is written.
TEST_F(TSessionApply, ApplyNamesTheEditedCurveWhoseEntryIsGone) {
  const std::string Path = LoadDriverFile();
  const Pen DefaultTip = Edit(0, 150, 250);
  Edit(2, 300, 350);
  Services.OnStopped = [&](const std::string& Name) {
    if (Name == "WTabletServicePro")
      Temp.Write(fs::relative(Path, Temp.Path()).string(), SimplePreferenceXml({{0, "Default"}}));
  };
  Prompts->Answers = {true};

  Session->Apply();

  ASSERT_EQ(Prompts->Shown.size(), 2u);
  EXPECT_EQ(Prompts->Shown[1].Text,
            "These curves were not written, since the preference file no longer has their entries:\n"
            "Intuos / Paint / Tip");
  EXPECT_EQ(std::count(Journal.begin(), Journal.end(), "Step Changes applied..."), 1);
  const std::vector<Pen> Written = PensIn(Path);
  ASSERT_EQ(Written.size(), 2u);
  EXPECT_EQ(Written[0], DefaultTip);
}

// Two edits, one Apply; applying again writes the same file, and its backup is
// the file of the first Apply.
TEST_F(TSessionApply, OneApplyWritesTheEditsOfTwoApplications) {
  const std::string Path = LoadDriverFile();
  std::vector<Pen> Expected = PensIn(Path);
  Expected[0] = Edit(0, 150, 250);
  Expected[3] = Edit(3, 300, 350);
  Prompts->Answers = {true};
  Session->Apply();
  EXPECT_EQ(PensIn(Path), Expected);

  const std::string FirstApply = TTempFolder::Read(Path);
  Prompts->Answers = {true};
  Session->Apply();
  EXPECT_EQ(TTempFolder::Read(Path), FirstApply);
  EXPECT_EQ(TTempFolder::Read(TimestampedBackup()), FirstApply);
}

// ---------------------------------------------------------------------------
// Real write failures: the file stays byte for byte, the backup is made.

enum class TWriteFailure { ReadOnlyFolder, DiskFullMidWay, FileTurnedUnreadable };
const char* const WriteFailureNames[] = {"ReadOnlyFolder", "DiskFullMidWay", "FileTurnedUnreadable"};

void PrintTo(TWriteFailure Failure, std::ostream* Out) {
  *Out << WriteFailureNames[static_cast<int>(Failure)];
}

struct TWriteCase {
  const char* Name;
  bool CustomFile;
  TCommandResult (TTabletSession::*Run)();
  TJournal Failed;                 // the journal when the write fails
  std::size_t WriteMessageFromEnd; // where the write-back's own message comes, counted from the end
};

void PrintTo(const TWriteCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

const TWriteCase WriteCases[] = {
    // The services are started again after the failed write.
    {"Apply", false, &TTabletSession::Apply,
     Steps({{AskApply, ApplyingStarts},
            Stops,
            {"Step Creating a backup...", "Pause 300", "Step Saving new settings...", "Step Restarting service..."},
            Starts,
            {"Pause 300", "Message Unable to write new preference file...", "Progress ends"}}),
     Starts.size() + 4},
    {"Save", true, &TTabletSession::Save,
     {AskSave, "Progress Saving changes...: Saving changes...", "Progress ends", "Message Save file error..."}, 2},
    {"SaveFile", false, &TTabletSession::SaveFile, {AskSave, "Message Save file error..."}, 1},
};

using TWriteParam = std::tuple<TWriteCase, TWriteFailure>;

class TSessionWriteFailure : public TSessionApply, public testing::WithParamInterface<TWriteParam> {};

TEST_P(TSessionWriteFailure, LeavesTheFileAsItWasAndTheBackupMade) {
  const auto& [Case, Failure] = GetParam();
  const std::string Path = Case.CustomFile ? LoadCustomFile() : LoadDriverFile();
  const std::string Folder = fs::path(Path).parent_path().string();
  const std::vector<Pen> Original = PensIn(Path);
  const Pen Edited = Edit(0);
  if (Failure == TWriteFailure::DiskFullMidWay) {
    // The limit below lets the backup of the unchanged document through and
    // stops the edited one, which must therefore be the longer of the two.
    TXMLHandler Probe(Path);
    Probe.WriteCurves(Session->Pens());
    Probe.SaveToFile(Temp.File("probe/edited.xml"));
    ASSERT_GT(fs::file_size(Temp.File("probe/edited.xml")), fs::file_size(BackupPoint()));
  }
  TJournal Expected = Case.Failed;
  if (Failure == TWriteFailure::FileTurnedUnreadable) {
    // Garbage where the file was: the write-back cannot read it, and the
    // document it would write is gone, so nothing may be written over it.
    Temp.Write(fs::relative(Path, Temp.Path()).string(), "<root><TabletArray>");
    Expected.insert(Expected.end() - static_cast<std::ptrdiff_t>(Case.WriteMessageFromEnd),
                    "Message Error writing preference file.");
  }
  const std::string Before = TTempFolder::Read(Path);
  Journal.clear();
  Prompts->Answers = {true};

  TCommandResult Result;
  {
    std::optional<TReadOnlyFolder> ReadOnly;
    std::optional<TFileSizeLimit> Limit;
    if (Failure == TWriteFailure::ReadOnlyFolder) {
      ReadOnly.emplace(Folder);
      if (!ReadOnly->Effective())
        GTEST_SKIP() << "this process can write into a write-protected folder";
    }
    if (Failure == TWriteFailure::DiskFullMidWay)
      Limit.emplace(fs::file_size(BackupPoint()));
    Result = (*Session.*Case.Run)();
  }

  EXPECT_EQ(Result.Status, TCommandStatus::Failed);
  EXPECT_EQ(Journal, Expected);
  EXPECT_EQ(TTempFolder::Read(Path), Before);
  EXPECT_EQ(NamesIn(Folder), std::set<std::string>{fs::path(Path).filename().string()}) << "a partial file was left";
  EXPECT_EQ(PensIn(TimestampedBackup()), Original);
  EXPECT_EQ(SessionPens()[0], Edited);
}

std::string WriteCaseName(const testing::TestParamInfo<TWriteParam>& Info) {
  return std::string(std::get<0>(Info.param).Name) + "_" + WriteFailureNames[static_cast<int>(std::get<1>(Info.param))];
}

INSTANTIATE_TEST_SUITE_P(Commands, TSessionWriteFailure,
                         testing::Combine(testing::ValuesIn(WriteCases),
                                          testing::Values(TWriteFailure::ReadOnlyFolder, TWriteFailure::DiskFullMidWay,
                                                          TWriteFailure::FileTurnedUnreadable)),
                         WriteCaseName);

// ---------------------------------------------------------------------------
// The backup point.

TEST_F(TSessionApply, CreateHoldsWhatWasAppliedAndNotWhatWasOnlyEdited) {
  const std::string Path = LoadDriverFile();
  const std::vector<Pen> Original = PensIn(Path);
  const Pen Edited = Edit(0);
  Prompts->Answers = {true};
  Session->CreateBackupPoint();
  EXPECT_EQ(PensIn(BackupPoint()), Original);

  Prompts->Answers = {true, true};
  Session->Apply();
  Session->CreateBackupPoint();
  std::vector<Pen> Applied = Original;
  Applied[0] = Edited;
  EXPECT_EQ(PensIn(BackupPoint()), Applied);
}

TEST_F(TSessionApply, RestoreWithoutABackupPointOrAFileAsksNothingAndChangesNothing) {
  const std::string Path = LoadDriverFile();
  const Pen Edited = Edit(0);
  struct TCase {
    const char* Name;
    std::function<void()> Arrange;
  };
  const TCase Cases[] = {
      {"Backup folder deleted", [&] { fs::remove_all(Temp.File("program/Backup")); }},
      {"Preference file deleted",
       [&] {
         Temp.Write("program/Backup/FirstRunBackup.bak", SimplePreferenceXml({{0, "Default"}}));
         fs::remove(Path);
       }},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Case.Arrange();
    const bool PointThere = fs::exists(BackupPoint());
    Journal.clear();

    const TCommandResult Result = Session->RestoreBackupPoint();

    EXPECT_EQ(Result.Status, TCommandStatus::NotRun);
    EXPECT_FALSE(Result.Reloaded);
    EXPECT_EQ(Journal, TJournal{"Message Unable to restore backup..."});
    EXPECT_EQ(fs::exists(BackupPoint()), PointThere);
    EXPECT_EQ(fs::exists(Temp.File("program/Backup")), PointThere) << "the Backup folder was made again";
    EXPECT_EQ(SessionPens()[0], Edited) << "the file was read again";
  }
}

// A backup point that cannot be read replaces nothing. The open file's handler
// reads its own file again: the unapplied edit stays, and a new backup point
// holds the open file.
TEST_F(TSessionApply, AnUnreadableBackupPointLeavesTheFileAndTheEditsAsTheyWere) {
  const std::string Path = LoadDriverFile();
  const std::vector<Pen> Original = PensIn(Path);
  const std::string FileBytes = TTempFolder::Read(Path);
  Session->SelectEntry(2);
  const Pen Edited = Edit(2);
  for (const char* Fixture : {"malformed.dat", "no_tablet_array.dat"}) {
    SCOPED_TRACE(Fixture);
    const std::string Unreadable = TTempFolder::Read(std::string(QUILLMERE_FIXTURES) + "/" + Fixture);
    ASSERT_FALSE(Unreadable.empty());
    Temp.Write("program/Backup/FirstRunBackup.bak", Unreadable);
    Journal.clear();
    Prompts->Answers = {true};

    const TCommandResult Result = Session->RestoreBackupPoint();

    EXPECT_EQ(Result.Status, TCommandStatus::Failed);
    EXPECT_FALSE(Result.Reloaded);
    EXPECT_EQ(Journal, Steps({{AskRestore, ApplyingStarts},
                              Stops,
                              {"Step Creating a backup...", "Pause 300", "Step Restoring settings...", "Pause 300",
                               "Step Restarting service..."},
                              Starts,
                              {"Pause 300", "Progress ends", "Message Unable to restore backup..."}}));
    EXPECT_EQ(TTempFolder::Read(Path), FileBytes);
    EXPECT_EQ(TTempFolder::Read(BackupPoint()), Unreadable);
    EXPECT_EQ(Session->SelectedPen(), 2);
    EXPECT_EQ(SessionPens()[2], Edited);
    EXPECT_EQ(Session->FilePath(), Path);

    ASSERT_TRUE(Session->FileLoaded());
    Prompts->Answers = {true};
    Session->CreateBackupPoint();
    EXPECT_EQ(PensIn(BackupPoint()), Original);
  }
}

// A service that does not stop in time: the backup point is not written over
// the file, and the services run again.
TEST_F(TSessionApply, RestoreWhoseServiceNeverStopsWritesNothing) {
  const std::string Path = LoadDriverFile();
  const std::string FileBytes = TTempFolder::Read(Path);
  Temp.Write("program/Backup/FirstRunBackup.bak", SimplePreferenceXml({{0, "Default"}}));
  const Pen Edited = Edit(0);
  Services.NeverStop = {"WTabletServiceISD"};
  Prompts->Answers = {true};

  const TCommandResult Result = Session->RestoreBackupPoint();

  EXPECT_EQ(Result.Status, TCommandStatus::Failed);
  EXPECT_FALSE(Result.Reloaded);
  EXPECT_EQ(TTempFolder::Read(Path), FileBytes);
  EXPECT_EQ(Services.States["WTabletServiceISD"], TServiceState::Running);
  ASSERT_FALSE(Prompts->Shown.empty());
  EXPECT_EQ(Prompts->Shown.back().Text, "The tablet service WTabletServiceISD did not stop in time. Nothing was written.");
  EXPECT_EQ(std::count(Journal.begin(), Journal.end(), "Step Backup restored..."), 0);
  EXPECT_EQ(SessionPens()[0], Edited);
}

// Neither backup-point command guards itself: the error goes to the caller, and
// a restore starts the services again before it does.
TEST_F(TSessionApply, BackupPointErrorsGoToTheCaller) {
  const std::string Path = LoadDriverFile();
  const std::string FileBytes = TTempFolder::Read(Path);
  const Pen Edited = Edit(0);

  Services.RefuseConnection = true;
  Journal.clear();
  Prompts->Answers = {true};
  EXPECT_THROW(Session->RestoreBackupPoint(), std::system_error);
  EXPECT_EQ(Journal, (TJournal{AskRestore, ApplyingStarts, "Connect", "Release", "Progress ends"}));
  Services.RefuseConnection = false;

  fs::remove(BackupPoint());
  Temp.Write("program/Backup/FirstRunBackup.bak/inside", "x");
  Journal.clear();
  Prompts->Answers = {true};
  EXPECT_THROW(Session->CreateBackupPoint(), std::exception);
  EXPECT_EQ(Journal, TJournal{AskCreate});

  EXPECT_EQ(TTempFolder::Read(Path), FileBytes);
  EXPECT_EQ(SessionPens()[0], Edited);
}

TEST_F(TSessionApply, RestoreThatCannotWriteStartsTheServicesAgainBeforeTheError) {
  const std::string Path = LoadDriverFile();
  const std::string FileBytes = TTempFolder::Read(Path);
  Journal.clear();
  Prompts->Answers = {true};
  {
    TReadOnlyFolder ReadOnly(Temp.File("appdata/WTablet"));
    if (!ReadOnly.Effective())
      GTEST_SKIP() << "this process can write into a write-protected folder";
    EXPECT_THROW(Session->RestoreBackupPoint(), std::exception);
  }
  EXPECT_EQ(Journal, Steps({{AskRestore, ApplyingStarts},
                            Stops,
                            {"Step Creating a backup...", "Pause 300", "Step Restoring settings..."},
                            Starts,
                            {"Progress ends"}}));
  EXPECT_EQ(TTempFolder::Read(Path), FileBytes);
}

// ---------------------------------------------------------------------------
// Wacom's utility.

TEST_F(TSessionApply, TheUtilityIsTheFirstCandidateThatExists) {
  const std::string ProgramFiles = Temp.File("programfiles");
  const char* const Candidates[] = {"Tablet/Wacom/32/PrefUtil.exe", "Tablet/Pen/32/PrefUtil.exe",
                                    "Tablet/ISD/Setup/Prefutil.exe"};
  Make();
  EXPECT_EQ(Session->RunUtility(), TCommandStatus::Failed);
  EXPECT_EQ(Journal, TJournal{"Message Please use Wacom Tablet Preference File Utility."});

  Temp.Write("programfiles/" + std::string(Candidates[2]), "");
  Temp.Write("programfiles/" + std::string(Candidates[1]), "");
  Journal.clear();
  EXPECT_EQ(Session->RunUtility(), TCommandStatus::Done);
  EXPECT_EQ(Journal, TJournal{"Run " + ProgramFiles + "/" + Candidates[1]});
}

} // namespace
