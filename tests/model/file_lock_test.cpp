// The lock among processes: taken at once whatever a lock file that nobody holds
// contains, never while another holder lives, and free again once its holder is
// gone, however it went.
#include "file_lock.h"
#include "read_only_folder.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

#ifdef _WIN32
const std::string LineEnd = "\r\n";
std::string OwnId() {
  return std::to_string(GetCurrentProcessId());
}
// Windows hands out process ids in multiples of four: this one is nobody's.
std::string GoneId() {
  return "4294967291";
}
#else
const std::string LineEnd = "\n";
std::string OwnId() {
  return std::to_string(getpid());
}
// A child's, once it has ended and been waited for.
std::string GoneId() {
  const pid_t Child = fork();
  if (Child == 0)
    _exit(0);
  waitpid(Child, nullptr, 0);
  return std::to_string(Child);
}

#endif

void Write(const std::string& Path, const std::string& Bytes) {
  std::ofstream(PathOf(Path), std::ios::binary) << Bytes;
}

bool OwnerMayReadAndWrite(const std::string& Path) {
  const fs::perms Permissions = fs::status(PathOf(Path)).permissions();
  return (Permissions & fs::perms::owner_read) != fs::perms::none &&
         (Permissions & fs::perms::owner_write) != fs::perms::none;
}

TEST(FileLock, ALockFileThatNoLiveHolderHoldsIsTakenAtOnce) {
  const struct {
    const char* Name;
    std::function<void(const std::string& LockPath)> Make;
  } Cases[] = {
      {"missing", [](const std::string&) {}},
      {"empty (a crash while the lock itself was written)", [](const std::string& Lock) { Write(Lock, ""); }},
      {"garbage", [](const std::string& Lock) { Write(Lock, std::string("\0\xff not a process\n", 17)); }},
      {"naming a process that is gone", [](const std::string& Lock) { Write(Lock, GoneId() + LineEnd); }},
      {"naming this process, which holds no lock",
       [](const std::string& Lock) { Write(Lock, OwnId() + LineEnd + "quillmere\nhost\n"); }},
      {"unreadable (no permissions at all)",
       [](const std::string& Lock) {
         Write(Lock, "1");
         fs::permissions(PathOf(Lock), fs::perms::none, fs::perm_options::replace);
       }},
      {"read-only", // on Windows the read-only attribute
       [](const std::string& Lock) {
         Write(Lock, "1");
         fs::permissions(PathOf(Lock), fs::perms::owner_read, fs::perm_options::replace);
       }},
      {"an empty folder in its place", [](const std::string& Lock) { fs::create_directory(PathOf(Lock)); }},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TTempFolder Temp;
    const std::string LockPath = Temp.File("prefs.lock");
    Case.Make(LockPath);
    TFileLock Lock(LockPath);

    ASSERT_TRUE(Lock.TryLock(0ms));

    EXPECT_TRUE(Lock.IsLocked());
    EXPECT_FALSE(Lock.HeldElsewhere());
    EXPECT_TRUE(fs::is_regular_file(PathOf(LockPath)));
    EXPECT_TRUE(OwnerMayReadAndWrite(LockPath)) << "not made writable again";
    EXPECT_EQ(TTempFolder::Read(LockPath), OwnId() + LineEnd) << "the holder is named for people";
    Lock.Unlock();
    EXPECT_FALSE(Lock.IsLocked());
    // Never removed (another may be about to take it), and naming nobody.
    EXPECT_TRUE(fs::is_regular_file(PathOf(LockPath)));
    EXPECT_EQ(TTempFolder::Read(LockPath), "");
  }
}

