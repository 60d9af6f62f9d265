// A folder that refuses new and replaced files, for tests of real write failures.
#pragma once

#include "utf8_path.h"

#include <filesystem>
#include <fstream>
#include <string>

#ifdef __linux__
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

// Marks the file or folder at Path immutable (or no more) where the file system
// allows it: then not even root may change it. False where it cannot be marked.
inline bool SetImmutableFlag(const std::string& Path, bool On) {
#ifdef __linux__
  const int Descriptor = ::open(Path.c_str(), O_RDONLY);
  if (Descriptor < 0)
    return false;
  int Flags = 0;
  bool Done = ::ioctl(Descriptor, FS_IOC_GETFLAGS, &Flags) == 0;
  if (Done) {
    Flags = On ? Flags | FS_IMMUTABLE_FL : Flags & ~FS_IMMUTABLE_FL;
    Done = ::ioctl(Descriptor, FS_IOC_SETFLAGS, &Flags) == 0;
  }
  ::close(Descriptor);
  return Done;
#else
  (void)Path;
  (void)On;
  return false;
#endif
}

// A folder in which no file can be created or replaced, even by root: marked
// immutable where the file system allows it, otherwise write-protected.
// Effective() says whether the protection holds for this process (on Windows the
// write protection is the read-only attribute, which folders ignore).
class TReadOnlyFolder {
public:
  explicit TReadOnlyFolder(std::string Folder) : Folder(std::move(Folder)) {
    Immutable = SetImmutable(true);
    if (!Immutable)
      std::filesystem::permissions(PathOf(this->Folder),
                                   std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec,
                                   std::filesystem::perm_options::replace);
    const std::filesystem::path Probe = PathOf(this->Folder) / "probe";
    Protected = !std::ofstream(Probe).is_open();
    if (!Protected) {
      std::error_code Ignored;
      std::filesystem::remove(Probe, Ignored);
    }
  }
  ~TReadOnlyFolder() {
    if (Immutable)
      SetImmutable(false);
    std::filesystem::permissions(PathOf(Folder), std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
  }
  TReadOnlyFolder(const TReadOnlyFolder&) = delete;
  TReadOnlyFolder& operator=(const TReadOnlyFolder&) = delete;

  bool Effective() const { return Protected; }

private:
  bool SetImmutable(bool On) const { return SetImmutableFlag(Folder, On); }

  std::string Folder;
  bool Immutable = false;
  bool Protected = false;
};
