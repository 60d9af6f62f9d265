// Real write failures and the backup point without a window: the file stays
// byte for byte, what cannot be written is told or goes to the caller, and
// Wacom's own utility is the first candidate installed.
#include "file_size_limit.h"
#include "read_only_folder.h"
#include "session_commands.h"
#include "small_disk.h"

#include <algorithm>
#include <system_error>

namespace {

using namespace session_test;

// ---------------------------------------------------------------------------
// Real write failures: the file stays byte for byte, the backup is made.

// DiskFullMidWay: a file size limit stops the write short as a full disk would;
// SmallDiskFull: a real full disk.
enum class TWriteFailure { ReadOnlyFolder, DiskFullMidWay, FileTurnedUnreadable, SmallDiskFull };
const char* const WriteFailureNames[] = {"ReadOnlyFolder", "DiskFullMidWay", "FileTurnedUnreadable", "SmallDiskFull"};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// the enum. Without it a failing parameter is printed as a bare number or as bytes.
void PrintTo(TWriteFailure Failure, std::ostream* Out) {
  *Out << WriteFailureNames[static_cast<int>(Failure)];
}

struct TWriteCase {
  const char* Name;
  bool CustomFile;
  TCommandResult (TTabletSession::*Run)();
  TJournal Failed; // the journal when the write fails
};

void PrintTo(const TWriteCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

const TWriteCase WriteCases[] = {
    // The services are started again after the failed write.
    {"Apply", false, &TTabletSession::Apply,
     Steps({{AskApply, ApplyingStarts},
            Stops,
            {"Step Creating a backup...", "Step done", "Step Saving new settings...", "Step Restarting service..."},
            Starts,
            {"Step done", "Progress ends", "Error Apply changes: Unable to write new preference file..."}})},
    {"Save",
     true,
     &TTabletSession::Save,
     {AskSave, "Progress Saving changes...: Saving changes...", "Progress ends",
      "Error Save preference file: Save file error..."}},
    {"SaveFile", false, &TTabletSession::SaveFile, {AskSave, "Error Save preference file: Save file error..."}},
};

using TWriteParam = std::tuple<TWriteCase, TWriteFailure>;

class TSessionWriteFailure : public TSessionApply, public testing::WithParamInterface<TWriteParam> {};

TEST_P(TSessionWriteFailure, LeavesTheFileAsItWasAndTheBackupMade) {
  const auto& [Case, Failure] = GetParam();
  const std::string Path = Case.CustomFile ? LoadCustomFile() : LoadDriverFile();
  const std::string Folder = fs::path(Path).parent_path().string();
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
  }
  std::string Before = TTempFolder::Read(Path);
  std::optional<TSmallDisk> Disk;
  if (Failure == TWriteFailure::SmallDiskFull) {
    // The file's folder becomes a small disk holding only the file, and then full.
    Disk.emplace(Folder);
    if (!Disk->Mounted())
      GTEST_SKIP() << Disk->Reason();
    // Longer than the C library's buffer, so that writes fail while the document is
    // being written, not only when the rest is flushed.
    Before += "<!--" + std::string(std::size_t{16} * 1024, 'x') + "-->";
    Temp.Write(fs::relative(Path, Temp.Path()).string(), Before);
    Disk->FillUp();
  }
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
    if (Failure == TWriteFailure::DiskFullMidWay) {
      if (!TFileSizeLimit::Effective())
        GTEST_SKIP() << NoFileSizeLimit;
      Limit.emplace(fs::file_size(BackupPoint()));
    }
    Result = Told((*Session.*Case.Run)());
  }
  if (Disk)
    Disk->Free();

