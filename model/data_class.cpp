#include "data_class.h"

#include "file_lock.h"
#include "file_system.h"
#include "program_folder.h"
#include "ui_text.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <utility>

namespace {

std::string CannotWrite(const std::string& Path) {
  //: Why a backup was not made; %1 is the backup file's path.
  return FormatText(Translate("FileHandler", "Cannot write %1"), {Path});
}

// The backup name must not depend on the user's date format: mm-dd-yyyy_hh-nn-ss.
std::string BackupStamp(const std::tm& Time) {
  char Stamp[64];
  // std::tm counts months from 0 and years from 1900, hence the two additions.
  std::snprintf(Stamp, sizeof Stamp, "%02d-%02d-%04d_%02d-%02d-%02d", Time.tm_mon + 1, Time.tm_mday,
                Time.tm_year + 1900, Time.tm_hour, Time.tm_min, Time.tm_sec);
  return Stamp;
}

// The first free name of the backups of one second: Tablet_<stamp>.bak, then
// Tablet_<stamp>_2.bak, _3 and on, so that saves within one second keep every
// earlier state. Only a file takes a name; anything else there makes the write fail.
std::string FreeBackupPath(const std::string& Folder, const std::string& Stamp) {
  const std::string Name = Folder + "Tablet_" + Stamp;
  std::string Path = Name + ".bak";
  for (int Number = 2; FileExists(Path); ++Number)
    Path = Name + "_" + std::to_string(Number) + ".bak";
  return Path;
}

constexpr std::chrono::milliseconds BackupLockWait{10000};

bool IsBackupName(const std::string& Name) {
  static const std::string Extension = ".bak";
  return Name.size() > Extension.size() &&
         Name.compare(Name.size() - Extension.size(), Extension.size(), Extension) == 0;
}

} // namespace

std::string BackupFolderLockPath(const std::string& Folder) {
  std::error_code Error;
  const std::filesystem::path Temporary = std::filesystem::temp_directory_path(Error);
  if (Error)
    return {};
  char Hash[32];
  const auto End = std::to_chars(Hash, Hash + sizeof Hash, std::hash<std::string>{}(FileIdentity(Folder)), 16).ptr;
  const std::u8string Path = (Temporary / ("quillmere-backup-" + std::string(Hash, End) + ".lock")).u8string();
  return {Path.begin(), Path.end()};
}

TFileHandler::TFileHandler(std::string FileName, TClock Clock)
    : FileName(std::move(FileName)), Clock(std::move(Clock)) {}

bool TFileHandler::IsLoaded() const {
  return Loaded;
}

std::string TFileHandler::CreateBackup() {
  if (!Loaded)
    return {};
  const std::string Stamp = BackupStamp(Clock ? Clock() : LocalNow());
  const std::string Folder = ProgramFolder() + "Backup";
  if (!ForceDirectories(Folder))
    return FormatText(Translate("FileHandler", "Cannot make the folder %1"), {Folder});
  // Quillmeres writing other preference files back up into the same folder: one at a
  // time, so that neither takes the other's name or removes its backup in progress.
  TFileLock FolderLock(BackupFolderLockPath(Folder));
  // A folder where not even the lock can be made refuses the backup itself, in its own words.
  if (!FolderLock.TryLock(BackupLockWait) && FolderLock.HeldElsewhere())
    return FormatText(Translate("FileHandler", "Another Quillmere is making a backup in %1"), {Folder});
  // Every backup has a name of its own, so a write of one that was killed leaves a
  // temporary file no later write of that name would find.
  RemoveLeftoverTemporaryFilesIn(Folder, IsBackupName);
  const std::string Path = FreeBackupPath(Folder + PathDelim, Stamp);
  try {
    // The file as the driver left it, byte for byte.
    CopyFileAtomically(FileName, Path);
    return {};
  } catch (const std::exception& Error) {
    // The writes' own reasons name the file; an empty one must not read as success.
    return *Error.what() ? std::string(Error.what()) : CannotWrite(Path);
  } catch (...) {
    return CannotWrite(Path);
  }
}
