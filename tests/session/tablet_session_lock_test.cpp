// The lock every read and write of the preference file holds against other
// Quillmere processes: a write waits while another holds it and then gives up with
// nothing written, a read waits and then reads; the lock and the temporary file of
// a writer killed midway are cleared by the next write.
#include "preference_lock.h"
#include "session_commands.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>

#include <chrono>

namespace {

using namespace session_test;
using namespace std::chrono_literals;

const std::string Waiting = "Waiting for another Quillmere to finish writing...";
const std::string Busy = "Message Another Quillmere is writing the preference file.";

struct TLockCase {
  const char* Name;
  bool CustomFile;
  TCommandResult (TTabletSession::*Run)();
  std::string Ask;
  std::string Caption; // of the progress that shows the wait
  TJournal AfterWait;  // the rest of the journal when the lock comes free during the wait
  bool Restores;       // writes the backup point rather than the edit
};

void PrintTo(const TLockCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

const TLockCase LockCases[] = {
    {"Apply", false, &TTabletSession::Apply, AskApply, "Applying changes",
     Steps({{"Step Stopping service..."},
            Stops,
            {"Step Creating a backup...", "Pause 300", "Step Saving new settings...", "Pause 300",
             "Step Restarting service..."},
            Starts,
            {"Pause 300", "Step Changes applied...", "Pause 1200", "Progress ends"}}),
     false},
    {"Save",
     true,
     &TTabletSession::Save,
     AskSave,
     "Saving changes...",
     {"Step Saving changes...", "Pause 300", "Step Changes saved...", "Pause 1200", "Progress ends"},
     false},
    // Save file shows no steps of its own, only the wait.
    {"SaveFile", false, &TTabletSession::SaveFile, AskSave, "Saving changes...", {"Progress ends"}, false},
    {"Restore", false, &TTabletSession::RestoreBackupPoint, AskRestore, "Applying changes",
     Steps({{"Step Stopping service..."},
            Stops,
            {"Step Creating a backup...", "Pause 300", "Step Restoring settings...", "Pause 300",
             "Step Restarting service..."},
            Starts,
            {"Pause 300", "Step Backup restored...", "Pause 1200", "Progress ends"}}),
     true},
};

// Another Quillmere holds the lock of the file each command writes.
class TSessionLocked : public TSessionApply, public testing::WithParamInterface<TLockCase> {
protected:
  void Prepare() {
    Path = GetParam().CustomFile ? LoadCustomFile() : LoadDriverFile();
    Original = PensIn(Path);
    Bytes = TTempFolder::Read(Path);
    Edited = Edit(0);
    Other.emplace(PreferenceLockPath(Path));
    ASSERT_TRUE(Other->tryLock());
    Journal.clear();
    Prompts->Answers = {true};
  }

  std::string Path;
  std::vector<Pen> Original;
  std::string Bytes;
  Pen Edited;
  std::optional<QLockFile> Other;
};

TEST_P(TSessionLocked, WaitsThenGivesUpWithoutBackupServicesOrWrite) {
  const TLockCase& Case = GetParam();
  WriteLockWait = 50ms;
  Prepare();

  const TCommandResult Result = (*Session.*Case.Run)();

  EXPECT_EQ(Result.Status, TCommandStatus::Failed);
  EXPECT_FALSE(Result.Reloaded);
  // No service is asked anything: they would appear in the journal.
  EXPECT_EQ(Journal, (TJournal{Case.Ask, "Progress " + Case.Caption + ": " + Waiting, "Progress ends", Busy}));
  EXPECT_EQ(TTempFolder::Read(Path), Bytes);
  EXPECT_EQ(NamesIn(Temp.File("program/Backup")), std::set<std::string>{"FirstRunBackup.bak"});
  EXPECT_EQ(SessionPens()[0], Edited);
  EXPECT_TRUE(Other->isLocked());
}

// The other lets go while the wait is shown: the command goes on from there.
TEST_P(TSessionLocked, GoesOnOnceTheOtherHasFinished) {
  const TLockCase& Case = GetParam();
  Prepare();
  Progress.OnStep = [&](const std::string& Step) {
    if (Step == Waiting)
      Other->unlock();
  };

  const TCommandResult Result = (*Session.*Case.Run)();

  EXPECT_EQ(Result.Status, TCommandStatus::Done);
  EXPECT_EQ(Journal, Steps({{Case.Ask, "Progress " + Case.Caption + ": " + Waiting}, Case.AfterWait}));
  EXPECT_EQ(PensIn(TimestampedBackup()), Original);
  std::vector<Pen> Expected = Original;
  if (!Case.Restores)
    Expected[0] = Edited;
  EXPECT_EQ(PensIn(Path), Expected);
  EXPECT_FALSE(QFileInfo::exists(PreferenceLockPath(Path))) << "the lock outlived the command";
}

INSTANTIATE_TEST_SUITE_P(Commands, TSessionLocked, testing::ValuesIn(LockCases),
                         [](const testing::TestParamInfo<TLockCase>& Info) { return Info.param.Name; });

// A read does not meet another Quillmere's write either; once the wait has run out,
// it reads anyway.
TEST_F(TSessionApply, AReadWaitsWhileAnotherHoldsTheLock) {
  const struct {
    const char* Name;
    bool FreedDuringTheWait;
  } Cases[] = {{"freed during the wait", true}, {"held throughout", false}};
  const std::string Path = WriteDriverFile("Wacom_Tablet.dat", SimplePreferenceXml({{0, "Default"}}));
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    QLockFile Other(PreferenceLockPath(Path));
    ASSERT_TRUE(Other.tryLock());
    WriteLockWait = Case.FreedDuringTheWait ? TDesktop().WriteLockWait : 50ms;
    Progress.OnStep = [&](const std::string& Step) {
      if (Case.FreedDuringTheWait && Step == Waiting)
        Other.unlock();
    };
    Journal.clear();

    EXPECT_EQ(Make().Load(TLoadMode::FindDriverFile).Status, TLoadStatus::Loaded);

    EXPECT_EQ(Journal, (TJournal{"Progress Reading preference file: " + Waiting, "Progress ends"}));
    EXPECT_EQ(SessionPens(), PensIn(Path));
    EXPECT_EQ(Other.isLocked(), !Case.FreedDuringTheWait);
  }
}

// ---------------------------------------------------------------------------
// A writer killed midway.

// Starts a real writer of Path in a process of its own and kills it once it is
// writing: its lock and its temporary file stay behind.
void KillWhileWriting(const std::string& Path) {
  QProcess Writer;
  Writer.start(QString::fromStdString(Utf8Of(fs::absolute(PathOf(QUILLMERE_INTERRUPTED_WRITE)))),
               {QString::fromStdString(Path)});
  QByteArray Said;
  while (!Said.contains("writing") && Writer.waitForReadyRead(60000))
    Said += Writer.readAllStandardOutput();
  ASSERT_TRUE(Said.contains("writing")) << "the writer did not begin: " << Writer.errorString().toStdString()
                                        << ", exit code " << Writer.exitCode();
  Writer.kill();
  ASSERT_TRUE(Writer.waitForFinished(60000));
  EXPECT_EQ(Writer.exitStatus(), QProcess::CrashExit);
}

// Removes the locks of the killed writers of its files, however the test ends.
struct TKilledWritersLocks {
  std::vector<std::string> Files;
  ~TKilledWritersLocks() {
    for (const std::string& File : Files)
      QLockFile(PreferenceLockPath(File)).removeStaleLockFile();
  }
};

std::set<std::string> Without(std::set<std::string> Names, const std::set<std::string>& Gone) {
  for (const std::string& Name : Gone)
    Names.erase(Name);
  return Names;
}

TEST_F(TSessionApply, TheNextWriteTakesOverAKilledWritersLockAndRemovesItsTemporaryFile) {
  const std::string Path = LoadCustomFile();
  const std::string Folder = Temp.File("custom");
  // A file whose name begins with the preference file's, with a killed write of its own.
  const std::string Other = Temp.Write("custom/My Curves.dat.old", TTempFolder::Read(Path));
  const std::string OtherBytes = TTempFolder::Read(Other);
  const std::set<std::string> Files = {"My Curves.dat", "My Curves.dat.old"};
  const TKilledWritersLocks Locks{{Path, Other}};
  KillWhileWriting(Other);
  const std::set<std::string> OthersLeftover = Without(NamesIn(Folder), Files);
  ASSERT_EQ(OthersLeftover.size(), 1u) << "the killed write left no temporary file";
  // Each writer takes over the lock of the one killed before it and removes its
  // temporary file: however many are killed, one is left.
  for (int Killed = 1; Killed <= 3; ++Killed) {
    SCOPED_TRACE(Killed);
    KillWhileWriting(Path);
    ASSERT_EQ(Without(NamesIn(Folder), Files).size(), 2u);
    ASSERT_TRUE(QFileInfo::exists(PreferenceLockPath(Path))) << "the killed writer left no lock";
  }
  const Pen Edited = Edit(0);
  Journal.clear();
  Prompts->Answers = {true};

  EXPECT_EQ(Session->Save().Status, TCommandStatus::Done);

  // The dead writer's lock is taken over at once, without a wait.
  EXPECT_EQ(Journal, (TJournal{AskSave, "Progress Saving changes...: Saving changes...", "Pause 300",
                               "Step Changes saved...", "Pause 1200", "Progress ends"}));
  EXPECT_EQ(PensIn(Path).at(0), Edited);
  std::set<std::string> Kept = Files;
  Kept.insert(OthersLeftover.begin(), OthersLeftover.end());
  EXPECT_EQ(NamesIn(Folder), Kept);
  EXPECT_EQ(TTempFolder::Read(Other), OtherBytes);
  EXPECT_FALSE(QFileInfo::exists(PreferenceLockPath(Path)));

  // The other file's lock, left by its own killed writer, is taken over too (and so cleared).
  TPreferenceLock OthersLock(Other);
  EXPECT_TRUE(OthersLock.TryLock(0ms));
  EXPECT_EQ(NamesIn(Folder), Files);
}

// ---------------------------------------------------------------------------
// A lock that cannot be made at all.

#ifdef _WIN32
const char* const TemporaryFolderVariables[] = {"TMP", "TEMP"};
#else
const char* const TemporaryFolderVariables[] = {"TMPDIR"};
#endif

// The user's temporary folder is Folder while it lives.
class TTemporaryFolderMoved {
public:
  explicit TTemporaryFolderMoved(const std::string& Folder) {
    for (const char* Name : TemporaryFolderVariables) {
      Saved.push_back(GetEnvironmentVariableUtf8(Name));
      SetEnvironment(Name, Folder);
    }
  }
  ~TTemporaryFolderMoved() {
    for (std::size_t I = 0; I < Saved.size(); ++I) {
#ifndef _WIN32
      if (Saved[I].empty()) {
        unsetenv(TemporaryFolderVariables[I]);
        continue;
      }
#endif
      SetEnvironment(TemporaryFolderVariables[I], Saved[I]); // an empty value removes it on Windows
    }
  }
  TTemporaryFolderMoved(const TTemporaryFolderMoved&) = delete;
  TTemporaryFolderMoved& operator=(const TTemporaryFolderMoved&) = delete;

private:
  std::vector<std::string> Saved;
};

TEST_F(TSessionApply, ALockThatCannotBeMadeIsNamedAndNothingIsWritten) {
  const std::string Path = LoadDriverFile();
  const std::string Bytes = TTempFolder::Read(Path);
  Edit(0);
  Journal.clear();
  Prompts->Answers = {true};
  TCommandResult Result;
  QString LockPath;
  {
    const TTemporaryFolderMoved Moved(Temp.File("no such folder"));
    LockPath = PreferenceLockPath(Path);
    Result = Session->SaveFile();
  }

  EXPECT_EQ(Result.Status, TCommandStatus::Failed);
#ifdef _WIN32
  // Windows names the folder whether or not it exists; the lock file cannot be made in it.
  EXPECT_EQ(QDir::toNativeSeparators(QFileInfo(LockPath).path()).toStdString(), Temp.File("no such folder"));
  const std::string Where = QDir::toNativeSeparators(LockPath).toStdString();
#else
  // Qt names no temporary folder where the one set does not exist.
  EXPECT_EQ(LockPath, QString());
  const std::string Where = "the temporary folder does not exist.";
#endif
  EXPECT_EQ(Journal, (TJournal{AskSave, "Message The preference file cannot be locked for writing: " + Where}));
  EXPECT_EQ(TTempFolder::Read(Path), Bytes);
  EXPECT_EQ(NamesIn(Temp.File("program/Backup")), std::set<std::string>{"FirstRunBackup.bak"});
}

} // namespace