  EXPECT_EQ(Result.Status, TCommandStatus::Failed);
  EXPECT_FALSE(Result.FailureDetails.isEmpty()) << "the system's reason is lost";
  if (Failure == TWriteFailure::SmallDiskFull) {
    EXPECT_TRUE(Result.FailureDetails.endsWith(QStringLiteral(": The disk is full")))
        << Result.FailureDetails.toStdString();
  }
  if (Failure == TWriteFailure::FileTurnedUnreadable) {
    EXPECT_TRUE(Result.FailureDetails.startsWith(
        QStringLiteral("The preference file cannot be read again: The file is not well-formed XML")))
        << Result.FailureDetails.toStdString();
  }
  EXPECT_EQ(Journal, Expected);
  EXPECT_EQ(TTempFolder::Read(Path), Before);
  EXPECT_EQ(NamesIn(Folder), std::set<std::string>{fs::path(Path).filename().string()}) << "a partial file was left";
  // The backup is the file as it was just before the write, whatever it holds.
  EXPECT_EQ(TTempFolder::Read(TimestampedBackup()), Before);
  EXPECT_EQ(SessionPens()[0], Edited);
}

// Gives names such as Apply_DiskFullMidWay. GoogleTest wants them unique and made of letters,
// digits and underscores, which the case names must respect.
std::string WriteCaseName(const testing::TestParamInfo<TWriteParam>& Info) {
  return std::string(std::get<0>(Info.param).Name) + "_" + WriteFailureNames[static_cast<int>(std::get<1>(Info.param))];
}

INSTANTIATE_TEST_SUITE_P(Commands, TSessionWriteFailure,
                         testing::Combine(testing::ValuesIn(WriteCases),
                                          testing::Values(TWriteFailure::ReadOnlyFolder, TWriteFailure::DiskFullMidWay,
                                                          TWriteFailure::FileTurnedUnreadable,
                                                          TWriteFailure::SmallDiskFull)),
                         WriteCaseName);

// A file its owner marked read-only (chmod 444, the read-only attribute) is
// refused before any question, service request or backup, on every system:
// on POSIX a rename over it would go through even for its owner.
struct TWritingCommand {
  const char* Name;
  bool CustomFile;
  TCommandResult (TTabletSession::*Run)();
};

void PrintTo(const TWritingCommand& Case, std::ostream* Out) {
  *Out << Case.Name;
}

// The commands that write the preference file itself.
const TWritingCommand WritingCommands[] = {{"Apply", false, &TTabletSession::Apply},
                                           {"Save", true, &TTabletSession::Save},
                                           {"SaveFile", false, &TTabletSession::SaveFile},
                                           {"Restore", false, &TTabletSession::RestoreBackupPoint}};

class TSessionReadOnlyFile : public TSessionApply, public testing::WithParamInterface<TWritingCommand> {};

TEST_P(TSessionReadOnlyFile, IsRefusedBeforeAnythingIsAskedStoppedOrWritten) {
  const TWritingCommand& Case = GetParam();
  const std::string Path = Case.CustomFile ? LoadCustomFile() : LoadDriverFile();
  Edit(0);
  // A backup point unlike the file, so that a restore would change it.
  Temp.Write("program/Backup/FirstRunBackup.bak", SimplePreferenceXml({{0, "Default"}}));
  const std::string Before = TTempFolder::Read(Path);
  const std::set<std::string> Backups = NamesIn(Temp.File("program/Backup"));
  fs::permissions(Path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                  fs::perm_options::replace);
  Journal.clear();

  const TCommandResult Result = Told((*Session.*Case.Run)());
  fs::permissions(Path, fs::perms::owner_write, fs::perm_options::add);

  EXPECT_EQ(Result.Status, TCommandStatus::Failed);
  EXPECT_EQ(Result.Failure.toStdString(), "The preference file is read-only.");
  EXPECT_EQ(Journal, TJournal{"Message The preference file is read-only."});
  EXPECT_EQ(TTempFolder::Read(Path), Before);
  EXPECT_EQ(NamesIn(Temp.File("program/Backup")), Backups) << "a backup was made";
  EXPECT_FALSE(Result.Reloaded);
}

