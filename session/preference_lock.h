// Exclusive writing of one preference file among Quillmere processes: a lock file
// in the user's temporary folder, named after the file's identity (whatever path
// reached it), that every command writing it holds from reading the file again to
// the end of its write, and every read of it while it reads. The lock is held
// through the system (file_lock.h), which lets it go when its holder dies: a lock
// that no live Quillmere holds is taken at once.
#pragma once

#include "file_lock.h"

#include <QString>

#include <chrono>
#include <string>

class TPreferenceLock {
public:
  // The lock of the preference file at Path (UTF-8); not yet taken.
  explicit TPreferenceLock(const std::string& Path);

  // Takes the lock, waiting up to Wait while another holds it. Once held, the
  // temporary files that killed writes of the file left behind are removed.
  bool TryLock(std::chrono::milliseconds Wait);
  // True when the last TryLock failed because another holds the lock,
  // false when the lock file itself could not be made (or there is no temporary folder).
  bool HeldElsewhere() const { return Lock.HeldElsewhere(); }
  bool IsLocked() const { return Lock.IsLocked(); }
  // Released by the destructor too.
  void Unlock() { Lock.Unlock(); }
  // Where its lock file lies: PreferenceLockPath of its file, as it was made.
  const QString& LockPath() const { return Where; }

private:
  std::string Path;
  QString Where;
  TFileLock Lock;
};

// Where the lock of the preference file at Path lies: the user's temporary folder,
// under a hash of the file's identity (FileIdentity: its path with links resolved,
// on Windows the final path of the file, case-folded), so that every spelling of
// one file meets on one lock and nothing new appears beside the driver's file.
// Empty when there is no temporary folder (Qt names none where the one set does
// not exist).
QString PreferenceLockPath(const std::string& Path);
