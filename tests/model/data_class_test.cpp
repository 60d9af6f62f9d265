#include "data_class.h"

#include "file_lock.h"
#include "file_system.h"
#include "program_folder.h"
#include "temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// std::tm counts years from 1900 and months from 0, so January 2017 is stored as 117 and 0.
std::tm MakeTime(int Year, int Month, int Day, int Hour, int Minute, int Second) {
  std::tm Time{};
  Time.tm_year = Year - 1900;
  Time.tm_mon = Month - 1;
  Time.tm_mday = Day;
  Time.tm_hour = Hour;
  Time.tm_min = Minute;
  Time.tm_sec = Second;
  return Time;
}

// A handler whose writes only record the path: a backup is no write of its own
// but a copy of its file.
class TRecordingHandler : public TFileHandler {
public:
  using TFileHandler::TFileHandler;

  void Save() override { SavedPaths.push_back(FileName); }
  void SaveToFile(const std::string& Path) override { SavedPaths.push_back(Path); }
  void Reload() override {}
  void LoadFrom(const std::string&) override {}
  TWriteResult WriteCurves(const APen& NewPens) override {
    Pens = NewPens;
    return {true, {}, {}};
  }

  void SetLoaded(bool Value) { Loaded = Value; }
  void AddPen(const Pen& Record) { Pens.push_back(Record); }

  std::vector<std::string> SavedPaths;
};

// Bytes no writer of XML would give back as they are: a byte order mark, CRLF,
// an odd declaration and empty-element tags.
const std::string DriverBytes =
    "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<root>\r\n\t<x/>\r\n</root>\r\n";

class TFileHandlerTest : public ::testing::Test {
protected:
  void SetUp() override { SetProgramFolder(Folder.Path() + "program"); }
  void TearDown() override { SetProgramFolder(""); }

  TRecordingHandler MakeHandler(std::tm Time) {
    return TRecordingHandler(File, [Time] { return Time; });
  }

  std::string BackupFolder() const { return Folder.Path() + "program" + PathDelim + "Backup"; }
  std::string Backup(const std::string& Name) const { return BackupFolder() + PathDelim + Name; }

  TTempFolder Folder;
  std::string File = Folder.Write("Wacom_Tablet.dat", DriverBytes);
};

std::vector<std::string> NamesIn(const std::string& Folder) {
  std::vector<std::string> Names;
  if (DirectoryExists(Folder))
    for (const auto& Entry : std::filesystem::directory_iterator(Folder))
      Names.push_back(Entry.path().filename().string());
  std::sort(Names.begin(), Names.end());
  return Names;
}

