// Runs quillmere-cli as a process, from a copy of it in a fresh folder (its
// Backup folder goes beside it), with APPDATA pointing into that folder.
#pragma once

#include "temp_folder.h"
#include "temporary_folder_moved.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct TCliResult {
  int ExitCode = -1;
  std::string Out;
  std::string Err;
};

class TCliProcessTest : public testing::Test {
protected:
  void SetUp() override {
    LockFolder.emplace(Locks.Path());
    std::filesystem::create_directories(Folder.File("bin"));
    std::filesystem::copy_file(PathOf(QUILLMERE_CLI), PathOf(Program));
  }

  void TearDown() override { LockFolder.reset(); }

  // The driver's preference file Name ("Wacom_Tablet.dat" ...) with Content.
  std::string WriteDriverFile(const std::string& Name, const std::string& Content) const {
    return Folder.Write("AppData/WTablet/" + Name, Content);
  }

  TCliResult Run(const QStringList& Arguments) const {
    QProcess Process;
    Start(Process, Arguments);
    return Finish(Process);
  }

  // Starts quillmere-cli without waiting for it, so that several can run at once.
  void Start(QProcess& Process, const QStringList& Arguments) const {
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    Environment.insert(QStringLiteral("APPDATA"), QString::fromStdString(Folder.File("AppData")));
    // The program must find its own way without a display.
    Environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    Environment.remove(QStringLiteral("DISPLAY"));
    Environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Where Qt's desktop side expects one, so that it has nothing to warn about.
    Environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(RuntimeFolder()));
    for (const auto& [Name, Value] : EnvironmentChanges)
      if (Value)
        Environment.insert(Name, *Value);
      else
        Environment.remove(Name);
#ifdef _WIN32
    // The copy finds Qt's and the compiler's DLLs and Qt's plugins where this test
    // program finds them: beside it.
    const QString Beside = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    Environment.insert(QStringLiteral("PATH"), Beside + u';' + Environment.value(QStringLiteral("PATH")));
    Environment.insert(QStringLiteral("QT_PLUGIN_PATH"), Beside);
#endif
    Process.setProcessEnvironment(Environment);
    // Under Wine a start now and then fails with "Internal error" before the
    // program runs at all; that is the test bench's fault: start it again.
    for (int Attempt = 0; Attempt < 3; ++Attempt) {
      Process.start(QString::fromStdString(Program), Arguments);
      if (Process.waitForStarted(30000) || Process.error() != QProcess::FailedToStart)
        return;
    }
  }

  // Waits for a started quillmere-cli to end and collects what it said.
  TCliResult Finish(QProcess& Process) const {
    TCliResult Result;
    if (!Process.waitForFinished(60000) || Process.exitStatus() != QProcess::NormalExit) {
      ADD_FAILURE() << "quillmere-cli did not finish: " << Process.errorString().toStdString();
      Process.kill();
      Process.waitForFinished();
      return Result;
    }
    Result.ExitCode = Process.exitCode();
    Result.Out = UnixLines(Process.readAllStandardOutput());
    Result.Err = UnixLines(Process.readAllStandardError());
    return Result;
  }

  // A Windows console program's text ends its lines with "\r\n"; the tests compare lines.
  static std::string UnixLines(const QByteArray& Text) {
#ifdef _WIN32
    return QByteArray(Text).replace("\r\n", "\n").toStdString();
#else
    return Text.toStdString();
#endif
  }

  // The timestamped backups a write made beside the program (Tablet_mm-dd-yyyy_hh-nn-ss.bak).
  std::vector<std::string> TimestampedBackups() const {
    std::vector<std::string> Found;
    std::error_code Missing;
    for (const auto& Entry : std::filesystem::directory_iterator(Folder.File("bin/Backup"), Missing))
      if (Utf8Of(Entry.path().filename()).rfind("Tablet_", 0) == 0)
        Found.push_back(Utf8Of(Entry.path()));
    return Found;
  }

  std::string RuntimeFolder() const {
    const std::string Path = Folder.File("runtime");
    std::filesystem::create_directories(Path);
    std::filesystem::permissions(Path, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    return Path;
  }

  TTempFolder Folder;
  // Variables every quillmere-cli this test starts gets set to, or, where empty, is run without.
  std::map<QString, std::optional<QString>> EnvironmentChanges;
  // The user's temporary folder, where the lock files of this process and of every
  // quillmere-cli it starts go, apart from Folder.
  TTempFolder Locks;
  std::optional<TTemporaryFolderMoved> LockFolder;
  const std::string Program = Folder.File("bin/" + Utf8Of(PathOf(QUILLMERE_CLI).filename()));
};

inline std::ostream& operator<<(std::ostream& Stream, const TCliResult& Result) {
  return Stream << "exit " << Result.ExitCode << "\n--- stdout\n" << Result.Out << "--- stderr\n" << Result.Err;
}