#ifndef _WIN32
// Not even root may open it for writing: it is locked all the same, as it is.
TEST(FileLock, AnImmutableLockFileIsTakenAsItIs) {
  TTempFolder Temp;
  const std::string LockPath = Temp.File("prefs.lock");
  Write(LockPath, "garbage");
  if (!SetImmutableFlag(LockPath, true))
    GTEST_SKIP() << "this file system has no immutable files";
  TFileLock Lock(LockPath);
  const bool Taken = Lock.TryLock(0ms);
  TFileLock Second(LockPath);
  const bool SecondTaken = Second.TryLock(0ms);
  Lock.Unlock();
  SetImmutableFlag(LockPath, false);

  EXPECT_TRUE(Taken);
  EXPECT_FALSE(SecondTaken);
  EXPECT_TRUE(Second.HeldElsewhere());
  EXPECT_EQ(TTempFolder::Read(LockPath), "garbage");
}
#endif

TEST(FileLock, ALockFileThatCannotBeMadeIsNotHeldElsewhere) {
  TTempFolder Temp;
  TFileLock Lock(Temp.File("no such folder/prefs.lock"));
  EXPECT_FALSE(Lock.TryLock(0ms));
  EXPECT_FALSE(Lock.HeldElsewhere());
  TFileLock Nameless("");
  EXPECT_FALSE(Nameless.TryLock(0ms));
  EXPECT_FALSE(Nameless.HeldElsewhere());
}

// Another holder in this process (another thread, another command) is one like any.
TEST(FileLock, AnotherHolderInThisProcessIsWaitedForOnceAndNeverTakenOver) {
  TTempFolder Temp;
  const std::string LockPath = Temp.File("prefs.lock");
  TFileLock Holder(LockPath);
  ASSERT_TRUE(Holder.TryLock(0ms));
  TFileLock Other(LockPath);

  EXPECT_FALSE(Other.TryLock(0ms));
  EXPECT_TRUE(Other.HeldElsewhere());
  // The wait runs out while the holder lives: still refused, the holder still holds.
  EXPECT_FALSE(Other.TryLock(30ms));
  EXPECT_TRUE(Other.HeldElsewhere());
  EXPECT_TRUE(Holder.IsLocked());
  EXPECT_EQ(TTempFolder::Read(LockPath), OwnId() + LineEnd);

  // Let go during the wait: taken then.
  std::thread LetsGo([&] {
    std::this_thread::sleep_for(50ms);
    Holder.Unlock();
  });
  EXPECT_TRUE(Other.TryLock(60s));
  LetsGo.join();
  EXPECT_FALSE(Other.HeldElsewhere());
}

#ifndef _WIN32
// A holder in a process of its own, alive, then killed: its lock is never taken
// while it lives, and at once once it is gone, whatever its lock file still says.
TEST(FileLock, AnotherProcessHoldsUntilItIsKilledThenItsLockIsTakenAtOnce) {
  TTempFolder Temp;
  const std::string LockPath = Temp.File("prefs.lock");
  int Ready[2];
  ASSERT_EQ(pipe(Ready), 0);
  const pid_t Holder = fork();
  ASSERT_GE(Holder, 0);
  if (Holder == 0) {
    TFileLock Lock(LockPath);
    const char Said = Lock.TryLock(0ms) ? 'L' : 'F';
    if (write(Ready[1], &Said, 1) != 1)
      _exit(1);
    for (;;)
      pause();
  }
  close(Ready[1]);
  char Said = 0;
  ASSERT_EQ(read(Ready[0], &Said, 1), 1);
  close(Ready[0]);
  ASSERT_EQ(Said, 'L');
  TFileLock Lock(LockPath);

  EXPECT_FALSE(Lock.TryLock(0ms));
  EXPECT_TRUE(Lock.HeldElsewhere());
  EXPECT_FALSE(Lock.TryLock(30ms));
  EXPECT_EQ(TTempFolder::Read(LockPath), std::to_string(Holder) + "\n");

  kill(Holder, SIGKILL);
  waitpid(Holder, nullptr, 0);
  // The dead holder's id is still in the file; the system has let its lock go.
  EXPECT_EQ(TTempFolder::Read(LockPath), std::to_string(Holder) + "\n");
  EXPECT_TRUE(Lock.TryLock(0ms));
  EXPECT_EQ(TTempFolder::Read(LockPath), OwnId() + "\n");
}
#endif

} // namespace
