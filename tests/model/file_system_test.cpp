#include "file_system.h"
#include "executable_name.h"
#include "file_size_limit.h"
#include "file_spellings.h"
#include "program_folder.h"
#include "read_only_folder.h"
#include "special_files.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <stdexcept>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// Counts direct children only, so a folder with files in it counts as one. The empty braces become
// the end iterator.
std::size_t EntriesIn(const std::string& Folder) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(Folder), {}));
}

TEST(FileSystem, AtomicWriteReplacesTheWholeFile) {
  TTempFolder Temp;
  // The old text is the longer one: overwriting it in place without cutting the file would leave
  // "new content that is longer".
  const std::string Target = Temp.Write("prefs.dat", "old content that is longer");
  WriteFileAtomically(Target, std::string("new"));
  EXPECT_EQ(TTempFolder::Read(Target), "new");
  EXPECT_EQ(EntriesIn(Temp.Path()), 1u);
}

TEST(FileSystem, AtomicWriteCreatesAMissingFile) {
  TTempFolder Temp;
  WriteFileAtomically(Temp.File("fresh.ini"), std::string("[Quillmere]\n"));
  EXPECT_EQ(TTempFolder::Read(Temp.File("fresh.ini")), "[Quillmere]\n");
}

TEST(FileSystem, AWriterFailingMidwayLeavesTheOldBytesAndNoTemporaryFile) {
  TTempFolder Temp;
  const std::string Target = Temp.Write("prefs.dat", "original");
  EXPECT_THROW(WriteFileAtomically(Target,
                                   [](std::FILE* File) {
                                     // Some bytes reach the stream before the throw, so there is a
                                     // half-made file to discard.
                                     std::fputs("half of the new cont", File);
                                     throw std::runtime_error("disk full");
                                   }),
               std::runtime_error);
  EXPECT_EQ(TTempFolder::Read(Target), "original");
  EXPECT_EQ(EntriesIn(Temp.Path()), 1u);
}

TEST(FileSystem, AFolderInThePlaceOfTheFileIsNeitherReplacedNorFilled) {
  TTempFolder Temp;
  const std::string Target = Temp.File("prefs.dat");
  // Writing a file below "prefs.dat" turns that name into a folder that is not empty.
  Temp.Write("prefs.dat/inside", "kept");
  EXPECT_THROW(WriteFileAtomically(Target, std::string("new")), std::system_error);
  EXPECT_TRUE(std::filesystem::is_directory(PathOf(Target)));
  EXPECT_EQ(TTempFolder::Read(Temp.File("prefs.dat/inside")), "kept");
  EXPECT_EQ(EntriesIn(Temp.Path()), 1u);
}

TEST(FileSystem, AReadOnlyFolderFailsWithoutTouchingTheFile) {
  TTempFolder Temp;
  const std::string Target = Temp.Write("ro/prefs.dat", "original");
  {
    TReadOnlyFolder ReadOnly(Temp.File("ro"));
    // A privileged process may write despite the permissions. The skip returns from the test, so
    // the checks below do not run either.
    if (!ReadOnly.Effective())
      GTEST_SKIP() << "this process can write into any folder here";
    EXPECT_THROW(WriteFileAtomically(Target, std::string("new")), std::system_error);
  }
  EXPECT_EQ(TTempFolder::Read(Target), "original");
  EXPECT_EQ(EntriesIn(Temp.File("ro")), 1u);
}

// A real short write: the child may write only 4 KiB per file, so the new
// content stops mid-way, as on a full disk.
TEST(FileSystem, AFileSizeLimitHitMidwayLeavesTheOldBytes) {
#ifdef _WIN32
  GTEST_SKIP() << NoFileSizeLimit;
#else
  TTempFolder Temp;
  const std::string Target = Temp.Write("prefs.dat", "original");
  // The limit goes into a child because an unprivileged process cannot raise a lowered hard limit
  // again, and later tests need to write.
  const pid_t Child = fork();
  ASSERT_GE(Child, 0);
  if (Child == 0) {
    // By default this signal ends the process; ignored, the write returns an error instead.
    signal(SIGXFSZ, SIG_IGN);
    rlimit Limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &Limit);
    try {
      WriteFileAtomically(Target, std::string(1 << 20, 'x'));
    } catch (const std::system_error&) {
      // Leaves without running destructors or exit handlers, so the child does not clean up what
      // the parent still checks.
      _exit(0);
    }
    _exit(1);
  }
  int Status = 0;
  waitpid(Child, &Status, 0);
  ASSERT_TRUE(WIFEXITED(Status));
  EXPECT_EQ(WEXITSTATUS(Status), 0) << "the write should have failed with a system error";
  EXPECT_EQ(TTempFolder::Read(Target), "original");
  EXPECT_EQ(EntriesIn(Temp.Path()), 1u);
