/*
 * Builds candidate paths purely by joining text: nothing here looks at the disk, so whether a
 * returned path exists is for the caller to find out. The environment-based lists and the backup
 * point go through one helper, which puts a separator before each part.
 */
#include "driver_paths.h"

#include "file_system.h"
#include "program_folder.h"

namespace {

// Joins the parts with the platform's separator after Root.
std::string Under(const std::string& Root, std::initializer_list<const char*> Parts) {
  std::string Path = Root;
  for (const char* Part : Parts)
    (Path += PathDelim) += Part;
  return Path;
}

} // namespace

std::array<std::string, 3> DriverPreferencePaths() {
  const std::string AppData = GetEnvironmentVariableUtf8("APPDATA");
  return {Under(AppData, {"WTablet", "Wacom_Tablet.dat"}), Under(AppData, {"WTablet", "Pen_Tablet.dat"}),
          Under(AppData, {"WTablet", "ISD_Tablet.dat"})};
}

std::string BackupFolder() {
  // ProgramFolder() is joined without a separator, so its result has to end in one.
  return ProgramFolder() + "Backup";
}

std::string BackupPointPath() {
  return Under(BackupFolder(), {"FirstRunBackup.bak"});
}

std::array<std::string, 3> PreferenceUtilityPaths() {
  const std::string ProgramFiles = GetEnvironmentVariableUtf8("ProgramFiles");
  return {Under(ProgramFiles, {"Tablet", "Wacom", "32", "PrefUtil.exe"}),
          Under(ProgramFiles, {"Tablet", "Pen", "32", "PrefUtil.exe"}),
          Under(ProgramFiles, {"Tablet", "ISD", "Setup", "Prefutil.exe"})};
}
