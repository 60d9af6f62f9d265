/*
 * Tests the part of a file handler that does not depend on a file format: making backups and
 * handing out its arrays. TRecordingHandler takes the place of a real format and notes the paths
 * it is asked to write, so the backup's name and folder can be checked without a real write. The
 * fixture points the program folder at a temporary folder, collects messages and fixes the clock,
 * and a test marks the handler loaded before it expects a backup.
 */
#include "data_class.h"

#include "file_system.h"
#include "program_folder.h"
#include "temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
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

// A handler whose writes only record the path, or fail when told to.
class TRecordingHandler : public TFileHandler {
public:
  using TFileHandler::TFileHandler;

  void Save() override { SavedPaths.push_back(FileName); }
  void SaveToFile(const std::string& Path) override {
    // Throws before the path is recorded, so a failed write leaves SavedPaths as it was.
    if (FailWrites)
      throw std::runtime_error("disk full");
    SavedPaths.push_back(Path);
  }
  void Reload() override {}
  void LoadFrom(const std::string&) override {}
  TWriteResult WriteCurves(const APen& NewPens) override {
    Pens = NewPens;
    return {true, {}};
  }

  void SetLoaded(bool Value) { Loaded = Value; }
  void AddPen(const Pen& Record) { Pens.push_back(Record); }

  std::vector<std::string> SavedPaths;
  bool FailWrites = false;
};

class TFileHandlerTest : public ::testing::Test {
protected:
  void SetUp() override { SetProgramFolder(Folder.Path()); }
  void TearDown() override { SetProgramFolder(""); }

  TRecordingHandler MakeHandler(std::tm Time) {
    // The message callback holds the fixture's address, so the handler must not outlive the test;
    // the time is copied into the clock.
    return TRecordingHandler(
        "Wacom_Tablet.dat", [this](const std::string& Text) { Messages.push_back(Text); }, [Time] { return Time; });
  }

  // Folder.Path() is joined without a delimiter, so it has to end with one already.
  std::string BackupFolder() const { return Folder.Path() + "Backup"; }

  TTempFolder Folder;
  std::vector<std::string> Messages;
};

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
    EXPECT_TRUE(Handler.CreateBackup());
    EXPECT_THAT(Handler.SavedPaths, ElementsAre(BackupFolder() + PathDelim + Case.Name));
  }
  EXPECT_THAT(Messages, IsEmpty());
}

TEST_F(TFileHandlerTest, BackupCreatesTheMissingBackupFolderFirst) {
  TRecordingHandler Handler = MakeHandler(MakeTime(2017, 1, 5, 9, 3, 7));
  Handler.SetLoaded(true);
  // Without this check the test could pass on a folder that was there beforehand.
  ASSERT_FALSE(DirectoryExists(BackupFolder()));
  Handler.CreateBackup();
  EXPECT_TRUE(DirectoryExists(BackupFolder()));
  EXPECT_EQ(Handler.SavedPaths.size(), 1u);
}

TEST_F(TFileHandlerTest, BackupOfAnUnloadedHandlerTouchesNothing) {
  TRecordingHandler Handler = MakeHandler(MakeTime(2017, 1, 5, 9, 3, 7));
  EXPECT_TRUE(Handler.CreateBackup()); // nothing to keep, nothing missed
  EXPECT_THAT(Handler.SavedPaths, IsEmpty());
  EXPECT_FALSE(DirectoryExists(BackupFolder()));
  EXPECT_THAT(Messages, IsEmpty());
}

TEST_F(TFileHandlerTest, FailedBackupWriteIsShownAndGoesNoFurther) {
  TRecordingHandler Handler = MakeHandler(MakeTime(2017, 1, 5, 9, 3, 7));
  Handler.SetLoaded(true);
  Handler.FailWrites = true;
  // Starts as true so that a call that throws, and so assigns nothing, also fails the check below.
  bool Made = true;
  EXPECT_NO_THROW(Made = Handler.CreateBackup());
  EXPECT_FALSE(Made);
  EXPECT_THAT(Messages,
              ElementsAre("Unable to create backup: " + BackupFolder() + PathDelim + "Tablet_01-05-2017_09-03-07.bak"));
}

TEST_F(TFileHandlerTest, BackupFolderThatCannotBeCreatedStopsWithoutAMessage) {
  // A plain file of the same name keeps the folder from being created; the result is false with no
  // message, unlike a failed write.
  Folder.Write("Backup", "a file where the folder should be");
  TRecordingHandler Handler = MakeHandler(MakeTime(2017, 1, 5, 9, 3, 7));
  Handler.SetLoaded(true);
  EXPECT_FALSE(Handler.CreateBackup());
  EXPECT_THAT(Handler.SavedPaths, IsEmpty());
  EXPECT_THAT(Messages, IsEmpty());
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
  EXPECT_EQ(Handler.GetFileName(), "Wacom_Tablet.dat");
}

} // namespace
