#include "process_runner.h"

#include "temp_folder.h"

#include <gmock/gmock.h>

#include <QCoreApplication>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Waits a moment first, so a runner that returned without waiting would find no
// marker; talks a lot on both outputs and reads its input, so a runner that let a
// pipe fill or left the input open would hang.
const std::string Script = R"(#!/bin/sh
sleep 0.3
read -r Line
i=0
while [ $i -lt 3000 ]; do
  echo "output line $i of a talkative program"
  echo "error line $i" >&2
  i=$((i + 1))
done
printf done > "$(dirname "$0")/marker"
)";

#ifdef _WIN32
// Windows runs no shell scripts: the stand-in is a small program that does the same,
// built beside this test program.
std::string MakeExecutable(const TTempFolder& Folder, const std::string& RelativePath, const std::string&) {
  const fs::path Path = Folder.File(RelativePath);
  fs::create_directories(Path.parent_path());
  fs::copy_file(fs::path(QCoreApplication::applicationDirPath().toStdWString()) / "talkative_program.exe", Path);
  return Path.string();
}
#else
std::string MakeExecutable(const TTempFolder& Folder, const std::string& RelativePath, const std::string& Content) {
  const std::string Path = Folder.Write(RelativePath, Content);
  fs::permissions(Path, fs::perms::owner_all, fs::perm_options::replace);
  return Path;
}
#endif

} // namespace

TEST(ProcessRunner, RunsTheFileItselfAndReturnsAfterItHasExited) {
  struct TCase {
    const char* Name;
    std::string RelativePath;
  };
#ifdef _WIN32
  const TCase Cases[] = {
      {"plain path", "Tablet/Wacom/32/PrefUtil.exe"},
      {"blanks and command characters", "Program Files; touch INJECTED & (x86)/it's %PATH% ^& touch INJECTED x.exe"},
  };
#else
  const TCase Cases[] = {
      {"plain path", "Tablet/Wacom/32/PrefUtil.sh"},
      {"blanks and shell characters", "Program Files; touch INJECTED &/it's $(touch INJECTED) `touch INJECTED` | x.sh"},
  };
#endif
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TTempFolder Folder;
    const fs::path Program = MakeExecutable(Folder, Case.RelativePath, Script);
    const fs::path WorkingFolder = fs::current_path();
    fs::current_path(Folder.Path());

    TProcessRunner().RunAndWait(QString::fromStdString(Program.string()));

    fs::current_path(WorkingFolder);
    EXPECT_EQ(TTempFolder::Read((Program.parent_path() / "marker").string()), "done");
    for (const auto& Entry : fs::recursive_directory_iterator(Folder.Path()))
      EXPECT_NE(Entry.path().filename(), "INJECTED") << "a shell ran: " << Entry.path();
  }
}

TEST(ProcessRunner, AProgramThatCannotStartIsNotReported) {
  TTempFolder Folder;
  const std::string NotExecutable = Folder.Write("PrefUtil.exe", "not a program");
  for (const std::string& Path : {Folder.File("missing/PrefUtil.exe"), NotExecutable}) {
    SCOPED_TRACE(Path);
    EXPECT_NO_THROW(TProcessRunner().RunAndWait(QString::fromStdString(Path)));
  }
}