#endif
}

// A writer that does not look at what fwrite returns, as pugixml's own, onto a
// temporary file whose descriptor is /dev/full's: a real ENOSPC, kept to the end.
TEST(FileSystem, AFullDiskUnderAWriterThatDoesNotCheckIsThrownAsAFullDisk) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no /dev/full";
#else
  TTempFolder Temp;
  const std::string Target = Temp.Write("prefs.dat", "original");
  try {
    WriteFileAtomically(Target, [](std::FILE* File) {
      const int Full = open("/dev/full", O_WRONLY);
      ASSERT_GE(Full, 0);
      dup2(Full, fileno(File));
      close(Full);
      const std::string Bytes(1 << 16, 'x');
      std::fwrite(Bytes.data(), 1, Bytes.size(), File);
    });
    ADD_FAILURE() << "the write did not fail";
  } catch (const std::system_error& Error) {
    EXPECT_EQ(Error.code(), std::errc::no_space_on_device) << Error.what();
  }
  EXPECT_EQ(TTempFolder::Read(Target), "original");
  EXPECT_EQ(EntriesIn(Temp.Path()), 1u);
#endif
}

TEST(FileSystem, OnlyARegularFileIsOpenedForReading) {
  TTempFolder Temp;
  const std::string Regular = Temp.Write("prefs.dat", "<root/>");
  const TOpenedFile Opened = OpenFileForReading(Regular);
  ASSERT_TRUE(Opened.File);
  EXPECT_EQ(Opened.Size, 7u);
  EXPECT_TRUE(FileExists(Regular) && PathExists(Regular));

  const TOpenedFile Missing = OpenFileForReading(Temp.File("none.dat"));
  EXPECT_FALSE(Missing.File);
  EXPECT_FALSE(Missing.NotAFile);
  EXPECT_EQ(Missing.Error, std::errc::no_such_file_or_directory);
  EXPECT_FALSE(PathExists(Temp.File("none.dat")));

  for (const TSpecialFile& Special : MakeSpecialFiles(Temp.Path())) {
    SCOPED_TRACE(Special.Name);
    const TFifoWatchdog Watchdog(Special.Path);
    const TOpenedFile Refused = OpenFileForReading(Special.Path);
    EXPECT_FALSE(Watchdog.Hung());
    EXPECT_FALSE(Refused.File);
    EXPECT_TRUE(Refused.NotAFile);
    EXPECT_FALSE(FileExists(Special.Path));
    EXPECT_TRUE(PathExists(Special.Path));
    // The copy of a file (a backup, the backup point) reads it the same way.
    EXPECT_THROW(
        try { ReadFileBytes(Special.Path); } catch (const std::runtime_error& Error) {
          EXPECT_EQ(std::string(Error.what()), Special.Path + " is not a file.");
          throw;
        },
        std::runtime_error);
    EXPECT_FALSE(Watchdog.Hung());
  }
}

TEST(FileSystem, PathParts) {
  struct Case {
    std::string Path, Name, Folder;
  };
  // The split falls just after the last slash, so folder plus name gives the path again.
  for (const Case& C : std::initializer_list<Case>{
           {"/home/u/WTablet/Wacom_Tablet.dat", "Wacom_Tablet.dat", "/home/u/WTablet/"},
           {"Pen_Tablet.dat", "Pen_Tablet.dat", ""},
           {"/folder/", "", "/folder/"},
       }) {
    SCOPED_TRACE(C.Path);
    EXPECT_EQ(ExtractFileName(C.Path), C.Name);
    EXPECT_EQ(ExtractFilePath(C.Path), C.Folder);
  }
}

