/*
 * Exercises file replacement and environment reading against real Windows calls. Each replacement
 * case gets its own temporary folder, puts an old file there if it needs one, runs the write and
 * then inspects both the target's bytes and the folder's listing, since a leftover temporary file
 * shows only in the listing. One table of cases serves the successful and the throwing writers.
 * The environment test sets variables in its own process and removes them again.
 */
#include "file_system.h"

#include "temp_folder.h"
#include "utf8_path.h"

#include <gmock/gmock.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const std::string& Utf8Path) {
  std::ifstream In(PathOf(Utf8Path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(In), {});
}

void WriteBytes(const std::string& Utf8Path, const std::string& Bytes) {
  std::ofstream(PathOf(Utf8Path), std::ios::binary) << Bytes;
}

// The names in a folder, as UTF-8: what a replacement leaves behind.
std::vector<std::string> FolderEntries(const std::string& Utf8Folder) {
  std::vector<std::string> Names;
  for (const auto& Entry : fs::directory_iterator(PathOf(Utf8Folder))) {
    const std::u8string Name = Entry.path().filename().u8string();
    Names.emplace_back(Name.begin(), Name.end());
  }
  return Names;
}

// A folder for one case, below a temporary folder whose own path is plain ASCII.
std::string MakeFolder(const TTempFolder& Temp, const std::string& Utf8Name) {
  const std::string Folder = Temp.Path() + Utf8Name;
  fs::create_directories(PathOf(Folder));
  return IncludeTrailingPathDelimiter(Folder);
}

// The explicit length is needed for the NUL in the middle: taken as a plain C string, the text
// would end after the 29 bytes up to and including <root>. The NUL and the \r\n expose a write
// that stops at a zero byte or translates line ends.
const std::string NewBytes = std::string("<?xml version=\"1.0\"?>\r\n<root>\0new</root>\r\n", 41);

struct TFileCase {
  const char* Name;
  std::string Folder;
  std::string File;
  // The content present before the write; nullopt means the target does not exist yet.
  std::optional<std::string> OldBytes;
};

const TFileCase FileCases[] = {
    {"replace, ASCII", "plain", "Wacom_Tablet.dat", "<old/>"},
    {"create, ASCII", "plain", "Pen_Tablet.dat", std::nullopt},
    {"replace, non-ASCII folder and name", Utf8(u8"Jürgen Ødegård 日本"), Utf8(u8"Wacom_Tablet_ä.dat"), "<old/>"},
    {"create, non-ASCII folder and name", Utf8(u8"Jürgen Ødegård 日本"), Utf8(u8"ISD_Tablet_€.dat"), std::nullopt},
};

TEST(WriteFileAtomicallyOnWindows, ReplacesOrCreatesTheFileAndLeavesNothingElse) {
  for (const TFileCase& Case : FileCases) {
    SCOPED_TRACE(Case.Name);
    TTempFolder Temp;
    const std::string Folder = MakeFolder(Temp, Case.Folder);
    const std::string Path = Folder + Case.File;
    if (Case.OldBytes)
      WriteBytes(Path, *Case.OldBytes);

    ASSERT_NO_THROW(WriteFileAtomically(Path, NewBytes));

    EXPECT_EQ(ReadBytes(Path), NewBytes);
    // Exactly one entry is allowed, so a temporary file left beside the target fails the case.
    EXPECT_THAT(FolderEntries(Folder), ElementsAre(Case.File));
  }
}

TEST(WriteFileAtomicallyOnWindows, FailingWriterKeepsTheOldBytesAndLeavesNoTemporaryFile) {
  struct TWriter {
    const char* Name;
    std::function<void(std::FILE*)> Write;
  };
  // Both ways of failing run against all four file cases, eight combinations. The second has
  // already handed five bytes to the stream when it throws, and these must show up neither in an
  // old file nor as a new one.
  const TWriter Writers[] = {
      {"throws before writing", [](std::FILE*) { throw std::runtime_error("writer failed"); }},
      {"throws after writing half",
       [](std::FILE* File) {
         std::fputs("<half", File);
         throw std::runtime_error("writer failed");
       }},
  };
  for (const TFileCase& Case : FileCases) {
    for (const TWriter& Writer : Writers) {
      SCOPED_TRACE(std::string(Case.Name) + ", writer " + Writer.Name);
      TTempFolder Temp;
      const std::string Folder = MakeFolder(Temp, Case.Folder);
      const std::string Path = Folder + Case.File;
      if (Case.OldBytes)
        WriteBytes(Path, *Case.OldBytes);

      EXPECT_THROW(WriteFileAtomically(Path, Writer.Write), std::runtime_error);

      if (Case.OldBytes) {
        EXPECT_EQ(ReadBytes(Path), *Case.OldBytes);
        EXPECT_THAT(FolderEntries(Folder), ElementsAre(Case.File));
      } else {
        EXPECT_THAT(FolderEntries(Folder), IsEmpty());
      }
    }
  }
}