INSTANTIATE_TEST_SUITE_P(Commands, TSessionReadOnlyFile, testing::ValuesIn(WritingCommands),
                         [](const testing::TestParamInfo<TWritingCommand>& Info) { return Info.param.Name; });

// A timestamped backup that cannot be made: the write goes on, and once it is
// over the user is told "Saved without a backup" with the reason, which the
// result carries; no failure hides the write.
enum class TNoBackup { FolderInItsPlace, ReadOnlyBackupFolder, FileForTheBackupFolder };
const char* const NoBackupNames[] = {"FolderInItsPlace", "ReadOnlyBackupFolder", "FileForTheBackupFolder"};

void PrintTo(TNoBackup Obstacle, std::ostream* Out) {
  *Out << NoBackupNames[static_cast<int>(Obstacle)];
}

using TNoBackupParam = std::tuple<TWritingCommand, TNoBackup>;

// Every writing command with every obstacle, but Restore without its Backup
// folder, where its backup point lives.
std::vector<TNoBackupParam> NoBackupCases() {
  std::vector<TNoBackupParam> Cases;
  for (const TWritingCommand& Command : WritingCommands)
    for (const TNoBackup Obstacle :
         {TNoBackup::FolderInItsPlace, TNoBackup::ReadOnlyBackupFolder, TNoBackup::FileForTheBackupFolder})
      if (Command.Run != &TTabletSession::RestoreBackupPoint || Obstacle != TNoBackup::FileForTheBackupFolder)
        Cases.emplace_back(Command, Obstacle);
  return Cases;
}

class TSessionNoBackup : public TSessionApply, public testing::WithParamInterface<TNoBackupParam> {};

TEST_P(TSessionNoBackup, WritesAllTheSameAndSaysWhyThereIsNoBackup) {
  const auto& [Case, Obstacle] = GetParam();
  const bool Restore = Case.Run == &TTabletSession::RestoreBackupPoint;
  const std::string Path = Case.CustomFile ? LoadCustomFile() : LoadDriverFile();
  const Pen Edited = Edit(0);
  if (Restore)
    Temp.Write("program/Backup/FirstRunBackup.bak", SimplePreferenceXml({{0, "Default"}}));
  const std::string Backup = Temp.File("program/Backup");
  std::string Reason; // how it begins: the system's own words follow
  std::optional<TReadOnlyFolder> ReadOnly;
  switch (Obstacle) {
  case TNoBackup::FolderInItsPlace:
    fs::create_directories(TimestampedBackup());
    Reason = "Cannot replace " + TimestampedBackup() + ": ";
    break;
  case TNoBackup::ReadOnlyBackupFolder:
    ReadOnly.emplace(Backup);
    if (!ReadOnly->Effective())
      GTEST_SKIP() << "this process can write into a write-protected folder";
    Reason = "Cannot create a temporary file beside " + TimestampedBackup() + ": ";
    break;
  case TNoBackup::FileForTheBackupFolder:
    fs::remove_all(Backup);
    Temp.Write("program/Backup", "a file where the folder should be");
    Reason = "Cannot make the folder " + Backup;
    break;
  }
  Journal.clear();
  Prompts->Answers = {true};

  const TCommandResult Result = Told((*Session.*Case.Run)());
  ReadOnly.reset();

  EXPECT_EQ(Result.Status, TCommandStatus::DoneWithoutBackup);
  EXPECT_TRUE(Result.Written);
  EXPECT_FALSE(Result.BackedUp);
  EXPECT_EQ(Result.BackupFailure.toStdString().rfind(Reason, 0), 0u) << Result.BackupFailure.toStdString();
  EXPECT_EQ(Result.Failure, QStringLiteral("Saved without a backup: ") + Result.BackupFailure);
  ASSERT_FALSE(Journal.empty());
  EXPECT_EQ(Journal.back(), "Message " + Result.Failure.toStdString());
  EXPECT_EQ(std::count_if(Journal.begin(), Journal.end(),
                          [](const std::string& Entry) { return Entry.rfind("Message", 0) == 0; }),
            1)
      << "a message besides the one that says it all";
  if (Restore)
    EXPECT_EQ(PensIn(Path), PensIn(BackupPoint()));
  else
    EXPECT_EQ(PensIn(Path).at(0), Edited);
}

