#include "data_class.h"

#include "file_system.h"
#include "program_folder.h"

#include <cstdio>
#include <utility>

namespace {

// The backup name must not depend on the user's date format: mm-dd-yyyy_hh-nn-ss.
std::string BackupStamp(const std::tm& Time) {
  char Stamp[64];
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

bool IsBackupName(const std::string& Name) {
  static const std::string Extension = ".bak";
  return Name.size() > Extension.size() &&
         Name.compare(Name.size() - Extension.size(), Extension.size(), Extension) == 0;
}

} // namespace

TFileHandler::TFileHandler(std::string FileName, TMessageSink Messages, TClock Clock)
    : FileName(std::move(FileName)), Messages(std::move(Messages)), Clock(std::move(Clock)) {}

bool TFileHandler::IsLoaded() const {
  return Loaded;
}

bool TFileHandler::CreateBackup() {
  if (!Loaded)
    return true;
  const std::string Stamp = BackupStamp(Clock ? Clock() : LocalNow());
  const std::string Folder = ProgramFolder() + "Backup";
  if (!ForceDirectories(Folder))
    return false;
  // Every backup has a name of its own, so a write of one that was killed leaves a
  // temporary file no later write of that name would find.
  RemoveLeftoverTemporaryFilesIn(Folder, IsBackupName);
  const std::string Path = FreeBackupPath(Folder + PathDelim, Stamp);
  try {
    // The file as the driver left it, byte for byte.
    CopyFileAtomically(FileName, Path);
    return true;
  } catch (...) {
    ShowMessage("Unable to create backup: " + Path);
    return false;
  }
}

void TFileHandler::ShowMessage(const std::string& Text) const {
  if (Messages)
    Messages(Text);
}
