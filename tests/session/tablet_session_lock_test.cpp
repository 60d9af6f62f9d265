// The lock every read and write of the preference file holds against other
// Quillmere processes: a write waits while another holds it and then gives up with
// nothing written, a read waits and then reads; the lock and the temporary file of
// a writer killed midway are cleared by the next write.
#include "file_spellings.h"
#include "preference_lock.h"
#include "session_commands.h"
#include "temporary_folder_moved.h"

#include <QDir>
#include <QFileInfo>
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
            {"Step Creating a backup...", "Step done", "Step Saving new settings...", "Step done",
             "Step Restarting service..."},
            Starts,
            {"Step done", "Last step Changes applied...", "Progress ends"}}),
     false},
    {"Save",
     true,
     &TTabletSession::Save,
     AskSave,
     "Saving changes...",
     {"Step Saving changes...", "Step done", "Last step Changes saved...", "Progress ends"},
     false},
    // Save file shows no steps of its own, only the wait.
    {"SaveFile", false, &TTabletSession::SaveFile, AskSave, "Saving changes...", {"Progress ends"}, false},
    {"Restore", false, &TTabletSession::RestoreBackupPoint, AskRestore, "Applying changes",
     Steps({{"Step Stopping service..."},
            Stops,
            {"Step Creating a backup...", "Step done", "Step Restoring settings...", "Step done",
             "Step Restarting service..."},
            Starts,
            {"Step done", "Last step Backup restored...", "Progress ends"}}),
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
    Other.emplace(Path);
    ASSERT_TRUE(Other->TryLock(0ms));
    Journal.clear();
    Prompts->Answers = {true};
  }

  std::string Path;
  std::vector<Pen> Original;
  std::string Bytes;
  Pen Edited;
  std::optional<TPreferenceLock> Other;
};

TEST_P(TSessionLocked, WaitsThenGivesUpWithoutBackupServicesOrWrite) {
  const TLockCase& Case = GetParam();
  WriteLockWait = 50ms;
  Prepare();

  const TCommandResult Result = Told((*Session.*Case.Run)());

  EXPECT_EQ(Result.Status, TCommandStatus::Failed);
  EXPECT_FALSE(Result.Reloaded);
  // No service is asked anything: they would appear in the journal.
  EXPECT_EQ(Journal, (TJournal{Case.Ask, "Progress " + Case.Caption + ": " + Waiting, "Progress ends", Busy}));
  EXPECT_EQ(TTempFolder::Read(Path), Bytes);
  EXPECT_EQ(NamesIn(Temp.File("program/Backup")), std::set<std::string>{"FirstRunBackup.bak"});
  EXPECT_EQ(SessionPens()[0], Edited);
  EXPECT_TRUE(Other->IsLocked());
}

// The other lets go while the wait is shown: the command goes on from there.
TEST_P(TSessionLocked, GoesOnOnceTheOtherHasFinished) {
  const TLockCase& Case = GetParam();
  Prepare();
  Progress.OnStep = [&](const std::string& Step) {
    if (Step == Waiting)
      Other->Unlock();
  };

  const TCommandResult Result = Told((*Session.*Case.Run)());

  EXPECT_EQ(Result.Status, TCommandStatus::Done);
  EXPECT_EQ(Journal, Steps({{Case.Ask, "Progress " + Case.Caption + ": " + Waiting}, Case.AfterWait}));
  EXPECT_EQ(PensIn(TimestampedBackup()), Original);
  std::vector<Pen> Expected = Original;
  if (!Case.Restores)
    Expected[0] = Edited;
  EXPECT_EQ(PensIn(Path), Expected);
  EXPECT_TRUE(TPreferenceLock(Path).TryLock(0ms)) << "the lock outlived the command";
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
    TPreferenceLock Other(Path);
    ASSERT_TRUE(Other.TryLock(0ms));
    WriteLockWait = Case.FreedDuringTheWait ? TDesktop().WriteLockWait : 50ms;
    Progress.OnStep = [&](const std::string& Step) {
      if (Case.FreedDuringTheWait && Step == Waiting)
        Other.Unlock();
    };
    Journal.clear();

    EXPECT_EQ(Told(Make().Load(TLoadMode::FindDriverFile)).Status, TLoadStatus::Loaded);

    EXPECT_EQ(Journal, (TJournal{"Progress Reading preference file: " + Waiting, "Progress ends"}));
    EXPECT_EQ(SessionPens(), PensIn(Path));
    EXPECT_EQ(Other.IsLocked(), !Case.FreedDuringTheWait);
  }
}

