/*
 * Runs the file helpers against real folders and looks at what is left on disk. The write tests
 * each take a fresh TTempFolder, name a target in it, call WriteFileAtomically and read the target
 * back. Where something stood at the target before, they also count the folder's entries, so a
 * leftover temporary file shows up as a second one. The last tests cover path splitting, folder
 * creation and the program folder, a setting shared by the whole process that has to be put back.
 */
#include "file_system.h"
#include "executable_name.h"
#include "file_size_limit.h"
#include "program_folder.h"
#include "read_only_folder.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#ifndef _WIN32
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

TEST(FileSystem, ForceDirectoriesCreatesMissingParents) {
  TTempFolder Temp;
  const std::string Deep = Temp.File("a/b/Backup");
  EXPECT_TRUE(ForceDirectories(Deep));
  EXPECT_TRUE(DirectoryExists(Deep));
  EXPECT_FALSE(ForceDirectories(""));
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