// Without the write the file is as it was: the backup is not missed, the write's failure is the news.
TEST_F(TSessionApply, AFailedWriteWithoutItsBackupSaysOnlyThatItFailed) {
  const std::string Path = LoadDriverFile();
  Edit(0);
  const std::string Before = TTempFolder::Read(Path);
  fs::create_directories(TimestampedBackup());
  Prompts->Answers = {true};
  TCommandResult Result;
  {
    TReadOnlyFolder ReadOnly(fs::path(Path).parent_path().string());
    if (!ReadOnly.Effective())
      GTEST_SKIP() << "this process can write into a write-protected folder";
    Result = Told(Session->SaveFile());
  }
  EXPECT_EQ(Result.Status, TCommandStatus::Failed);
  EXPECT_FALSE(Result.Written);
  EXPECT_FALSE(Result.BackedUp);
  EXPECT_EQ(Result.Failure.toStdString(), "Save file error...");
  EXPECT_EQ(TTempFolder::Read(Path), Before);
  for (const TShownPrompt& Shown : Prompts->Shown)
    EXPECT_FALSE(Shown.Text.startsWith("Saved without a backup")) << Shown.Text.toStdString();
}

std::string NoBackupCaseName(const testing::TestParamInfo<TNoBackupParam>& Info) {
  return std::string(std::get<0>(Info.param).Name) + "_" + NoBackupNames[static_cast<int>(std::get<1>(Info.param))];
}

INSTANTIATE_TEST_SUITE_P(Commands, TSessionNoBackup, testing::ValuesIn(NoBackupCases()), NoBackupCaseName);

// ---------------------------------------------------------------------------
// The backup point.

TEST_F(TSessionApply, CreateHoldsWhatWasAppliedAndNotWhatWasOnlyEdited) {
  const std::string Path = LoadDriverFile();
  const std::vector<Pen> Original = PensIn(Path);
  const Pen Edited = Edit(0);
  Prompts->Answers = {true};
  Told(Session->CreateBackupPoint());
  EXPECT_EQ(PensIn(BackupPoint()), Original);

  Prompts->Answers = {true, true};
  Told(Session->Apply());
  Told(Session->CreateBackupPoint());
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

    const TCommandResult Result = Told(Session->RestoreBackupPoint());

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

    const TCommandResult Result = Told(Session->RestoreBackupPoint());

    EXPECT_EQ(Result.Status, TCommandStatus::Failed);
    EXPECT_FALSE(Result.Reloaded);
    EXPECT_EQ(Journal, Steps({{AskRestore, ApplyingStarts},
                              Stops,
                              {"Step Creating a backup...", "Step done", "Step Restoring settings...", "Step done",
                               "Step Restarting service..."},
                              Starts,
                              {"Step done", "Progress ends", "Message Unable to restore backup..."}}));
    EXPECT_EQ(TTempFolder::Read(Path), FileBytes);
    EXPECT_EQ(TTempFolder::Read(BackupPoint()), Unreadable);
    EXPECT_EQ(Session->SelectedPen(), 2);
    EXPECT_EQ(SessionPens()[2], Edited);
    EXPECT_EQ(Session->FilePath(), Path);

    ASSERT_TRUE(Session->FileLoaded());
    Prompts->Answers = {true};
    Told(Session->CreateBackupPoint());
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

  const TCommandResult Result = Told(Session->RestoreBackupPoint());

  EXPECT_EQ(Result.Status, TCommandStatus::Failed);
  EXPECT_FALSE(Result.Reloaded);
  EXPECT_EQ(TTempFolder::Read(Path), FileBytes);
  EXPECT_EQ(Services.States["WTabletServiceISD"], TServiceState::Running);
  ASSERT_FALSE(Prompts->Shown.empty());
  EXPECT_EQ(Prompts->Shown.back().Text,
            "The tablet service WTabletServiceISD did not stop in time. Nothing was written.");
  EXPECT_EQ(std::count(Journal.begin(), Journal.end(), "Last step Backup restored..."), 0);
  EXPECT_EQ(SessionPens()[0], Edited);
}

