// Exclusive writing of one preference file among Quillmere processes: a lock file
// in the user's temporary folder, named after the file, that every command writing
// it holds from reading the file again to the end of its write, and every read of
// it while it reads. A lock left by a process that is gone is taken over.
#pragma once

#include <QLockFile>
#include <QString>

#include <chrono>
#include <string>

class TPreferenceLock {
public:
  // The lock of the preference file at Path (UTF-8); not yet taken.
  explicit TPreferenceLock(const std::string& Path);

  // Takes the lock, waiting up to Wait while another process holds it. Once held,
  // the temporary files that killed writes of the file left behind are removed.
  bool TryLock(std::chrono::milliseconds Wait);
  // True when the last TryLock failed because another process holds the lock,
  // false when the lock file itself could not be made (or there is no temporary folder).
  bool HeldElsewhere() const { return Lock.error() == QLockFile::LockFailedError; }
  // Released by the destructor too.
  void Unlock() { Lock.unlock(); }

private:
  std::string Path;
  QLockFile Lock;
};

// Where the lock of the preference file at Path lies: the user's temporary folder,
// under a hash of the file's absolute path (case-folded on Windows), so that nothing
// new appears beside the driver's file. Empty when there is no temporary folder
// (Qt names none where the one set does not exist).
QString PreferenceLockPath(const std::string& Path);
