// A session on recording doubles, in a private APPDATA, ProgramFiles and
// program folder: no window, no widget, every prompt, pause, service request
// and progress step in one journal.
#pragma once

#include "data_class_xml.h"
#include "environment.h"
#include "file_system.h"
#include "fixed_time.h"
#include "preference_xml.h"
#include "program_folder.h"
#include "recording_launcher.h"
#include "recording_pause.h"
#include "recording_progress.h"
#include "recording_service_controller.h"
#include "recording_wait_clock.h"
#include "scripted_prompts.h"
#include "tablet_session.h"
#include "temp_folder.h"
#include "temporary_folder_moved.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

class TSessionFixture : public testing::Test {
protected:
  void SetUp() override {
    LockFolder.emplace(Locks.Path());
    SetEnvironment("APPDATA", AppData());
    SetEnvironment("ProgramFiles", Temp.File("programfiles"));
    std::filesystem::create_directories(ProgramDir());
    SetProgramFolder(ProgramDir());
    Prompts->Journal = &Journal;
    Pause->Journal = &Journal;
    Services.Journal = &Journal;
    WaitClock->Journal = &Journal;
    Runner->Journal = &Journal;
    Progress.Journal = &Journal;
  }

  void TearDown() override {
    Session.reset();
    EXPECT_EQ(Progress.Open, 0) << "a progress display outlived its command";
    SetProgramFolder("");
    LockFolder.reset();
  }

  TDesktop MakeDesktop() {
    TDesktop Desktop;
    Desktop.Prompts = Prompts;
    Desktop.Pause = Pause;
    Desktop.Runner = Runner;
    Desktop.Urls = std::make_shared<TRecordingUrlOpener>();
    Desktop.Services = Services.Factory();
    Desktop.ServiceClock = WaitClock;
    Desktop.Clock = FixedTime;
    Desktop.Progress = Progress.Factory();
    Desktop.WriteLockWait = WriteLockWait;
    Desktop.HoldLockFromReadToWrite = HoldLockFromReadToWrite;
    Desktop.ChooseDriverFile = [this](const std::array<bool, 3>& Exists) {
      ChooserAsked.push_back(Exists);
      return Choice;
    };
    return Desktop;
  }

  TTabletSession& Make() {
    Session = std::make_unique<TTabletSession>(MakeDesktop());
    return *Session;
  }

  std::string AppData() const { return Temp.File("appdata"); }
  std::string ProgramDir() const { return Temp.File("program"); }
  std::string DriverPath(const std::string& Name) const { return Temp.File("appdata/WTablet/" + Name); }
  std::string BackupPoint() const { return Temp.File("program/Backup/FirstRunBackup.bak"); }
  std::string TimestampedBackup() const { return Temp.File("program/Backup/Tablet_01-05-2017_09-03-07.bak"); }
  std::string WriteDriverFile(const std::string& Name, const std::string& Xml) const {
    return Temp.Write("appdata/WTablet/" + Name, Xml);
  }

  static std::vector<Pen> PensIn(const std::string& Path) {
    TXMLHandler Reader(Path);
    EXPECT_TRUE(Reader.IsLoaded()) << Path;
    return Reader.GetPens();
  }

  std::vector<Pen> SessionPens() const { return Session->Pens(); }

  // Tells what a result has to tell through the scripted prompts, as the window
  // does once the command is over (a restore's reload after the restore's own
  // notices), so that the journal holds it where the user would see it.
  TCommandResult Told(TCommandResult Result) {
    TellNotices(*Prompts, Result.Notices);
    if (Result.Reloaded)
      TellNotices(*Prompts, Result.Reloaded->Notices);
    return Result;
  }
  TLoadResult Told(TLoadResult Result) {
    TellNotices(*Prompts, Result.Notices);
    return Result;
  }

  TTempFolder Temp;
  // The user's temporary folder, where the program's lock files go, apart from Temp.
  TTempFolder Locks;
  std::optional<TTemporaryFolderMoved> LockFolder;
  std::vector<std::string> Journal;
  std::shared_ptr<TScriptedPrompts> Prompts = std::make_shared<TScriptedPrompts>();
  std::shared_ptr<TRecordingPause> Pause = std::make_shared<TRecordingPause>();
  std::shared_ptr<TRecordingRunner> Runner = std::make_shared<TRecordingRunner>();
  TRecordingServices Services;
  std::shared_ptr<TRecordingWaitClock> WaitClock = std::make_shared<TRecordingWaitClock>();
  TRecordingProgress Progress;
  // How long a write waits for another Quillmere's lock.
  std::chrono::milliseconds WriteLockWait = TDesktop().WriteLockWait;
  bool HoldLockFromReadToWrite = false;
  // The chooser's answer, and what it was asked.
  std::optional<int> Choice;
  std::vector<std::array<bool, 3>> ChooserAsked;
  std::unique_ptr<TTabletSession> Session;
};