// The backup-point commands let no error out either: it is their result, shown
// with the system's reason.
TEST_F(TSessionApply, BackupPointErrorsAreResultsWithTheirReason) {
  const std::string Path = LoadDriverFile();
  const std::string FileBytes = TTempFolder::Read(Path);
  const Pen Edited = Edit(0);

  Services.RefuseConnection = true;
  Journal.clear();
  Prompts->Answers = {true};
  TCommandResult Result = Told(Session->RestoreBackupPoint());
  EXPECT_EQ(Result.Status, TCommandStatus::Failed);
  EXPECT_FALSE(Result.Reloaded);
  EXPECT_EQ(Result.FailureDetails.toStdString(),
            std::system_error(std::make_error_code(std::errc::permission_denied), "OpenSCManager").what());
  EXPECT_EQ(Journal, (TJournal{AskRestore, ApplyingStarts, "Connect", "Release", "Progress ends",
                               "Error Restore preference file: Unable to restore backup..."}));
  Services.RefuseConnection = false;

  fs::remove(BackupPoint());
  Temp.Write("program/Backup/FirstRunBackup.bak/inside", "x");
  Journal.clear();
  Prompts->Answers = {true};
  Result = Told(Session->CreateBackupPoint());
  EXPECT_EQ(Result.Status, TCommandStatus::Failed);
  EXPECT_NE(Result.FailureDetails.toStdString().find("FirstRunBackup.bak"), std::string::npos)
      << Result.FailureDetails.toStdString();
  EXPECT_EQ(Journal, (TJournal{AskCreate, "Error Backup preference file: Unable to create backup point..."}));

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
    EXPECT_EQ(Told(Session->RestoreBackupPoint()).Status, TCommandStatus::Failed);
  }
  EXPECT_EQ(
      Journal,
      Steps({{AskRestore, ApplyingStarts},
             Stops,
             {"Step Creating a backup...", "Step done", "Step Restoring settings...", "Step Restarting service..."},
             Starts,
             {"Step done", "Progress ends", "Error Restore preference file: Unable to restore backup..."}}));
  EXPECT_EQ(TTempFolder::Read(Path), FileBytes);
}

// ---------------------------------------------------------------------------
// Wacom's utility.

TEST_F(TSessionApply, TheUtilityIsTheFirstCandidateThatExists) {
  const std::string ProgramFiles = Temp.File("programfiles");
  const char* const Candidates[] = {"Tablet/Wacom/32/PrefUtil.exe", "Tablet/Pen/32/PrefUtil.exe",
                                    "Tablet/ISD/Setup/Prefutil.exe"};
  Make();
  EXPECT_EQ(Told(Session->RunUtility()).Status, TCommandStatus::Failed);
  EXPECT_EQ(Journal, TJournal{"Message Please use Wacom Tablet Preference File Utility."});

  Temp.Write("programfiles/" + std::string(Candidates[2]), "");
  Temp.Write("programfiles/" + std::string(Candidates[1]), "");
  Journal.clear();
  EXPECT_EQ(Told(Session->RunUtility()).Status, TCommandStatus::Done);
  EXPECT_EQ(Journal, TJournal{"Run " + NativePath(ProgramFiles + "/" + Candidates[1])});
}

} // namespace
