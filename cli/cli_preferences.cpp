/*
 * Picks the preference file for a command, trying --file first, then --config, then the driver's
 * own, and has the session load it. Looked gathers the paths tried, so that a missing file can be
 * reported with the place it was expected.
 */
#include "cli_preferences.h"

#include "driver_paths.h"
#include "file_system.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// In the order of the driver paths and of the presence flags, since one index reads all three:
// "pen" means Paths[1].
constexpr std::array<const char*, 3> ConfigNames = {"intuos", "pen", "tabletpc"};

// Where the window would ask which driver file to open, the command line wants --config.
void RefuseSeveralDriverFiles(const std::array<std::string, 3>& Paths) {
  const std::array<bool, 3> Exists = TTabletSession::DriverFilesPresent();
  // Built even when one file or none exists; it is used only when two or more do.
  std::string Names;
  for (std::size_t I = 0; I < Paths.size(); ++I)
    if (Exists[I])
      Names += (Names.empty() ? "" : ", ") + ExtractFileName(Paths[I]) + " (--config " + ConfigNames[I] + ")";
  if (std::count(Exists.begin(), Exists.end(), true) > 1)
    throw TUsageError("several driver files exist: " + Names + "; choose one with --config");
}

} // namespace

void OpenPreferences(TTabletSession& Session, const TCliRequest& Request) {
  const std::array<std::string, 3> Paths = DriverPreferencePaths();
  std::string Looked;
  TLoadResult Loaded;
  if (!Request.File.empty()) {
    Looked = Request.File;
    Loaded = Session.LoadFile(Request.File);
  } else if (!Request.Config.empty()) {
    for (std::size_t I = 0; I < Paths.size(); ++I)
      if (Request.Config == ConfigNames[I])
        Looked = Paths[I];
    Loaded = Session.LoadFile(Looked);
  } else {
    // Comes before the load, so the session is not left to pick one of several files.
    RefuseSeveralDriverFiles(Paths);
    Looked = Paths[0] + ", " + Paths[1] + " or " + Paths[2];
    Loaded = Session.Load(TLoadMode::FindDriverFile);
  }
  if (Loaded.Status == TLoadStatus::NotFound)
    throw TCliFailure(Loaded.StatusText.toStdString() + " (" + Looked + ")");
  if (Loaded.Status == TLoadStatus::Unreadable)
    throw TCliFailure(""); // the session has told why
}
