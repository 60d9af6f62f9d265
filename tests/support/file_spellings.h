// Other spellings of one existing file, made for a test: paths that reach the same
// file another way, as a user's link, a second drive letter or a shortcut may.
#pragma once

#include "utf8_path.h"

#include <filesystem>
#include <string>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

struct TSpelling {
  std::string Name;
  std::string Path; // UTF-8
};

#ifdef _WIN32
// The Unix path of a Windows one under Wine (kernel32's wine_get_unix_file_name), so
// that Wine's Z: drive, the Unix root, gives the file a second drive letter; empty
// on Windows itself.
inline std::string WineZDrivePath(const std::string& Utf8Path) {
  const HMODULE Kernel = GetModuleHandleW(L"kernel32.dll");
  using TUnixName = char* (*)(const wchar_t*);
  const auto UnixName =
      Kernel ? reinterpret_cast<TUnixName>(reinterpret_cast<void*>(GetProcAddress(Kernel, "wine_get_unix_file_name")))
             : nullptr;
  if (!UnixName)
    return {};
  char* Unix = UnixName(PathOf(Utf8Path).wstring().c_str());
  if (!Unix)
    return {};
  std::string Result = std::string("Z:") + Unix;
  HeapFree(GetProcessHeap(), 0, Unix);
  for (char& C : Result)
    if (C == '/')
      C = '\\';
  return Result;
}
#endif

// Spellings of File other than its own, made in ScratchFolder (an empty folder of the
// test's) where they need a file of their own: on POSIX a symbolic link to the file,
// the file through a symbolic link to its folder, and through "folder/../folder";
// on Windows the file in other letter case with forward slashes, through "..", and
// through a second drive letter where Wine gives one.
inline std::vector<TSpelling> OtherSpellings(const std::string& File, const std::string& ScratchFolder) {
  namespace fs = std::filesystem;
  const fs::path Target = PathOf(File);
  const fs::path Scratch = PathOf(ScratchFolder);
  fs::create_directories(Scratch);
  std::vector<TSpelling> Spellings;
  const std::filesystem::path Folder = Target.parent_path().filename();
  const std::filesystem::path Name = Target.filename();
  Spellings.push_back({"through \"..\"", Utf8Of(Target.parent_path() / ".." / Folder / Name)});
#ifdef _WIN32
  std::string Lower = File;
  for (char& C : Lower) {
    if (C >= 'A' && C <= 'Z')
      C = static_cast<char>(C - 'A' + 'a');
    else if (C >= 'a' && C <= 'z')
      C = static_cast<char>(C - 'a' + 'A');
    if (C == '\\')
      C = '/';
  }
  Spellings.push_back({"other letter case, forward slashes", Lower});
  const std::string ZDrive = WineZDrivePath(File);
  if (!ZDrive.empty())
    Spellings.push_back({"a second drive letter (Wine's Z:)", ZDrive});
#else
  const fs::path Link = Scratch / ("link to " + Name.string());
  fs::create_symlink(Target, Link);
  Spellings.push_back({"a symbolic link to the file", Utf8Of(Link)});
  fs::create_directory_symlink(Target.parent_path(), Scratch / "linked folder");
  Spellings.push_back({"through a symbolic link to its folder", Utf8Of(Scratch / "linked folder" / Name)});
#endif
  return Spellings;
}
