// Apply, Save, Save file and the backup point without a window: the order of
// questions, service requests, progress steps and pauses, what each returns,
// and what is left on disk when a step fails for real.
#include "session_commands.h"

#include <algorithm>
#include <chrono>
#include <system_error>

namespace {

using namespace session_test;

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
            {"Step Creating a backup...", "Step done", "Step Saving new settings...", "Step done",
             "Step Restarting service..."},
            Starts,
            {"Step done", "Last step Changes applied...", "Progress ends"}})},
    {"Save",
     true,
     &TTabletSession::Save,
     TEffect::WritesEdit,
     {AskSave, "Progress Saving changes...: Saving changes...", "Step done", "Last step Changes saved...",
      "Progress ends"}},
    {"SaveFileOnADriverFile", false, &TTabletSession::SaveFile, TEffect::WritesEdit, {AskSave}},
    {"SaveFileOnAFileOfTheUser", true, &TTabletSession::SaveFile, TEffect::WritesEdit, {AskSave}},
    {"Restore", false, &TTabletSession::RestoreBackupPoint, TEffect::RestoresPoint,
     Steps({{AskRestore, ApplyingStarts},
            Stops,
            {"Step Creating a backup...", "Step done", "Step Restoring settings...", "Step done",
             "Step Restarting service..."},
            Starts,
            {"Step done", "Last step Backup restored...", "Progress ends"}})},
    {"CreateBackupPoint",
     false,
     &TTabletSession::CreateBackupPoint,
     TEffect::SavesPoint,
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

  const TCommandResult Result = Told((*Session.*Case.Run)());

  EXPECT_EQ(Result.Status, TCommandStatus::Done);
  EXPECT_EQ(Journal, Case.Yes);
  EXPECT_EQ(Result.Reloaded.has_value(), Case.Effect == TEffect::RestoresPoint);
  switch (Case.Effect) {
  case TEffect::WritesEdit: {
    std::vector<Pen> Expected = Original;
    Expected[0] = Edited;
    EXPECT_EQ(PensIn(Path), Expected);
    // The backup is the file as it was before this write, byte for byte.
    EXPECT_EQ(TTempFolder::Read(TimestampedBackup()), OriginalBytes);
    // The edited curve stays selected.
    EXPECT_EQ(Session->SelectedPen(), 0);
    EXPECT_EQ(SessionPens()[0], Edited);
    break;
  }
  case TEffect::RestoresPoint:
    // The backup point holds the file as first loaded; the unapplied edit is
    // gone with the reload.
    EXPECT_EQ(TTempFolder::Read(Path), PointBytes);
    EXPECT_EQ(TTempFolder::Read(TimestampedBackup()), OriginalBytes);
    EXPECT_EQ(Result.Reloaded->Status, TLoadStatus::Loaded);
    EXPECT_EQ(Result.Reloaded->Path, Path);
    EXPECT_EQ(SessionPens(), Original);
    EXPECT_EQ(Session->Handler()->GetPens(), Session->Pens());
    EXPECT_EQ(Session->SelectedPen(), 0);
    break;
  case TEffect::SavesPoint:
    // The file as it is on disk, without the edit that was never applied.
    EXPECT_EQ(TTempFolder::Read(BackupPoint()), OriginalBytes);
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

  EXPECT_EQ((Told((*Session.*Case.Run)())).Status, TCommandStatus::Declined);

  EXPECT_EQ(Journal, TJournal{Case.Yes.front()});
  EXPECT_EQ(TTempFolder::Read(Path), OriginalBytes);
  EXPECT_EQ(TTempFolder::Read(BackupPoint()), PointBytes);
  EXPECT_EQ(NamesIn(Temp.File("program/Backup")), std::set<std::string>{"FirstRunBackup.bak"});
  EXPECT_EQ(SessionPens()[0], Edited);
}

INSTANTIATE_TEST_SUITE_P(Commands, TSessionCommand, testing::ValuesIn(CommandCases),
                         [](const testing::TestParamInfo<TCommandCase>& Info) { return Info.param.Name; });

// With no curve changed there is nothing to write: Save and Save file say so
// without asking, Apply stops and starts the services as ever; none of them
// writes the file or makes a backup.
TEST_F(TSessionApply, NothingChangedWritesNothingAndMakesNoBackup) {
  const TJournal NothingToSave = {"Message Nothing to save: no curve was changed."};
  const struct {
    const char* Name;
    bool CustomFile;
    TCommandResult (TTabletSession::*Run)();
    bool EditedAndPutBack;
    TCommandStatus Status;
    TJournal Journal;
  } Cases[] = {
      {"Save", true, &TTabletSession::Save, false, TCommandStatus::Unchanged, NothingToSave},
      {"Save file", false, &TTabletSession::SaveFile, false, TCommandStatus::Unchanged, NothingToSave},
      {"Save file, a curve edited and put back", false, &TTabletSession::SaveFile, true, TCommandStatus::Unchanged,
       NothingToSave},
      {"Apply", false, &TTabletSession::Apply, false, TCommandStatus::Done,
       Steps({{AskApply, ApplyingStarts},
              Stops,
              {"Step Restarting service..."},
              Starts,
              {"Step done", "Last step Changes applied...", "Progress ends"}})},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const std::string Path = Case.CustomFile ? LoadCustomFile() : LoadDriverFile();
    if (Case.EditedAndPutBack) {
      const Pen Before = SessionPens()[0];
      Edit(0);
      Session->SetCurve(0, Before);
    }
    const std::string Bytes = TTempFolder::Read(Path);
    const fs::file_time_type Written = fs::last_write_time(Path) - std::chrono::hours(1);
    fs::last_write_time(Path, Written);
    Journal.clear();
    Prompts->Answers = {true};

    const TCommandResult Result = Told((*Session.*Case.Run)());

    EXPECT_EQ(Result.Status, Case.Status);
    EXPECT_EQ(Journal, Case.Journal);
    EXPECT_EQ(TTempFolder::Read(Path), Bytes);
    EXPECT_EQ(fs::last_write_time(Path), Written);
    EXPECT_EQ(NamesIn(Temp.File("program/Backup")), std::set<std::string>{"FirstRunBackup.bak"});
  }
}

TEST_F(TSessionApply, WithoutAFileNoCommandAsks) {
  Told(Make().Load(TLoadMode::FindDriverFile));
  EXPECT_EQ(Told(Session->Apply()).Status, TCommandStatus::NotRun);
  EXPECT_EQ(Told(Session->Save()).Status, TCommandStatus::NotRun);
  EXPECT_EQ(Told(Session->SaveFile()).Status, TCommandStatus::NotRun);
  EXPECT_EQ(Told(Session->CreateBackupPoint()).Status, TCommandStatus::NotRun);
  EXPECT_EQ(Journal, TJournal{});
}

// ---------------------------------------------------------------------------
// Apply with the services absent, refused, or refusing to restart.

TEST_F(TSessionApply, ApplyWithTheServicesAbsentStillStepsAndWrites) {
  const std::string Path = WriteDriverFile("Wacom_Tablet.dat", SimplePreferenceXml({{0, "Default"}}));
  TDesktop Desktop = MakeDesktop();
  Desktop.Services = CreateSystemServiceController;
  Session = std::make_unique<TTabletSession>(Desktop);
  Told(Session->Load(TLoadMode::FindDriverFile));
  const Pen Edited = Edit(0);
  Journal.clear();
  Prompts->Answers = {true};

  EXPECT_EQ(Told(Session->Apply()).Status, TCommandStatus::Done);

  EXPECT_EQ(Journal, (TJournal{AskApply, ApplyingStarts, "Step Creating a backup...", "Step done",
                               "Step Saving new settings...", "Step done", "Step Restarting service...", "Step done",
                               "Last step Changes applied...", "Progress ends"}));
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

  const TCommandResult Result = Told(Session->Apply());

  EXPECT_EQ(Result.Status, TCommandStatus::Failed);
  EXPECT_EQ(Result.Failure, "Unable to write new preference file...");
  // The system's reason goes with it.
  EXPECT_EQ(Result.FailureDetails.toStdString(),
            std::system_error(std::make_error_code(std::errc::permission_denied), "OpenSCManager").what());
  EXPECT_EQ(Journal, (TJournal{AskApply, ApplyingStarts, "Connect", "Release", "Progress ends",
                               "Error Apply changes: Unable to write new preference file..."}));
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

  const TCommandResult Result = Told(Session->Apply());

  EXPECT_EQ(Result.Status, TCommandStatus::Failed);
  EXPECT_EQ(Result.NotRestarted,
            (std::vector<std::string>{"WTabletServicePro", "WTabletServiceCon", "WTabletServiceISD"}));
  EXPECT_TRUE(Result.Unwritten.empty());
  // The progress is gone before the notice.
  EXPECT_EQ(Journal, Steps({{AskApply, ApplyingStarts},
                            Stops,
                            {"Step Creating a backup...", "Step done", "Step Saving new settings...", "Step done",
                             "Step Restarting service...", "Connect", "Release", "Step done", "Progress ends",
                             "Message The tablet services WTabletServicePro, WTabletServiceCon, WTabletServiceISD did "
                             "not start again."}}));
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

  EXPECT_EQ(Told(Session->Apply()).Status, TCommandStatus::Failed);

  ASSERT_FALSE(Prompts->Shown.empty());
  EXPECT_EQ(Prompts->Shown.back().Text, "The tablet service WTabletServiceCon did not start again.");
  EXPECT_EQ(std::count(Journal.begin(), Journal.end(), "Last step Changes applied..."), 0);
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

  const TCommandResult Result = Told(Session->Apply());
  EXPECT_EQ(Result.Status, TCommandStatus::Failed);
  EXPECT_EQ(Result.NotStopped, std::vector<std::string>{"WTabletServiceCon"});
  EXPECT_TRUE(Result.NotRestarted.empty());

  EXPECT_EQ(WaitClock->Slept, ServiceWaitLimit);
  EXPECT_EQ(TTempFolder::Read(Path), Before);
  EXPECT_EQ(NamesIn(Temp.File("program/Backup")), std::set<std::string>{"FirstRunBackup.bak"});
  const TJournal Tail(Journal.end() - 16, Journal.end());
  EXPECT_EQ(Tail, Steps({{"Step Restarting service..."},
                         Starts,
                         {"Step done", "Progress ends",
                          "Message The tablet service WTabletServiceCon did not stop in time. Nothing was written."}}));
}

// The driver writes the file as it stops: its own change is kept, and the edit
// goes into it after, into the entry it belongs to.
TEST_F(TSessionApply, ApplyWritesAfterTheDriversStopTimeWriteAndKeepsIt) {
  const std::string Path = LoadDriverFile();
  const Pen Edited = Edit(0);
  Services.PendingQueries = 3;
  const std::string DriverFile =
      Replaced(TTempFolder::Read(Path), "<Entry><ApplicationAssociated>0</ApplicationAssociated>",
               "<Entry><ApplicationAssociated>9</ApplicationAssociated>" + CurveXml("TransducerTipButtonSettings", {}) +
                   "</Entry><Entry><ApplicationAssociated>0</ApplicationAssociated>");
  WriteWhileStopping(Path, DriverFile);
  Prompts->Answers = {true};

  EXPECT_EQ(Told(Session->Apply()).Status, TCommandStatus::Done);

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
  // Paint's entries gone.
  WriteWhileStopping(Path, SimplePreferenceXml({{0, "Default"}}));
  Prompts->Answers = {true};

  const TCommandResult Result = Session->Apply();

  // Not all of it was done, and the result says what was not.
  EXPECT_EQ(Result.Status, TCommandStatus::Failed);
  EXPECT_EQ(Result.Unwritten, std::vector<std::string>{"Intuos / Paint / Tip"});
  EXPECT_TRUE(Result.BackedUp);
  const QString Text = "These curves were not written, since the preference file no longer has their entries:\n"
                       "Intuos / Paint / Tip";
  EXPECT_EQ(Result.Failure, Text);
  // Said by the result, once the command is over; the session itself showed only its question.
  EXPECT_EQ(Result.Notices, (std::vector<TNotice>{{TNotice::TKind::Message, {}, Text, {}}}));
  EXPECT_EQ(Prompts->Shown.size(), 1u);
  EXPECT_EQ(std::count(Journal.begin(), Journal.end(), "Last step Changes applied..."), 1);
  const std::vector<Pen> Written = PensIn(Path);
  ASSERT_EQ(Written.size(), 2u);
  EXPECT_EQ(Written[0], DefaultTip);
}

// What a write has to tell comes in the order it happened: the curves left out
// while writing, then the backup that could not be made before it.
TEST_F(TSessionApply, AWritesNoticesComeInTheOrderTheyHappened) {
  const std::string Path = LoadDriverFile();
  Edit(0, 150, 250);
  Edit(2, 300, 350);
  fs::create_directories(TimestampedBackup()); // a folder where the backup goes
  // Paint's entries gone.
  WriteWhileStopping(Path, SimplePreferenceXml({{0, "Default"}}));
  Prompts->Answers = {true};

  const TCommandResult Result = Session->Apply();

  EXPECT_EQ(Result.Status, TCommandStatus::Failed);
  ASSERT_EQ(Result.Notices.size(), 2u);
  EXPECT_TRUE(Result.Notices[0].Text.startsWith("These curves were not written"))
      << Result.Notices[0].Text.toStdString();
  EXPECT_EQ(Result.Notices[1].Kind, TNotice::TKind::Message);
  EXPECT_EQ(Result.Notices[1].Text, "Saved without a backup: " + Result.BackupFailure);
  EXPECT_FALSE(Result.BackupFailure.isEmpty());
  EXPECT_EQ(Prompts->Shown.size(), 1u);
}

// Two edits, one Apply.
TEST_F(TSessionApply, OneApplyWritesTheEditsOfTwoApplications) {
  const std::string Path = LoadDriverFile();
  std::vector<Pen> Expected = PensIn(Path);
  Expected[0] = Edit(0, 150, 250);
  Expected[3] = Edit(3, 300, 350);
  Prompts->Answers = {true};
  Told(Session->Apply());
  EXPECT_EQ(PensIn(Path), Expected);
}

} // namespace
