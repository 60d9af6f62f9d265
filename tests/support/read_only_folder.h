// A folder that refuses new and replaced files, for tests of real write failures.
#pragma once

#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/fs.h>
#endif

// A folder in which no file can be created or replaced, even by root: marked
// immutable where the file system allows it, otherwise write-protected.
// Effective() says whether the protection holds for this process.
class TReadOnlyFolder {
public:
  explicit TReadOnlyFolder(std::string Folder) : Folder(std::move(Folder)) {
    Immutable = SetImmutable(true);
    if (!Immutable)
      std::filesystem::permissions(this->Folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec,
                                   std::filesystem::perm_options::replace);
    const std::string Probe = this->Folder + "/probe";
    const int Descriptor = ::open(Probe.c_str(), O_CREAT | O_WRONLY, 0600);
    Protected = Descriptor < 0;
    if (!Protected) {
      ::close(Descriptor);
      ::unlink(Probe.c_str());
    }
  }
  ~TReadOnlyFolder() {
    if (Immutable)
      SetImmutable(false);
    std::filesystem::permissions(Folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
  }
  TReadOnlyFolder(const TReadOnlyFolder&) = delete;
  TReadOnlyFolder& operator=(const TReadOnlyFolder&) = delete;

  bool Effective() const { return Protected; }

private:
  bool SetImmutable(bool On) const {
#ifdef __linux__
    const int Descriptor = ::open(Folder.c_str(), O_RDONLY | O_DIRECTORY);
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
    (void)On;
    return false;
#endif
  }

  std::string Folder;
  bool Immutable = false;
  bool Protected = false;
};

