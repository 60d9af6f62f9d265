// The file lock on Windows: a holder in another process is never taken over while
// it lives, and its lock is taken at once once it has been killed, whatever its
// lock file still says.
#include "file_lock.h"
#include "file_system.h"

#include "temp_folder.h"
#include "utf8_path.h"

#include <gmock/gmock.h>

#include <windows.h>

#include <chrono>
#include <filesystem>

namespace {

using namespace std::chrono_literals;

// A process holding the lock of LockPath until it is killed.
class THolder {
public:
  THolder(const std::string& LockPath, const std::string& Said) {
    const std::string Probe = ProgramFolderOfThisTest() + "quillmere_file_lock_holder_probe.exe";
    std::wstring CommandLine =
        L"\"" + Utf8ToWide(Probe) + L"\" \"" + Utf8ToWide(LockPath) + L"\" \"" + Utf8ToWide(Said) + L"\"";
    STARTUPINFOW Startup{};
    Startup.cb = sizeof Startup;
    Started = CreateProcessW(Utf8ToWide(Probe).c_str(), CommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             nullptr, &Startup, &Process) != 0;
  }
  ~THolder() {
    if (Started) {
      Kill();
      CloseHandle(Process.hThread);
      CloseHandle(Process.hProcess);
    }
  }
  THolder(const THolder&) = delete;
  THolder& operator=(const THolder&) = delete;

  // Until the holder has said it holds the lock (or has ended): whether it does.
  bool WaitUntilHolding(const std::string& Said) const {
    for (int Tenth = 0; Started && Tenth < 300; ++Tenth) {
      if (std::filesystem::exists(PathOf(Said)))
        return true;
      if (WaitForSingleObject(Process.hProcess, 100) == WAIT_OBJECT_0)
        return false;
    }
    return false;
  }
  void Kill() {
    TerminateProcess(Process.hProcess, 9);
    WaitForSingleObject(Process.hProcess, 30000);
  }
  DWORD Id() const { return Process.dwProcessId; }

private:
  static std::string ProgramFolderOfThisTest() {
    wchar_t Own[MAX_PATH];
    const DWORD Length = GetModuleFileNameW(nullptr, Own, MAX_PATH);
    const std::string Path = WideToUtf8(std::wstring(Own, Length));
    return ExtractFilePath(Path);
  }

  bool Started = false;
  PROCESS_INFORMATION Process{};
};

TEST(FileLockOnWindows, AnotherProcessHoldsUntilItIsKilledThenItsLockIsTakenAtOnce) {
  TTempFolder Temp;
  const std::string LockPath = Temp.Path() + "prefs.lock";
  const std::string Said = Temp.Path() + "holding";
  THolder Holder(LockPath, Said);
  ASSERT_TRUE(Holder.WaitUntilHolding(Said));
  TFileLock Lock(LockPath);

  EXPECT_FALSE(Lock.TryLock(0ms));
  EXPECT_TRUE(Lock.HeldElsewhere());
  EXPECT_FALSE(Lock.TryLock(30ms));
  EXPECT_TRUE(Lock.HeldElsewhere());
  // The holder's id stays readable while it holds the lock.
  EXPECT_EQ(TTempFolder::Read(LockPath), std::to_string(Holder.Id()) + "\r\n");

  Holder.Kill();
  EXPECT_EQ(TTempFolder::Read(LockPath), std::to_string(Holder.Id()) + "\r\n");
  EXPECT_TRUE(Lock.TryLock(0ms));
  EXPECT_EQ(TTempFolder::Read(LockPath), std::to_string(GetCurrentProcessId()) + "\r\n");
}

} // namespace
