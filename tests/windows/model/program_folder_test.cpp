/*
 * Checks that ProgramFolder() gives the running executable's folder as UTF-8 with a trailing
 * backslash. One test asks in its own process; the other copies a probe program into new folders,
 * one with a non-ASCII name, starts it there through RunProgram and compares what it wrote with
 * that folder. The probe must lie beside the test program, as its path is built from
 * ProgramFolder().
 */
#include "program_folder.h"

#include "file_system.h"
#include "temp_folder.h"
#include "utf8_path.h"

#include <gmock/gmock.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string_view>

namespace fs = std::filesystem;

namespace {

// Starts Program with one argument and waits (bounded) for it to end; its exit code.
DWORD RunProgram(const std::string& Program, const std::string& Argument) {
  // Must be a writable buffer, since CreateProcessW may change it.
  std::wstring CommandLine = L"\"" + Utf8ToWide(Program) + L"\" \"" + Utf8ToWide(Argument) + L"\"";
  STARTUPINFOW Startup{};
  Startup.cb = sizeof Startup;
  PROCESS_INFORMATION Process{};
  // Launch errors are shifted past the probe's own exit codes 2, 3 and 4, so error 2 arrives as
  // 1000002.
  if (!CreateProcessW(Utf8ToWide(Program).c_str(), CommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &Startup, &Process))
    return GetLastError() + 1000000;
  // Stays STILL_ACTIVE (259) after a timeout, so a hung probe fails the caller's comparison with
  // 0.
  DWORD ExitCode = STILL_ACTIVE;
  if (WaitForSingleObject(Process.hProcess, 30000) == WAIT_OBJECT_0)
    GetExitCodeProcess(Process.hProcess, &ExitCode);
  CloseHandle(Process.hThread);
  CloseHandle(Process.hProcess);
  return ExitCode;
}

TEST(ProgramFolderOnWindows, IsTheRunningProgramsFolderWithATrailingBackslash) {
  const std::string Folder = ProgramFolder();
  ASSERT_FALSE(Folder.empty());
  EXPECT_EQ(Folder.back(), '\\');
  EXPECT_TRUE(FileExists(Folder + "quillmere_windows_model_tests.exe"));
}

// Users install programs under folders named in their own language.
TEST(ProgramFolderOnWindows, IsTheFolderTheProgramWasStartedFromInUtf8) {
  const std::string Probe = ProgramFolder() + "quillmere_program_folder_probe.exe";
  ASSERT_TRUE(FileExists(Probe));
  for (const std::string& Name : {std::string("Quillmere"), Utf8(u8"Programme Jürgen Ødegård 日本")}) {
    SCOPED_TRACE(Name);
    TTempFolder Temp;
    const std::string Installed = Temp.Path() + Name + "\\";
    fs::create_directories(PathOf(Installed));
    fs::copy_file(PathOf(Probe), PathOf(Installed + "quillmere.exe"));
    const std::string Output = Temp.Path() + "folder.txt";

    ASSERT_EQ(RunProgram(Installed + "quillmere.exe", Output), 0u);

    std::ifstream In(PathOf(Output), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(In), {}), Installed);
  }
}

} // namespace
