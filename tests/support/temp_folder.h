// A fresh folder under the system's temporary folder, removed with everything in it.
// Its paths are UTF-8 texts in the platform's spelling, as the program's own.
#pragma once

#include "utf8_path.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

class TTempFolder {
public:
  TTempFolder() {
    std::random_device Random;
    Root = std::filesystem::temp_directory_path() /
           ("quillmere-test-" + std::to_string(Random()) + std::to_string(Random()));
    std::filesystem::create_directories(Root);
  }
  ~TTempFolder() {
    std::error_code Ignored;
    std::filesystem::permissions(Root, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, Ignored);
    std::filesystem::remove_all(Root, Ignored);
  }
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;

  // The folder's path with a trailing separator.
  std::string Path() const { return Utf8Of(Root / ""); }
  std::string File(const std::string& Name) const { return Utf8Of((Root / PathOf(Name)).make_preferred()); }

  std::string Write(const std::string& Name, const std::string& Content) const {
    const auto Target = (Root / PathOf(Name)).make_preferred();
    std::filesystem::create_directories(Target.parent_path());
    std::ofstream(Target, std::ios::binary) << Content;
    return Utf8Of(Target);
  }

  static std::string Read(const std::string& Path) {
    std::ifstream In(PathOf(Path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), {});
  }

private:
  std::filesystem::path Root;
};
