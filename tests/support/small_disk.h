// A real full disk for tests: a small tmpfs mounted on a fresh folder, filled up
// on request, so that a write fails with the system's own ENOSPC. Only root can
// mount one; elsewhere Mounted() is false and Reason() says why.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#ifdef __linux__
#include <sys/mount.h>
#endif

class TSmallDisk {
public:
  // Folder must not exist yet; it is made and the disk mounted on it.
  explicit TSmallDisk(std::string Folder, std::size_t Bytes = std::size_t{64} * 1024) : Folder(std::move(Folder)) {
#ifdef __linux__
    std::filesystem::create_directories(this->Folder);
    const std::string Options = "size=" + std::to_string(Bytes);
    if (mount("tmpfs", this->Folder.c_str(), "tmpfs", 0, Options.c_str()) == 0)
      IsMounted = true;
    else
      Why = std::string("no tmpfs can be mounted here: ") + std::strerror(errno);
#else
    (void)Bytes;
    Why = "no small disk can be mounted on this platform";
#endif
  }
  ~TSmallDisk() {
#ifdef __linux__
    if (IsMounted)
      umount2(Folder.c_str(), MNT_DETACH);
#endif
  }
  TSmallDisk(const TSmallDisk&) = delete;
  TSmallDisk& operator=(const TSmallDisk&) = delete;

  bool Mounted() const {
    return IsMounted;
  }
  const std::string& Reason() const {
    return Why;
  }

  // Takes every free byte with a file of its own, so that the next write that needs a block fails.
  void FillUp() const {
    std::FILE* Filler = std::fopen((Folder + "/filler").c_str(), "wb");
    if (!Filler)
      return;
    const std::string Block(4096, 'f');
    while (std::fwrite(Block.data(), 1, Block.size(), Filler) == Block.size() && std::fflush(Filler) == 0) {
    }
    std::fclose(Filler);
  }

  // Gives the bytes FillUp took back.
  void Free() const {
    std::error_code Ignored;
    std::filesystem::remove(Folder + "/filler", Ignored);
  }

private:
  std::string Folder;
  bool IsMounted = false;
  std::string Why;
};
