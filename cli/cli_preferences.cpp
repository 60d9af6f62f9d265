#include "cli_preferences.h"

#include "driver_paths.h"
#include "file_system.h"

#include <QCoreApplication>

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
  std::string Names;
  for (std::size_t I = 0; I < Paths.size(); ++I)
    if (Exists[I])
      Names += (Names.empty() ? "" : ", ") + ExtractFileName(Paths[I]) + " (--config " + ConfigNames[I] + ")";
  if (std::count(Exists.begin(), Exists.end(), true) > 1)
    //: %1 lists the files, each with the option that chooses it: "Wacom_Tablet.dat (--config intuos), ...".
    throw TUsageError(
        QCoreApplication::translate("CliPreferences", "several driver files exist: %1; choose one with --config")
            .arg(QString::fromStdString(Names)));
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
    RefuseSeveralDriverFiles(Paths);
    //: Where the driver's preference file was looked for, after "Wacom preference file not found...": three paths.
    Looked =
        QCoreApplication::translate("CliPreferences", "%1, %2 or %3")
            .arg(QString::fromStdString(Paths[0]), QString::fromStdString(Paths[1]), QString::fromStdString(Paths[2]))
            .toStdString();
    Loaded = Session.Load(TLoadMode::FindDriverFile);
  }
  TellNotices(*Session.Desktop().Prompts, Loaded.Notices);
  if (Loaded.Status == TLoadStatus::NotFound)
    throw TCliFailure(Loaded.StatusText.toStdString() + " (" + Looked + ")");
  if (Loaded.Status == TLoadStatus::Unreadable)
    throw TCliFailure(""); // its notice has told why
}