// The names in Folder that a failed replacement of File may have left behind: ours
// start with "~" and the file's name. (Wine's own replacement leaves a temporary file of
// its own when it cannot move the target aside; Windows does not.)
std::vector<std::string> OurTemporaryFiles(const std::string& Folder, const std::string& File) {
  std::vector<std::string> Names;
  // For a.dat this picks up ~a.dat and ~a.dat.tmp but not a.dat itself.
  for (const std::string& Name : FolderEntries(Folder))
    if (Name.rfind("~" + File, 0) == 0)
      Names.push_back(Name);
  return Names;
}

// The driver or a virus scanner may hold the file open without sharing its deletion;
// the replacement then fails as a whole.
TEST(WriteFileAtomicallyOnWindows, TargetHeldOpenKeepsItsBytesAndLeavesNoTemporaryFile) {
  TTempFolder Temp;
  const std::string Folder = MakeFolder(Temp, Utf8(u8"Jürgen"));
  const std::string File = Utf8(u8"Wacom_Tablet_ä.dat");
  WriteBytes(Folder + File, "<old/>");
  // Leaving out FILE_SHARE_DELETE is the point: others may still read or write the file, but
  // Windows refuses to delete or rename it while this handle is open.
  const HANDLE Held = CreateFileW(Utf8ToWide(Folder + File).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(Held, INVALID_HANDLE_VALUE);

  EXPECT_THROW(WriteFileAtomically(Folder + File, NewBytes), std::system_error);

  // Must come before the temporary folder is destroyed: its destructor ignores errors and would
  // leave a file still held open behind.
  CloseHandle(Held);
  EXPECT_EQ(ReadBytes(Folder + File), "<old/>");
  EXPECT_THAT(OurTemporaryFiles(Folder, File), IsEmpty());
}

TEST(EnvironmentOnWindows, ValuesComeBackAsUtf8) {
  struct TCase {
    const char* Name;
    std::wstring Variable;
    std::optional<std::wstring> Value;
    std::string Expected;
  };
  // This makes 302 UTF-16 units, beyond the 260 of MAX_PATH, so a path-sized buffer would not hold
  // the value. In UTF-8 it is 300 * 2 + 2 * 3 = 606 bytes.
  const std::wstring Long = std::wstring(300, L'é') + L"日本";
  std::string LongUtf8;
  for (int I = 0; I < 300; ++I)
    LongUtf8 += Utf8(u8"é");
  LongUtf8 += Utf8(u8"日本");
  const TCase Cases[] = {
      {"ASCII", L"QUILLMERE_TEST_PLAIN", L"C:\\Users\\Public\\AppData", "C:\\Users\\Public\\AppData"},
      {"non-ASCII value", L"QUILLMERE_TEST_APPDATA", L"C:\\Users\\Jürgen Ødegård\\AppData\\Roaming\\日本",
       Utf8(u8"C:\\Users\\Jürgen Ødegård\\AppData\\Roaming\\日本")},
      {"non-ASCII name", L"QUILLMERE_TËST", L"x", "x"},
      {"longer than a path", L"QUILLMERE_TEST_LONG", Long, LongUtf8},
      {"unset", L"QUILLMERE_TEST_UNSET", std::nullopt, ""},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    if (Case.Value) {
      // Changes the process's Win32 environment; the C runtime's own copy, which getenv reads,
      // does not follow.
      ASSERT_TRUE(SetEnvironmentVariableW(Case.Variable.c_str(), Case.Value->c_str()));
    }
    EXPECT_EQ(GetEnvironmentVariableUtf8(WideToUtf8(Case.Variable)), Case.Expected);
    // A null value deletes the variable, so no case leaves it behind for a later test.
    SetEnvironmentVariableW(Case.Variable.c_str(), nullptr);
  }
}

} // namespace