// The file's own mark, whoever runs: root may write a 0444 file, yet it is read-only.
TEST(FileSystem, ReadOnlyIsTheFilesOwnPermission) {
  namespace fs = std::filesystem;
  using fs::perms;
  TTempFolder Temp;
  struct TCase {
    const char* Name;
    perms Permissions;
    bool ReadOnly;
  };
  const std::vector<TCase> Cases = {
      {"0644", perms::owner_read | perms::owner_write | perms::group_read | perms::others_read, false},
      {"0444", perms::owner_read | perms::group_read | perms::others_read, true},
#ifndef _WIN32
      {"0466, writable by all but its owner",
       perms::owner_read | perms::group_read | perms::group_write | perms::others_read | perms::others_write, true},
      {"0200", perms::owner_write, false},
#endif
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const std::string Path = Temp.Write("prefs.xml", "<root/>");
    fs::permissions(PathOf(Path), Case.Permissions, fs::perm_options::replace);
    EXPECT_EQ(IsReadOnlyFile(Path), Case.ReadOnly);
    fs::permissions(PathOf(Path), perms::owner_all, fs::perm_options::add);
  }
  EXPECT_FALSE(IsReadOnlyFile(Temp.File("missing.xml")));
  EXPECT_FALSE(IsReadOnlyFile(""));
}

TEST(FileSystem, ForceDirectoriesCreatesMissingParents) {
  TTempFolder Temp;
  const std::string Deep = Temp.File("a/b/Backup");
  EXPECT_TRUE(ForceDirectories(Deep));
  EXPECT_TRUE(DirectoryExists(Deep));
  EXPECT_FALSE(ForceDirectories(""));
}

// ---------------------------------------------------------------------------
// One file, however it is spelled.

namespace fs = std::filesystem;

std::set<std::string> NamesIn(const std::string& Folder) {
  std::set<std::string> Names;
  for (const auto& Entry : fs::directory_iterator(PathOf(Folder)))
    Names.insert(Utf8Of(Entry.path().filename()));
  return Names;
}

TEST(FileIdentity, EverySpellingOfOneFileGivesItsKey) {
  TTempFolder Temp;
  const std::string File = Temp.Write("real/prefs.dat", "x");
  const std::string Key = FileIdentity(File);
  EXPECT_EQ(Key, FileIdentity(CanonicalFilePath(File)));
  for (const TSpelling& Spelling : OtherSpellings(File, Temp.File("spellings"))) {
    SCOPED_TRACE(Spelling.Name + ": " + Spelling.Path);
    EXPECT_EQ(FileIdentity(Spelling.Path), Key);
    EXPECT_EQ(CanonicalFilePath(Spelling.Path), CanonicalFilePath(File));
  }
}

#ifndef _WIN32
TEST(FileIdentity, LinksAndMissingFiles) {
  TTempFolder Temp;
  const std::string Real = Temp.Write("real/prefs.dat", "x");
  Temp.Write("real/other.dat", "y");
  fs::create_directory_symlink(PathOf(Temp.File("real")), PathOf(Temp.File("linked")));
  fs::create_symlink(PathOf(Real), PathOf(Temp.File("link.dat")));
  fs::create_symlink(PathOf(Temp.File("link.dat")), PathOf(Temp.File("link to link.dat")));
  fs::create_symlink("real/new.dat", PathOf(Temp.File("dangling.dat")));
  const struct {
    const char* Name;
    std::string A, B;
    bool Same;
  } Cases[] = {
      {"a link to a link", Temp.File("link to link.dat"), Real, true},
      {"a relative spelling", "./" + Utf8Of(fs::relative(PathOf(Real))), Real, true},
      {"a doubled separator", Temp.File("real//prefs.dat"), Real, true},
      {"a file not there yet, through a linked folder", Temp.File("linked/new.dat"), Temp.File("real/new.dat"), true},
      {"a link to a file not there yet", Temp.File("dangling.dat"), Temp.File("real/new.dat"), true},
      {"two files of one folder", Temp.File("real/other.dat"), Real, false},
      {"the link and a file beside it", Temp.File("link.dat"), Temp.File("real/other.dat"), false},
      {"the same name in two folders", Temp.File("real/prefs.dat"), Temp.File("prefs.dat"), false},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(FileIdentity(Case.A) == FileIdentity(Case.B), Case.Same)
        << FileIdentity(Case.A) << " against " << FileIdentity(Case.B);
  }
  EXPECT_EQ(CanonicalFilePath(Temp.File("linked/new.dat")),
            Utf8Of(fs::canonical(PathOf(Temp.File("real"))) / "new.dat"));
}