// A command line's run reads the file, then writes it: one command, one wait. The
// lock its read takes is held to the end of its write; once its wait has run out,
// its write does not wait again. The window's load and its later write each wait.
TEST_F(TSessionApply, ARunThatReadsThenWritesWaitsOnceInAll) {
  const std::string ReadWait = "Progress Reading preference file: " + Waiting;
  const std::string WriteWait = "Progress Saving changes...: " + Waiting;
  const struct {
    const char* Name;
    bool Hold;                    // HoldLockFromReadToWrite
    bool FreedDuringTheReadsWait; // else the other holds it throughout
    TJournal Expected;            // from the read to the end of the write
    TCommandStatus Status;
  } Cases[] = {
      {"command line, held throughout",
       true,
       false,
       {ReadWait, "Progress ends", AskSave, Busy},
       TCommandStatus::Failed},
      {"command line, freed during the read's wait",
       true,
       true,
       {ReadWait, "Progress ends", AskSave},
       TCommandStatus::Done},
      {"window, held throughout",
       false,
       false,
       {ReadWait, "Progress ends", AskSave, WriteWait, "Progress ends", Busy},
       TCommandStatus::Failed},
      {"window, freed during the read's wait", false, true, {ReadWait, "Progress ends", AskSave}, TCommandStatus::Done},
  };
  const std::string Path = Temp.Write("custom/My Curves.dat", SimplePreferenceXml({{0, "Default"}, {3, "Paint"}}));
  int Row = 0;
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TPreferenceLock Other(Path);
    ASSERT_TRUE(Other.TryLock(0ms));
    HoldLockFromReadToWrite = Case.Hold;
    WriteLockWait = Case.FreedDuringTheReadsWait ? TDesktop().WriteLockWait : 50ms;
    Progress.OnStep = [&](const std::string& Step) {
      if (Case.FreedDuringTheReadsWait && Step == Waiting)
        Other.Unlock();
    };
    Journal.clear();

    ASSERT_EQ(Told(Make().LoadFile(Path)).Status, TLoadStatus::Loaded);
    if (Case.FreedDuringTheReadsWait) {
      // Between the read and the write, the command line's run holds the lock.
      TPreferenceLock Between(Path);
      EXPECT_EQ(Between.TryLock(0ms), !Case.Hold);
    }
    const Pen Edited = Edit(0, 200 + ++Row, 100);
    Prompts->Answers = {true};
    const TCommandResult Result = Told(Session->SaveFile());

    EXPECT_EQ(Result.Status, Case.Status);
    EXPECT_EQ(Journal, Case.Expected);
    EXPECT_EQ(PensIn(Path).at(0) == Edited, Case.Status == TCommandStatus::Done);
    EXPECT_EQ(Other.IsLocked(), !Case.FreedDuringTheReadsWait);
    Other.Unlock();
    EXPECT_TRUE(TPreferenceLock(Path).TryLock(0ms)) << "the lock outlived the write";
  }
}

// ---------------------------------------------------------------------------
// A writer killed midway.

// Starts a real writer of Path in a process of its own and returns once it is
// writing: it holds the lock, and its temporary file is there.
void StartWriting(QProcess& Writer, const std::string& Path) {
  Writer.start(QString::fromStdString(Utf8Of(fs::absolute(PathOf(QUILLMERE_INTERRUPTED_WRITE)))),
               {QString::fromStdString(Path)});
  QByteArray Said;
  while (!Said.contains("writing") && Writer.waitForReadyRead(60000))
    Said += Writer.readAllStandardOutput();
  ASSERT_TRUE(Said.contains("writing")) << "the writer did not begin: " << Writer.errorString().toStdString()
                                        << ", exit code " << Writer.exitCode();
}

void Kill(QProcess& Writer) {
  Writer.kill();
  ASSERT_TRUE(Writer.waitForFinished(60000));
  EXPECT_EQ(Writer.exitStatus(), QProcess::CrashExit);
}

// A real writer of Path, killed once it is writing: its lock file and its temporary
// file stay behind.
void KillWhileWriting(const std::string& Path) {
  QProcess Writer;
  StartWriting(Writer, Path);
  Kill(Writer);
}

