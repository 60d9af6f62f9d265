// The user's temporary folder moved into a test's own folder while it lives, for
// this process and the processes it starts: the lock files that the program leaves
// there (never removed, as another may hold them) go with the test's folder.
#pragma once

#include "environment.h"
#include "file_system.h"
#include "utf8_path.h"

#include <filesystem>
#include <string>
#include <vector>

class TTemporaryFolderMoved {
public:
  // Folder is made where missing; one that does not exist is left so.
  explicit TTemporaryFolderMoved(const std::string& Folder, bool Make = true) {
    if (Make)
      std::filesystem::create_directories(PathOf(Folder));
    for (const char* Name : Variables) {
      Saved.push_back(GetEnvironmentVariableUtf8(Name));
      SetEnvironment(Name, Folder);
    }
  }
  ~TTemporaryFolderMoved() {
    for (std::size_t I = 0; I < Saved.size(); ++I) {
#ifndef _WIN32
      if (Saved[I].empty()) {
        unsetenv(Variables[I]);
        continue;
      }
#endif
      SetEnvironment(Variables[I], Saved[I]); // an empty value removes it on Windows
    }
  }
  TTemporaryFolderMoved(const TTemporaryFolderMoved&) = delete;
  TTemporaryFolderMoved& operator=(const TTemporaryFolderMoved&) = delete;

private:
#ifdef _WIN32
  static constexpr const char* Variables[] = {"TMP", "TEMP"};
#else
  static constexpr const char* Variables[] = {"TMPDIR"};
#endif
  std::vector<std::string> Saved;
};