TEST_F(TFileHandlerTest, BackupNameComesFromTheClockWhateverTheLocale) {
  struct TCase {
    std::tm Time;
    std::string Name;
  };
  const TCase Cases[] = {
      {MakeTime(2017, 1, 5, 9, 3, 7), "Tablet_01-05-2017_09-03-07.bak"},
      {MakeTime(2016, 3, 27, 14, 5, 9), "Tablet_03-27-2016_14-05-09.bak"},
      {MakeTime(2024, 12, 31, 23, 59, 59), "Tablet_12-31-2024_23-59-59.bak"},
      {MakeTime(2025, 7, 1, 0, 0, 0), "Tablet_07-01-2025_00-00-00.bak"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TRecordingHandler Handler = MakeHandler(Case.Time);
    Handler.SetLoaded(true);
    EXPECT_EQ(Handler.CreateBackup(), "");
    EXPECT_EQ(TTempFolder::Read(Backup(Case.Name)), DriverBytes);
    EXPECT_THAT(Handler.SavedPaths, IsEmpty()) << "a backup is a copy, not a write of the document";
  }
}

// Backups within one second each get a name of their own, so the first still
// holds the file as it was before the first write.
TEST_F(TFileHandlerTest, BackupsWithinOneSecondNeverOverwriteEachOther) {
  TRecordingHandler Handler = MakeHandler(MakeTime(2027, 1, 2, 10, 11, 12));
  Handler.SetLoaded(true);
  const std::string Contents[] = {DriverBytes, "second", "third"};
  for (const std::string& Content : Contents) {
    Folder.Write("Wacom_Tablet.dat", Content);
    EXPECT_EQ(Handler.CreateBackup(), "");
  }
  EXPECT_THAT(NamesIn(BackupFolder()), ElementsAre("Tablet_01-02-2027_10-11-12.bak", "Tablet_01-02-2027_10-11-12_2.bak",
                                                   "Tablet_01-02-2027_10-11-12_3.bak"));
  EXPECT_EQ(TTempFolder::Read(Backup("Tablet_01-02-2027_10-11-12.bak")), DriverBytes);
  EXPECT_EQ(TTempFolder::Read(Backup("Tablet_01-02-2027_10-11-12_2.bak")), "second");
  EXPECT_EQ(TTempFolder::Read(Backup("Tablet_01-02-2027_10-11-12_3.bak")), "third");
}

// A backup write that was killed leaves its temporary file under the name of a
// backup no later one takes; the next backup removes it, and nothing else.
TEST_F(TFileHandlerTest, BackupRemovesWhatKilledBackupWritesLeft) {
#ifdef _WIN32
  const std::string Leftovers[] = {"~Tablet_01-05-2017_09-03-06.bak.quillmere-12345.tmp",
                                   "~FirstRunBackup.bak.quillmere-678.tmp"};
  const std::string Kept[] = {"Tablet_01-05-2017_09-03-06.bak", "FirstRunBackup.bak", "notes.txt",
                              "~notes.txt.quillmere-12345.tmp", "~Tablet_01-05-2017_09-03-06.bak.other-12345.tmp"};
#else
  const std::string Leftovers[] = {".Tablet_01-05-2017_09-03-06.bak.quillmere-a1B2c3",
                                   ".FirstRunBackup.bak.quillmere-XyZ123"};
  const std::string Kept[] = {"Tablet_01-05-2017_09-03-06.bak", "FirstRunBackup.bak", "notes.txt",
                              ".notes.txt.quillmere-a1B2c3", ".Tablet_01-05-2017_09-03-06.bak.quillmere-a1B2"};
#endif
  for (const std::string& Name : Leftovers)
    Folder.Write("program/Backup/" + Name, "half a backup");
  std::vector<std::string> Expected = {"Tablet_01-05-2017_09-03-07.bak"};
  for (const std::string& Name : Kept) {
    Folder.Write("program/Backup/" + Name, "someone else's");
    Expected.push_back(Name);
  }
  std::sort(Expected.begin(), Expected.end());
  TRecordingHandler Handler = MakeHandler(MakeTime(2017, 1, 5, 9, 3, 7));
  Handler.SetLoaded(true);

  EXPECT_EQ(Handler.CreateBackup(), "");
  EXPECT_EQ(NamesIn(BackupFolder()), Expected);
  for (const std::string& Name : Kept)
    EXPECT_EQ(TTempFolder::Read(Backup(Name)), "someone else's") << Name;
}

// Another Quillmere backing up another preference file into the same folder holds
// it: a backup waits until it is done, and neither removes that one's temporary
// file while it writes it nor takes its name.
TEST_F(TFileHandlerTest, ABackupWaitsForAnotherBackupIntoTheSameFolder) {
  using namespace std::chrono_literals;
  ASSERT_TRUE(ForceDirectories(BackupFolder()));
  TFileLock Other(BackupFolderLockPath(BackupFolder()));
  ASSERT_TRUE(Other.TryLock(0ms));
#ifdef _WIN32
  const std::string Writing = "~Tablet_01-05-2017_09-03-07.bak.quillmere-12345.tmp";
#else
  const std::string Writing = ".Tablet_01-05-2017_09-03-07.bak.quillmere-a1B2c3";
#endif
  Folder.Write("program/Backup/" + Writing, "the other's backup, half written");
  TRecordingHandler Handler = MakeHandler(MakeTime(2017, 1, 5, 9, 3, 7));
  Handler.SetLoaded(true);
  std::atomic<bool> Done = false;
  std::string Reason = "not made";
  std::thread Backing([&] {
    Reason = Handler.CreateBackup();
    Done = true;
  });

  std::this_thread::sleep_for(300ms);
  EXPECT_FALSE(Done) << "made while another held the folder";
  EXPECT_TRUE(FileExists(Backup(Writing))) << "another's backup in progress was removed";
  Other.Unlock();
  Backing.join();

  EXPECT_EQ(Reason, "");
  // Once the other is gone, what it left is a leftover like any other.
  EXPECT_THAT(NamesIn(BackupFolder()), ElementsAre("Tablet_01-05-2017_09-03-07.bak"));
}

TEST_F(TFileHandlerTest, BackupCreatesTheMissingBackupFolderFirst) {
  TRecordingHandler Handler = MakeHandler(MakeTime(2017, 1, 5, 9, 3, 7));
  Handler.SetLoaded(true);
  ASSERT_FALSE(DirectoryExists(BackupFolder()));
  Handler.CreateBackup();
  EXPECT_THAT(NamesIn(BackupFolder()), ElementsAre("Tablet_01-05-2017_09-03-07.bak"));
}

TEST_F(TFileHandlerTest, BackupOfAnUnloadedHandlerTouchesNothing) {
  TRecordingHandler Handler = MakeHandler(MakeTime(2017, 1, 5, 9, 3, 7));
  EXPECT_EQ(Handler.CreateBackup(), ""); // nothing to keep, nothing missed
  EXPECT_THAT(Handler.SavedPaths, IsEmpty());
  EXPECT_FALSE(DirectoryExists(BackupFolder()));
}

// A backup that cannot be made throws nothing and shows nothing: its reason
// is the caller's to tell, once the write it came before is over.
TEST_F(TFileHandlerTest, ABackupThatCannotBeMadeGivesItsReason) {
  struct TCase {
    const char* Name;
    bool FileGone;                     // nothing left to copy
    bool FileForFolder;                // a file where the Backup folder goes
    std::optional<std::string> Reason; // the reason exactly, where it is ours
  };
  const std::vector<TCase> Cases = {
      {"the file to copy is gone", true, false, std::nullopt},
      {"a file where the Backup folder goes", false, true, "Cannot make the folder " + BackupFolder()},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    std::filesystem::remove_all(BackupFolder());
    Folder.Write("Wacom_Tablet.dat", DriverBytes);
    if (Case.FileGone)
      std::filesystem::remove(File);
    if (Case.FileForFolder)
      Folder.Write("program/Backup", "a file where the folder should be");
    TRecordingHandler Handler = MakeHandler(MakeTime(2017, 1, 5, 9, 3, 7));
    Handler.SetLoaded(true);
    std::string Reason;
    EXPECT_NO_THROW(Reason = Handler.CreateBackup());
    if (Case.Reason) {
      EXPECT_EQ(Reason, *Case.Reason);
    } else {
      EXPECT_THAT(Reason, ::testing::HasSubstr(File));
    }
    EXPECT_THAT(Handler.SavedPaths, IsEmpty());
    if (!Case.FileForFolder) {
      EXPECT_THAT(NamesIn(BackupFolder()), IsEmpty());
    }
  }
}

TEST_F(TFileHandlerTest, GettersReadTheHandlersArrays) {
  TRecordingHandler Handler = MakeHandler(MakeTime(2017, 1, 5, 9, 3, 7));
  Pen Record;
  Record.P2X = 400;
  Handler.AddPen(Record);
  ASSERT_EQ(Handler.GetPens().size(), 1u);
  EXPECT_EQ(Handler.GetPens()[0].P2X, 400);
  EXPECT_TRUE(Handler.GetTablets().empty());
  EXPECT_TRUE(Handler.GetApps().empty());
  EXPECT_FALSE(Handler.IsLoaded());
  EXPECT_EQ(Handler.GetFileName(), File);
}

} // namespace