// What the lock file of Path says: the id of the process that holds it (or held it
// when it died), empty when nobody does.
std::string LockFileText(const std::string& Path) {
  return TTempFolder::Read(QDir::toNativeSeparators(PreferenceLockPath(Path)).toStdString());
}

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
  KillWhileWriting(Other);
  const std::set<std::string> OthersLeftover = Without(NamesIn(Folder), Files);
  ASSERT_EQ(OthersLeftover.size(), 1u) << "the killed write left no temporary file";
  // Each writer takes over the lock of the one killed before it and removes its
  // temporary file: however many are killed, one is left.
  for (int Killed = 1; Killed <= 3; ++Killed) {
    SCOPED_TRACE(Killed);
    KillWhileWriting(Path);
    ASSERT_EQ(Without(NamesIn(Folder), Files).size(), 2u);
    ASSERT_NE(LockFileText(Path), "") << "the killed writer's lock file names nobody";
  }
  const Pen Edited = Edit(0);
  Journal.clear();
  Prompts->Answers = {true};

  EXPECT_EQ(Told(Session->Save()).Status, TCommandStatus::Done);

  // The dead writer's lock is taken over at once, without a wait.
  EXPECT_EQ(Journal, (TJournal{AskSave, "Progress Saving changes...: Saving changes...", "Step done",
                               "Last step Changes saved...", "Progress ends"}));
  EXPECT_EQ(PensIn(Path).at(0), Edited);
  std::set<std::string> Kept = Files;
  Kept.insert(OthersLeftover.begin(), OthersLeftover.end());
  EXPECT_EQ(NamesIn(Folder), Kept);
  EXPECT_EQ(TTempFolder::Read(Other), OtherBytes);
  EXPECT_EQ(LockFileText(Path), "") << "the lock outlived the command";

  // The other file's lock, left by its own killed writer, is taken over too (and so cleared).
  TPreferenceLock OthersLock(Other);
  EXPECT_TRUE(OthersLock.TryLock(0ms));
  EXPECT_EQ(NamesIn(Folder), Files);
}

// ---------------------------------------------------------------------------
// One file, one lock, whatever path reaches it.

TEST(PreferenceLockPath, IsOneForEverySpellingOfOneFileAndAnotherForAnotherFile) {
  TTempFolder Temp;
  const TTemporaryFolderMoved Locks(Temp.File("tmp"));
  const std::string File = Temp.Write("prefs/Wacom_Tablet.dat", "x");
  const std::string Other = Temp.Write("prefs/Pen_Tablet.dat", "x");
  const QString Lock = PreferenceLockPath(File);
  ASSERT_FALSE(Lock.isEmpty());
  for (const TSpelling& Spelling : OtherSpellings(File, Temp.File("spellings"))) {
    SCOPED_TRACE(Spelling.Name);
    EXPECT_EQ(PreferenceLockPath(Spelling.Path), Lock) << Spelling.Path;
  }
  const struct {
    const char* Name;
    std::string Path;
  } Others[] = {
      {"another file beside it", Other},
      {"its name in another folder", Temp.Write("elsewhere/Wacom_Tablet.dat", "x")},
      {"a file not there yet", Temp.File("prefs/Wacom_Tablet.dat.new")},
  };
  for (const auto& Case : Others) {
    SCOPED_TRACE(Case.Name);
    EXPECT_NE(PreferenceLockPath(Case.Path), Lock);
  }
  // Held through one spelling, it is held for every other.
  TPreferenceLock Holder(File);
  ASSERT_TRUE(Holder.TryLock(0ms));
  for (const TSpelling& Spelling : OtherSpellings(File, Temp.File("more spellings"))) {
    SCOPED_TRACE(Spelling.Name);
    TPreferenceLock Through(Spelling.Path);
    EXPECT_FALSE(Through.TryLock(0ms));
    EXPECT_TRUE(Through.HeldElsewhere());
  }
  TPreferenceLock OthersLock(Other);
  EXPECT_TRUE(OthersLock.TryLock(0ms));
}

