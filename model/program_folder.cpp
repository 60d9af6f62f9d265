#include "program_folder.h"

#include "file_system.h"

#include <stdexcept>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <climits>
#include <unistd.h>
#endif

namespace {

// The static is built on first use, so a call during another file's static initialisation still
// finds a constructed string.
std::string& OverrideFolder() {
  static std::string Folder;
  return Folder;
}

std::string ExecutablePath() {
#ifdef _WIN32
  std::wstring Buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD Length = GetModuleFileNameW(nullptr, Buffer.data(), static_cast<DWORD>(Buffer.size()));
    if (Length == 0)
      throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "GetModuleFileNameW");
    // A length equal to the buffer's size means the path was cut off, so the buffer is doubled and
    // the call repeated.
    if (Length < Buffer.size()) {
      Buffer.resize(Length);
      return WideToUtf8(Buffer);
    }
    Buffer.resize(Buffer.size() * 2);
  }
#else
  std::string Buffer(PATH_MAX, '\0');
  const ssize_t Length = readlink("/proc/self/exe", Buffer.data(), Buffer.size());
  if (Length <= 0)
    throw std::system_error(errno, std::generic_category(), "readlink /proc/self/exe");
  // readlink writes no terminating null; its count alone tells where the path ends.
  Buffer.resize(static_cast<std::size_t>(Length));
  return Buffer;
#endif
}

} // namespace

std::string ProgramFolder() {
  if (!OverrideFolder().empty())
    return OverrideFolder();
  return ExtractFilePath(ExecutablePath());
}

void SetProgramFolder(const std::string& Folder) {
  OverrideFolder() = Folder.empty() ? Folder : IncludeTrailingPathDelimiter(Folder);
}

std::string ShippedReadmePath() {
  const std::string Beside = ProgramFolder() + "README.md";
#ifdef QUILLMERE_DOCUMENTATION_FROM_PROGRAM
  if (!FileExists(Beside)) {
    // The macro is a string literal joined to the file name at compile time, so it has to end with
    // a separator.
    const std::string Installed = ProgramFolder() + QUILLMERE_DOCUMENTATION_FROM_PROGRAM "README.md";
    if (FileExists(Installed))
      return Installed;
  }
#endif
  return Beside;
}

std::string SettingsFilePath() {
  return ProgramFolder() + "Quillmere.ini";
}
