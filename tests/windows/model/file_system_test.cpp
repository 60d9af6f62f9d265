#include "file_system.h"

#include "file_spellings.h"
#include "system_error_text.h"
#include "temp_folder.h"
#include "utf8_path.h"

#include <gmock/gmock.h>

#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <thread>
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

// Held only for a moment (as a scanner, or under Wine another Quillmere finding the
// file's identity, holds it): the replacement waits for it to be let go.
TEST(WriteFileAtomicallyOnWindows, TargetHeldOpenForAMomentIsReplacedOnceLetGo) {
  TTempFolder Temp;
  const std::string Folder = MakeFolder(Temp, Utf8(u8"Jürgen"));
  const std::string File = Utf8(u8"Wacom_Tablet_ä.dat");
  WriteBytes(Folder + File, "<old/>");
  const HANDLE Held = CreateFileW(Utf8ToWide(Folder + File).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(Held, INVALID_HANDLE_VALUE);
  std::thread LetGo([Held] {
    Sleep(300);
    CloseHandle(Held);
  });

  EXPECT_NO_THROW(WriteFileAtomically(Folder + File, NewBytes));

  LetGo.join();
  EXPECT_EQ(ReadBytes(Folder + File), NewBytes);
  EXPECT_THAT(OurTemporaryFiles(Folder, File), IsEmpty());
}

// ---------------------------------------------------------------------------
// One file, one key, however Windows spells it.

// Folder (ending in '\') under a drive letter of its own, as `subst` gives it, while
// it lives; none where the system does not make it reach the folder (Wine says yes
// to DefineDosDeviceW but its drive leads nowhere).
class TSubstDrive {
public:
  explicit TSubstDrive(const std::string& Folder) {
    const std::wstring Target = Utf8ToWide(Folder.substr(0, Folder.size() - 1));
    const DWORD Used = GetLogicalDrives();
    for (wchar_t Letter = L'Q'; Letter <= L'Y' && Drive.empty(); ++Letter) {
      if ((Used & (1u << (Letter - L'A'))) != 0)
        continue;
      const std::wstring Name = std::wstring(1, Letter) + L":";
      if (DefineDosDeviceW(0, Name.c_str(), Target.c_str()))
        Drive = Name;
    }
    if (!Drive.empty() && GetFileAttributesW((Drive + L"\\").c_str()) == INVALID_FILE_ATTRIBUTES) {
      Remove();
    }
  }
  ~TSubstDrive() { Remove(); }
  TSubstDrive(const TSubstDrive&) = delete;
  TSubstDrive& operator=(const TSubstDrive&) = delete;

  // "Q:\", or empty.
  std::string Root() const { return Drive.empty() ? std::string() : WideToUtf8(Drive) + "\\"; }

private:
  void Remove() {
    if (!Drive.empty())
      DefineDosDeviceW(DDD_REMOVE_DEFINITION, Drive.c_str(), nullptr);
    Drive.clear();
  }
  std::wstring Drive;
};

std::string Upper(std::string Text) {
  for (char& C : Text)
    if (C >= 'a' && C <= 'z')
      C = static_cast<char>(C - 'a' + 'A');
  return Text;
}

// The spellings of Folder + File that Windows (or Wine) gives one file.
std::vector<TSpelling> WindowsSpellings(const TTempFolder& Temp, const std::string& Folder, const std::string& File,
                                        const TSubstDrive& Subst) {
  std::vector<TSpelling> Spellings = OtherSpellings(Folder + File, Temp.Path() + "spellings");
  const std::string FolderName = ExtractFileName(Folder.substr(0, Folder.size() - 1));
  Spellings.push_back({"'.' and '..' inside", Folder + ".\\..\\" + FolderName + "\\.\\" + File});
  Spellings.push_back({"the \\\\?\\ prefix", "\\\\?\\" + Folder + File});
  Spellings.push_back({"the \\\\.\\ prefix", "\\\\.\\" + Folder + File});
  Spellings.push_back({"upper case", Upper(Folder + File)});
  if (!Subst.Root().empty())
    Spellings.push_back({"a subst drive", Subst.Root() + File});
  return Spellings;
}

TEST(FileIdentityOnWindows, EverySpellingOfOneFileGivesItsFinalPathAndKey) {
  TTempFolder Temp;
  const std::string Folder = MakeFolder(Temp, Utf8(u8"Jürgen Ødegård"));
  const std::string File = "Wacom_Tablet.dat";
  WriteBytes(Folder + File, "<old/>");
  WriteBytes(Folder + "Pen_Tablet.dat", "<old/>");
  const TSubstDrive Subst(Folder);
  const std::string Canonical = CanonicalFilePath(Folder + File);
  const std::string Key = FileIdentity(Folder + File);
  // The final path of an open handle: absolute, with the file's own name and case.
  EXPECT_THAT(Canonical, ::testing::EndsWith(Utf8(u8"\\Jürgen Ødegård\\Wacom_Tablet.dat")));
  EXPECT_EQ(Canonical.rfind("\\\\?\\", 0), std::string::npos) << Canonical;
  for (const TSpelling& Spelling : WindowsSpellings(Temp, Folder, File, Subst)) {
    SCOPED_TRACE(Spelling.Name + ": " + Spelling.Path);
    EXPECT_EQ(CanonicalFilePath(Spelling.Path), Canonical);
    EXPECT_EQ(FileIdentity(Spelling.Path), Key);
  }
  const struct {
    const char* Name;
    std::string A, B;
    bool Same;
  } Cases[] = {
      {"another file beside it", Folder + "Pen_Tablet.dat", Folder + File, false},
      {"a file not there yet, in other letter case", Folder + "new.dat", Upper(Folder) + "NEW.DAT", true},
      {"a file not there yet, through '..'",
       Folder + "..\\" + ExtractFileName(Folder.substr(0, Folder.size() - 1)) + "\\new.dat", Folder + "new.dat", true},
      {"a file not there yet and the file", Folder + "new.dat", Folder + File, false},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(FileIdentity(Case.A) == FileIdentity(Case.B), Case.Same)
        << FileIdentity(Case.A) << " against " << FileIdentity(Case.B);
  }
}

// Written through another spelling, the file itself is replaced, with nothing left
// beside it; the clean-up through that spelling finds a killed write's leftover.
TEST(FileIdentityOnWindows, AWriteAndTheCleanUpThroughAnotherSpellingReachTheFileItself) {
  TTempFolder Temp;
  const std::string Folder = MakeFolder(Temp, Utf8(u8"Jürgen Ødegård"));
  const std::string File = "Wacom_Tablet.dat";
  const TSubstDrive Subst(Folder);
  for (const TSpelling& Spelling : WindowsSpellings(Temp, Folder, File, Subst)) {
    SCOPED_TRACE(Spelling.Name + ": " + Spelling.Path);
    WriteBytes(Folder + File, "<old/>");

    ASSERT_NO_THROW(WriteFileAtomically(Spelling.Path, NewBytes));

    EXPECT_EQ(ReadBytes(Folder + File), NewBytes);
    EXPECT_THAT(FolderEntries(Folder), ElementsAre(File));
    WriteBytes(Folder + "~" + File + ".quillmere-12345.tmp", "killed midway");
    WriteBytes(Folder + "~Other.dat.quillmere-12345.tmp", "another file's");
    EXPECT_EQ(RemoveLeftoverTemporaryFiles(Spelling.Path), 1u);
    EXPECT_THAT(FolderEntries(Folder), ::testing::UnorderedElementsAre(File, "~Other.dat.quillmere-12345.tmp"));
    fs::remove(PathOf(Folder + "~Other.dat.quillmere-12345.tmp"));
  }
}

// Windows marks a read-only file by its attribute, whatever the path's letters.
TEST(ReadOnlyFileOnWindows, IsTheReadOnlyAttribute) {
  TTempFolder Temp;
  for (const TFileCase& Case : FileCases) {
    if (!Case.OldBytes)
      continue;
    SCOPED_TRACE(Case.Name);
    const std::string Path = MakeFolder(Temp, Case.Folder) + Case.File;
    WriteBytes(Path, *Case.OldBytes);
    const std::wstring Wide = Utf8ToWide(Path);
    EXPECT_FALSE(IsReadOnlyFile(Path));
    ASSERT_TRUE(SetFileAttributesW(Wide.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_TRUE(IsReadOnlyFile(Path));
    ASSERT_TRUE(SetFileAttributesW(Wide.c_str(), FILE_ATTRIBUTE_NORMAL));
    EXPECT_FALSE(IsReadOnlyFile(Path));
  }
  EXPECT_FALSE(IsReadOnlyFile(Temp.Path() + "missing.dat"));
}

// A folder and a device (NUL) are no file to read; the device is opened, then refused.
TEST(OpenFileForReadingOnWindows, OnlyAFileOnDiskIsOpened) {
  TTempFolder Temp;
  const std::string Folder = MakeFolder(Temp, Utf8(u8"Jürgen"));
  WriteBytes(Folder + "prefs.dat", "<root/>");
  const TOpenedFile Opened = OpenFileForReading(Folder + "prefs.dat");
  ASSERT_TRUE(Opened.File);
  EXPECT_EQ(Opened.Size, 7u);
  fs::create_directories(PathOf(Folder + "sub"));
  for (const std::string& Path : {Folder, Folder + "sub", std::string("NUL")}) {
    SCOPED_TRACE(Path);
    const TOpenedFile Refused = OpenFileForReading(Path);
    EXPECT_FALSE(Refused.File);
    EXPECT_TRUE(Refused.NotAFile);
  }
  const TOpenedFile Missing = OpenFileForReading(Folder + "none.dat");
  EXPECT_FALSE(Missing.NotAFile);
  EXPECT_EQ(Missing.Error, std::errc::no_such_file_or_directory);
}

// A real full disk: scripts/test-windows mounts a small one, fills it and names its
// folder in QUILLMERE_FULL_DISK. Whatever code the C runtime and Wine give it, the
// program calls it a full disk.
TEST(WriteFileAtomicallyOnWindows, AFullDiskIsThrownAsAFullDisk) {
  const std::string Folder = GetEnvironmentVariableUtf8("QUILLMERE_FULL_DISK");
  if (Folder.empty())
    GTEST_SKIP() << "no full disk was given in QUILLMERE_FULL_DISK";
  const std::string Large(std::size_t{64} * 1024, 'x');
  struct TWriter {
    const char* Name;
    std::function<void(std::FILE*)> Write;
  };
  const TWriter Writers[] = {
      {"bytes", [&](std::FILE* File) { std::fwrite(Large.data(), 1, Large.size(), File); }},
      {"a writer that does not check, as pugixml's",
       [&](std::FILE* File) {
         for (std::size_t At = 0; At < Large.size(); At += 1000)
           std::fwrite(Large.data() + At, 1, 1000, File);
       }},
  };
  for (const TWriter& Writer : Writers) {
    SCOPED_TRACE(Writer.Name);
    try {
      WriteFileAtomically(IncludeTrailingPathDelimiter(Folder) + "prefs.dat", Writer.Write);
      ADD_FAILURE() << "the write did not fail";
    } catch (const std::system_error& Error) {
      EXPECT_EQ(SystemErrorText(Error.code()), "The disk is full")
          << Error.what() << " (" << Error.code().category().name() << " " << Error.code().value() << ")";
    }
    EXPECT_THAT(OurTemporaryFiles(Folder, "prefs.dat"), IsEmpty());
  }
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