// A writer killed while it wrote through one spelling of the file, the next write
// through another: the dead writer's lock is taken over at once, and its temporary
// file, beside the real file, removed; another file's leftover stays.
TEST_F(TSessionApply, AKilledWritersLockAndLeftoverAreClearedThroughAnySpelling) {
  const std::string Xml = SimplePreferenceXml({{0, "Default"}, {3, "Paint"}});
  int Row = 0;
  for (const bool WriterThroughTheSpelling : {false, true}) {
    const std::string Folder = Temp.File(WriterThroughTheSpelling ? "through spelling" : "through own path");
    const std::string Path = Temp.Write(Utf8Of(PathOf(Folder).filename()) + "/My Curves.dat", Xml);
    const std::string Other = Temp.Write(Utf8Of(PathOf(Folder).filename()) + "/Other.dat", Xml);
    KillWhileWriting(Other);
    const std::set<std::string> Files = {"My Curves.dat", "Other.dat"};
    const std::set<std::string> OthersLeftover = Without(NamesIn(Folder), Files);
    ASSERT_EQ(OthersLeftover.size(), 1u);
    std::set<std::string> Kept = Files;
    Kept.insert(OthersLeftover.begin(), OthersLeftover.end());
    for (const TSpelling& Spelling : OtherSpellings(Path, Folder + " spellings")) {
      SCOPED_TRACE(Spelling.Name +
                   (WriterThroughTheSpelling ? ", the killed writer through it" : ", the next write through it"));
      KillWhileWriting(WriterThroughTheSpelling ? Spelling.Path : Path);
      ASSERT_EQ(Without(NamesIn(Folder), Kept).size(), 1u)
          << "the killed writer left no temporary file beside the file";
      ASSERT_NE(LockFileText(Path), "") << "the killed writer's lock file names nobody";
      ASSERT_EQ(Told(Make().LoadFile(WriterThroughTheSpelling ? Path : Spelling.Path)).Status, TLoadStatus::Loaded);
      const Pen Edited = Edit(0, 200 + ++Row, 100);
      Journal.clear();
      Prompts->Answers = {true};

      EXPECT_EQ(Told(Session->SaveFile()).Status, TCommandStatus::Done);

      // No wait: the dead writer's lock is taken over at once.
      EXPECT_EQ(Journal, (TJournal{AskSave}));
      EXPECT_EQ(PensIn(Path).at(0), Edited);
      EXPECT_EQ(NamesIn(Folder), Kept);
      EXPECT_EQ(LockFileText(Path), "");
    }
  }
}

// A live writer holds the lock: a write through another spelling waits for it and
// never runs the clean-up, which would remove the live writer's temporary file.
TEST_F(TSessionApply, ALiveWritersTemporaryFileIsNeverRemovedThroughAnotherSpelling) {
  WriteLockWait = 50ms;
  const std::string Path = Temp.Write("custom/My Curves.dat", SimplePreferenceXml({{0, "Default"}, {3, "Paint"}}));
  const std::string Folder = Temp.File("custom");
  int Row = 0;
  for (const TSpelling& Spelling : OtherSpellings(Path, Temp.File("spellings"))) {
    SCOPED_TRACE(Spelling.Name);
    const std::string Bytes = TTempFolder::Read(Path);
    QProcess Writer;
    StartWriting(Writer, Path);
    const std::set<std::string> Writing = NamesIn(Folder);
    ASSERT_EQ(Writing.size(), 2u) << "the live writer has no temporary file";
    ASSERT_EQ(Told(Make().LoadFile(Spelling.Path)).Status, TLoadStatus::Loaded);
    // A value of its own each round: the last round's is in the file already.
    const Pen Edited = Edit(0, 200 + ++Row, 100);
    Journal.clear();
    Prompts->Answers = {true};

    EXPECT_EQ(Told(Session->SaveFile()).Status, TCommandStatus::Failed);

    EXPECT_EQ(Journal, (TJournal{AskSave, "Progress Saving changes...: " + Waiting, "Progress ends", Busy}));
    EXPECT_EQ(NamesIn(Folder), Writing) << "the live writer's temporary file was touched";
    EXPECT_EQ(TTempFolder::Read(Path), Bytes);

    // Once it is killed, its lock is taken over and its temporary file removed.
    Kill(Writer);
    Journal.clear();
    Prompts->Answers = {true};
    EXPECT_EQ(Told(Session->SaveFile()).Status, TCommandStatus::Done);
    EXPECT_EQ(Journal, (TJournal{AskSave}));
    EXPECT_EQ(NamesIn(Folder), std::set<std::string>{"My Curves.dat"});
    EXPECT_EQ(PensIn(Path).at(0), Edited);
  }
}

// ---------------------------------------------------------------------------
// A lock that cannot be made at all.

TEST_F(TSessionApply, ALockThatCannotBeMadeIsNamedAndNothingIsWritten) {
  const std::string Path = LoadDriverFile();
  const std::string Bytes = TTempFolder::Read(Path);
  Edit(0);
  Journal.clear();
  Prompts->Answers = {true};
  TCommandResult Result;
  QString LockPath;
  {
    const TTemporaryFolderMoved Moved(Temp.File("no such folder"), false);
    LockPath = PreferenceLockPath(Path);
    Result = Told(Session->SaveFile());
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
