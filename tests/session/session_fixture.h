// A session on the desktop fixture's recording doubles: no window, no widget,
// every prompt, service request and progress step in one journal, and the
// driver-file chooser answered by the test.
#pragma once

#include "desktop_fixture.h"
#include "file_system.h"
#include "preference_xml.h"
#include "recording_progress.h"
#include "tablet_session.h"

#include <array>
#include <chrono>
#include <memory>
#include <optional>

class TSessionFixture : public TDesktopFixture {
protected:
  void SetUp() override {
    TDesktopFixture::SetUp();
    Progress.Journal = &Journal;
  }

  void TearDown() override {
    Session.reset();
    EXPECT_EQ(Progress.Open, 0) << "a progress display outlived its command";
    TDesktopFixture::TearDown();
  }

  // The fixture's desktop with the recording progress, the lock's wait and the
  // chooser of this fixture.
  TDesktop MakeDesktop() {
    TDesktop Desktop = TDesktopFixture::MakeDesktop();
    Desktop.Progress = Progress.Factory();
    Desktop.WriteLockWait = WriteLockWait;
    Desktop.HoldLockFromReadToWrite = HoldLockFromReadToWrite;
    Desktop.ChooseDriverFile = [this](const std::array<bool, 3>& Exists) {
      ChooserAsked.push_back(Exists);
      return Choice;
    };
    return Desktop;
  }

  // The new session is built before the old one is destroyed. The returned reference holds until
  // the next Make or TearDown.
  TTabletSession& Make() {
    Session = std::make_unique<TTabletSession>(MakeDesktop());
    return *Session;
  }

  // Returns a copy that later edits leave alone; a session must exist.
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

  TRecordingProgress Progress;
  // How long a write waits for another Quillmere's lock.
  std::chrono::milliseconds WriteLockWait = TDesktop().WriteLockWait;
  bool HoldLockFromReadToWrite = false;
  // The chooser's answer, and what it was asked.
  std::optional<int> Choice;
  std::vector<std::array<bool, 3>> ChooserAsked;
  std::unique_ptr<TTabletSession> Session;
};
