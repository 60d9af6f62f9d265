// Where the Wacom driver keeps its preference files, and where the program keeps
// its backups. Every path is built anew from the environment on each call.
#pragma once

#include <array>
#include <string>

// The driver's preference files under "APPDATA", in the order they are searched:
// Intuos or Cintiq, Bamboo, Tablet PC.
std::array<std::string, 3> DriverPreferencePaths();

// The program's Backup folder (without a trailing separator) and the backup point in it.
std::string BackupFolder();
std::string BackupPointPath();

// Wacom's preference-file utility, in the places it is looked for under "ProgramFiles".
std::array<std::string, 3> PreferenceUtilityPaths();