// Writing through a link replaces the file it leads to, with the temporary file
// beside that file: the link stays a link, so its spellings stay one file.
TEST(FileSystem, AtomicWriteThroughALinkReplacesTheFileItLeadsTo) {
  const struct {
    const char* Name;
    const char* Written; // the spelling written through
    const char* Link;    // made as a link to "real/prefs.dat" ("" for none)
    const char* Folder;  // made as a link to "real" ("" for none)
  } Cases[] = {
      {"a link to the file", "link.dat", "link.dat", ""},
      {"a link in another folder", "elsewhere/link.dat", "elsewhere/link.dat", ""},
      {"a linked folder", "linked/prefs.dat", "", "linked"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TTempFolder Temp;
    const std::string Real = Temp.Write("real/prefs.dat", "old");
    fs::create_directories(PathOf(Temp.File("elsewhere")));
    if (*Case.Link)
      fs::create_symlink(fs::canonical(PathOf(Real)), PathOf(Temp.File(Case.Link)));
    if (*Case.Folder)
      fs::create_directory_symlink(fs::canonical(PathOf(Temp.File("real"))), PathOf(Temp.File(Case.Folder)));
    const std::string Written = Temp.File(Case.Written);
    std::set<std::string> DuringTheWrite;
    std::set<std::string> ElsewhereDuringTheWrite;

    WriteFileAtomically(Written, [&](std::FILE* File) {
      DuringTheWrite = NamesIn(Temp.File("real"));
      ElsewhereDuringTheWrite = NamesIn(Temp.File("elsewhere"));
      std::fputs("new", File);
    });

    EXPECT_EQ(TTempFolder::Read(Real), "new");
    EXPECT_EQ(TTempFolder::Read(Written), "new");
    if (*Case.Link) {
      EXPECT_TRUE(fs::is_symlink(PathOf(Written))) << "the link became a file of its own";
    }
    EXPECT_EQ(DuringTheWrite.size(), 2u) << "the temporary file is not beside the real one";
    EXPECT_EQ(ElsewhereDuringTheWrite.size(),
              *Case.Link && std::string(Case.Link).rfind("elsewhere", 0) == 0 ? 1u : 0u);
    EXPECT_EQ(NamesIn(Temp.File("real")), std::set<std::string>{"prefs.dat"});
  }
}
#endif

// A killed writer's temporary file lies beside the real file, whatever spelling it
// wrote through; the clean-up through any spelling finds it there, and takes only
// that file's.
TEST(FileSystem, LeftoverCleanUpThroughAnySpellingTakesOnlyThatFilesTemporaryFiles) {
  TTempFolder Temp;
  const std::string Real = Temp.Write("real/prefs.dat", "x");
#ifdef _WIN32
  const std::string Leftover = "~prefs.dat.quillmere-12345.tmp";
  const std::set<std::string> Kept = {"prefs.dat", "other.dat", "~other.dat.quillmere-12345.tmp",
                                      "~prefs.dat.quillmere-12345.tmp.bak", "~prefs.dat.quillmere-x.tmp"};
#else
  const std::string Leftover = ".prefs.dat.quillmere-Ab12Cd";
  const std::set<std::string> Kept = {"prefs.dat", "other.dat", ".other.dat.quillmere-Ab12Cd",
                                      ".prefs.dat.quillmere-Ab12Cd.bak", ".prefs.dat.quillmere-Ab12C"};
#endif
  for (const TSpelling& Spelling : OtherSpellings(Real, Temp.File("spellings"))) {
    SCOPED_TRACE(Spelling.Name);
    for (const std::string& Name : Kept)
      Temp.Write("real/" + Name, "kept");
    Temp.Write("real/" + Leftover, "killed midway");

    EXPECT_EQ(RemoveLeftoverTemporaryFiles(Spelling.Path), 1u);

    EXPECT_EQ(NamesIn(Temp.File("real")), Kept);
  }
}

TEST(ProgramFolderTest, DefaultsToTheExecutablesFolderAndCanBeInjected) {
  const std::string Own = ProgramFolder();
  EXPECT_EQ(Own.back(), PathDelim);
  EXPECT_TRUE(FileExists(Own + ExecutableName("model_tests")));
  SetProgramFolder("/tmp/elsewhere");
  EXPECT_EQ(ProgramFolder(), std::string("/tmp/elsewhere") + PathDelim);
  // An empty string brings the default back, for this check and for later tests.
  SetProgramFolder("");
  EXPECT_EQ(ProgramFolder(), Own);
}

} // namespace
