/*
 * Holds the state common to preference handlers and makes their timestamped backups, leaving the
 * writing itself to the derived class's SaveToFile.
 */
#include "data_class.h"

#include "file_system.h"
#include "program_folder.h"

#include <cstdio>
#include <utility>

namespace {

// The backup name must not depend on the user's date format: mm-dd-yyyy_hh-nn-ss.
std::string BackupStamp(const std::tm& Time) {
  char Stamp[64];
  // std::tm counts months from 0 and years from 1900, hence the two additions.
  std::snprintf(Stamp, sizeof Stamp, "%02d-%02d-%04d_%02d-%02d-%02d", Time.tm_mon + 1, Time.tm_mday,
                Time.tm_year + 1900, Time.tm_hour, Time.tm_min, Time.tm_sec);
  return Stamp;
}

} // namespace

TFileHandler::TFileHandler(std::string FileName, TMessageSink Messages, TClock Clock)
    : FileName(std::move(FileName)), Messages(std::move(Messages)), Clock(std::move(Clock)) {}

bool TFileHandler::IsLoaded() const {
  return Loaded;
}

bool TFileHandler::CreateBackup() {
  // With nothing loaded there is nothing to back up, which counts as success.
  if (!Loaded)
    return true;
  // Calling an empty std::function would throw, so a missing clock falls back to the local time.
  const std::string Stamp = BackupStamp(Clock ? Clock() : LocalNow());
  const std::string Folder = ProgramFolder() + "Backup";
  if (!ForceDirectories(Folder))
    return false;
  const std::string Path = Folder + PathDelim + "Tablet_" + Stamp + ".bak";
  try {
    SaveToFile(Path);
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
