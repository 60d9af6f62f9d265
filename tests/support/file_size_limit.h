// A real short write for tests: while a TFileSizeLimit lives, no file of this
// process may grow past the given size, so a write fails half-way as on a full disk.
// Windows has no such per-process limit: there Effective() is false.
#pragma once

#include <cstdint>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>

class TFileSizeLimit {
public:
  explicit TFileSizeLimit(std::uintmax_t Bytes) {
    getrlimit(RLIMIT_FSIZE, &Old);
    OldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit Limited = Old;
    Limited.rlim_cur = static_cast<rlim_t>(Bytes);
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &Limited), 0);
  }
  ~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &Old);
    std::signal(SIGXFSZ, OldHandler);
  }
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

  static constexpr bool Effective() { return true; }

private:
  rlimit Old{};
  void (*OldHandler)(int) = nullptr;
};
#else
class TFileSizeLimit {
public:
  explicit TFileSizeLimit(std::uintmax_t) {}
  static constexpr bool Effective() { return false; }
};
#endif

// Why a test that needs the limit cannot run here.
inline constexpr const char* NoFileSizeLimit = "Windows has no per-process file size limit to cut a write short";
