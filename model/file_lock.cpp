#include "file_lock.h"

#include "file_system.h"

#include <algorithm>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A lock file that changes under a taker (made, removed, made writable by another at
// the same moment) is opened again; this many times at most.
constexpr int Attempts = 8;

} // namespace

TFileLock::TFileLock(std::string LockPath) : LockPath(std::move(LockPath)) {}

TFileLock::~TFileLock() {
  Unlock();
}

bool TFileLock::TryLock(std::chrono::milliseconds Wait) {
  using namespace std::chrono_literals;
  if (IsLocked())
    return true;
  const auto Deadline = std::chrono::steady_clock::now() + Wait;
  std::chrono::milliseconds Pause = 5ms;
  for (;;) {
    const TTry Result = TryOnce();
    Busy = Result == TTry::Busy;
    if (!Busy)
      return Result == TTry::Taken;
    const auto Now = std::chrono::steady_clock::now();
    if (Now >= Deadline)
      return false;
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(Pause, Deadline - Now));
    Pause = std::min<std::chrono::milliseconds>(Pause * 2, 100ms);
  }
}

#ifdef _WIN32

bool TFileLock::IsLocked() const {
  return Handle != nullptr;
}

TFileLock::TTry TFileLock::TryOnce() {
  if (LockPath.empty())
    return TTry::Failed;
  const std::wstring Wide = Utf8ToWide(LockPath);
  for (int Attempt = 0; Attempt < Attempts; ++Attempt) {
    bool Writable = true;
    HANDLE Opened = CreateFileW(Wide.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (Opened == INVALID_HANDLE_VALUE) {
      const DWORD Error = GetLastError();
      // Another program has it open without sharing it: busy as if locked.
      if (Error == ERROR_SHARING_VIOLATION)
        return TTry::Busy;
      if (Error != ERROR_ACCESS_DENIED)
        return TTry::Failed;
      const DWORD Attributes = GetFileAttributesW(Wide.c_str());
      if (Attributes != INVALID_FILE_ATTRIBUTES && (Attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        // No holder can be in a folder; an empty one goes.
        if (RemoveDirectoryW(Wide.c_str()))
          continue;
        return TTry::Failed;
      }
      if (Attributes != INVALID_FILE_ATTRIBUTES && (Attributes & FILE_ATTRIBUTE_READONLY) != 0 &&
          SetFileAttributesW(Wide.c_str(), Attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY)))
        continue;
      // Only readable: it is locked all the same, without the holder's id.
      Opened = CreateFileW(Wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
      if (Opened == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION ? TTry::Busy : TTry::Failed;
      Writable = false;
    }
    // One byte far beyond the holder's id, which stays readable while it is held.
    OVERLAPPED At{};
    At.OffsetHigh = 1;
    if (!LockFileEx(Opened, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &At)) {
      const DWORD Error = GetLastError();
      CloseHandle(Opened);
      return Error == ERROR_LOCK_VIOLATION || Error == ERROR_IO_PENDING ? TTry::Busy : TTry::Failed;
    }
    if (Writable) {
      BY_HANDLE_FILE_INFORMATION Information{};
      if (GetFileInformationByHandle(Opened, &Information) &&
          (Information.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0)
        SetFileAttributesW(Wide.c_str(), Information.dwFileAttributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
      const std::string Id = std::to_string(GetCurrentProcessId()) + "\r\n";
      DWORD Written = 0;
      if (SetFilePointer(Opened, 0, nullptr, FILE_BEGIN) == 0 && SetEndOfFile(Opened))
        WriteFile(Opened, Id.data(), static_cast<DWORD>(Id.size()), &Written, nullptr);
    }
    Handle = Opened;
    return TTry::Taken;
  }
  return TTry::Failed;
}

void TFileLock::Unlock() {
  if (!Handle)
    return;
  // Nobody's id is left in it.
  if (SetFilePointer(Handle, 0, nullptr, FILE_BEGIN) == 0)
    SetEndOfFile(Handle);
  OVERLAPPED At{};
  At.OffsetHigh = 1;
  UnlockFileEx(Handle, 0, 1, 0, &At);
  CloseHandle(Handle);
  Handle = nullptr;
}

#else

bool TFileLock::IsLocked() const {
  return Descriptor >= 0;
}

TFileLock::TTry TFileLock::TryOnce() {
  if (LockPath.empty())
    return TTry::Failed;
  const char* const Name = LockPath.c_str();
  for (int Attempt = 0; Attempt < Attempts; ++Attempt) {
    bool Writable = true;
    // Never through a link: in a shared temporary folder it could lead anywhere.
    int Opened = open(Name, O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (Opened < 0 && errno == ENOENT)
      Opened = open(Name, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (Opened < 0) {
      const int Error = errno;
      if (Error == EEXIST)
        continue; // made by another just now
      // No holder can be in a folder; an empty one goes (rmdir never takes a file).
      if (Error == EISDIR && rmdir(Name) == 0)
        continue;
      if (Error == EACCES && chmod(Name, 0644) == 0)
        continue; // made writable again
      if (Error != EACCES && Error != EPERM && Error != EROFS)
        return TTry::Failed;
      // Only readable (another user's, or immutable): locked all the same, without the holder's id.
      Opened = open(Name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
      if (Opened < 0)
        return TTry::Failed;
      Writable = false;
    }
    struct stat Held {};
    if (fstat(Opened, &Held) != 0 || !S_ISREG(Held.st_mode)) {
      close(Opened);
      return TTry::Failed;
    }
    int Locked = flock(Opened, LOCK_EX | LOCK_NB);
    while (Locked != 0 && errno == EINTR)
      Locked = flock(Opened, LOCK_EX | LOCK_NB);
    if (Locked != 0) {
      const int Error = errno;
      close(Opened);
      return Error == EWOULDBLOCK ? TTry::Busy : TTry::Failed;
    }
    // Still the file at that path: one removed or replaced meanwhile, by hand or by a
    // cleaner of the temporary folder, is nobody's lock any more.
    struct stat Named {};
    if (lstat(Name, &Named) != 0 || Named.st_dev != Held.st_dev || Named.st_ino != Held.st_ino) {
      close(Opened);
      continue;
    }
    if (Writable) {
      if ((Held.st_mode & S_IRUSR) == 0 || (Held.st_mode & S_IWUSR) == 0)
        fchmod(Opened, (Held.st_mode & 07777) | S_IRUSR | S_IWUSR);
      const std::string Id = std::to_string(getpid()) + "\n";
      if (ftruncate(Opened, 0) == 0 && pwrite(Opened, Id.data(), Id.size(), 0) < 0) {
        // The id is for people only; the lock holds without it.
      }
    }
    Descriptor = Opened;
    return TTry::Taken;
  }
  return TTry::Failed;
}

void TFileLock::Unlock() {
  if (Descriptor < 0)
    return;
  // Nobody's id is left in it.
  if (ftruncate(Descriptor, 0) != 0) {
    // Only readable: it never held one.
  }
  close(Descriptor); // lets the lock go
  Descriptor = -1;
}

#endif
