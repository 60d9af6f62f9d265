// What the session's and the window's tests run in: a private APPDATA,
// ProgramFiles and program folder, the user's temporary folder (where the lock
// files go) apart, and recording doubles of the desktop's seams whose prompts,
// pauses, program starts, addresses, service requests and waits go into one journal.
#pragma once

#include "command_notice.h"
#include "data_class_xml.h"
#include "desktop_seams.h"
#include "environment.h"
#include "fixed_time.h"
#include "program_folder.h"
#include "recording_launcher.h"
#include "recording_pause.h"
#include "recording_service_controller.h"
#include "recording_wait_clock.h"
#include "scripted_prompts.h"
#include "temp_folder.h"
#include "temporary_folder_moved.h"
#include "utf8_path.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

inline void PrintTo(const TNotice& Notice, std::ostream* Out) {
  *Out << (Notice.Kind == TNotice::TKind::Error ? "Error " + Notice.Caption.toStdString() + ": " : "Message ")
       << Notice.Text.toStdString();
  if (!Notice.Details.isEmpty())
    *Out << " (" << Notice.Details.toStdString() << ")";
}

class TDesktopFixture : public testing::Test {
protected:
  void SetUp() override {
    LockFolder.emplace(Locks.Path());
    SetEnvironment("APPDATA", AppData());
    SetEnvironment("ProgramFiles", Temp.File("programfiles"));
    ForceFolder(ProgramDir());
    SetProgramFolder(ProgramDir());
    Prompts->Journal = &Journal;
    Pause->Journal = &Journal;
    Services.Journal = &Journal;
    WaitClock->Journal = &Journal;
    Runner->Journal = &Journal;
    Urls->Journal = &Journal;
  }

  // Whatever holds the desktop must be gone by now.
  void TearDown() override {
    SetProgramFolder("");
    LockFolder.reset();
  }

  // The doubles as they are now (a test may have put others in their place), on a fixed clock.
  TDesktop MakeDesktop() {
    TDesktop Desktop;
    Desktop.Prompts = Prompts;
    Desktop.Pause = Pause;
    Desktop.Runner = Runner;
    Desktop.Urls = Urls;
    Desktop.Services = Services.Factory();
    Desktop.ServiceClock = WaitClock;
    Desktop.Clock = FixedTime;
    return Desktop;
  }

  std::string AppData() const { return Temp.File("appdata"); }
  std::string ProgramDir() const { return Temp.File("program"); }
  std::string DriverPath(const std::string& Name) const { return Temp.File("appdata/WTablet/" + Name); }
  std::string BackupPoint() const { return Temp.File("program/Backup/FirstRunBackup.bak"); }
  // The backup a write makes first, named after the fixed clock.
  std::string TimestampedBackup() const { return Temp.File("program/Backup/Tablet_01-05-2017_09-03-07.bak"); }
  std::string WriteDriverFile(const std::string& Name, const std::string& Xml) const {
    return Temp.Write("appdata/WTablet/" + Name, Xml);
  }

  static void ForceFolder(const std::string& Path) { std::filesystem::create_directories(PathOf(Path)); }

  // As the driver does when it stops: the file at Path written anew, as Xml.
  void WriteWhileStopping(const std::string& Path, const std::string& Xml) {
    Services.OnStopped = [this, Path, Xml](const std::string& Name) {
      if (Name == "WTabletServicePro")
        Temp.Write(std::filesystem::relative(Path, Temp.Path()).string(), Xml);
    };
  }

  // The curves of the file at Path as a fresh read finds them.
  static std::vector<Pen> PensIn(const std::string& Path) {
    TXMLHandler Reader(Path);
    EXPECT_TRUE(Reader.IsLoaded()) << Path;
    return Reader.GetPens();
  }

  TTempFolder Temp;
  TTempFolder Locks;
  std::optional<TTemporaryFolderMoved> LockFolder;
  std::vector<std::string> Journal;
  std::shared_ptr<TScriptedPrompts> Prompts = std::make_shared<TScriptedPrompts>();
  std::shared_ptr<TRecordingPause> Pause = std::make_shared<TRecordingPause>();
  std::shared_ptr<TRecordingRunner> Runner = std::make_shared<TRecordingRunner>();
  std::shared_ptr<TRecordingUrlOpener> Urls = std::make_shared<TRecordingUrlOpener>();
  TRecordingServices Services;
  std::shared_ptr<TRecordingWaitClock> WaitClock = std::make_shared<TRecordingWaitClock>();
};
