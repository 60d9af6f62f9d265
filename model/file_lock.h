// An exclusive lock among processes and threads on a lock file, held through the
// system, which lets it go when its holder ends, however it ends: POSIX flock, on
// Windows LockFileEx, on the open lock file.
#pragma once

#include <chrono>
#include <string>

// What the lock file holds (the holder's process id, for people) never decides: an
// empty, unreadable or garbage lock file, or one naming a process that is gone, is
// taken at once. A lock file is made where missing and never removed, since another
// may hold it or be about to; an unwritable one is made writable again, and
// anything else in its place (a folder, a link) is removed, since no holder can be in
// that.
class TFileLock {
public:
  // The lock of the lock file at LockPath (UTF-8); not yet taken.
  explicit TFileLock(std::string LockPath);
  ~TFileLock();
  TFileLock(const TFileLock&) = delete;
  TFileLock& operator=(const TFileLock&) = delete;

  // Takes the lock, trying again until Wait has run out while another holds it.
  bool TryLock(std::chrono::milliseconds Wait);
  // True when the last TryLock failed because another holds the lock, false when
  // the lock file could not be made or opened.
  bool HeldElsewhere() const { return Busy; }
  bool IsLocked() const;
  // Released by the destructor too.
  void Unlock();
  const std::string& Path() const { return LockPath; }

private:
  enum class TTry { Taken, Busy, Failed };
  TTry TryOnce();

  std::string LockPath;
  bool Busy = false;
#ifdef _WIN32
  void* Handle = nullptr;
#else
  int Descriptor = -1;
#endif
};
