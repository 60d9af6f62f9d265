#include "cli_preferences.h"

#include "data_class_xml.h"
#include "driver_paths.h"
#include "file_system.h"

#include <array>
#include <vector>

namespace {

constexpr std::array<const char*, 3> ConfigNames = {"intuos", "pen", "tabletpc"};

std::string ChooseDriverFile(const std::string& Config) {
  const std::array<std::string, 3> Paths = DriverPreferencePaths();
  for (std::size_t I = 0; I < Paths.size(); ++I)
    if (Config == ConfigNames[I])
      return Paths[I];
  std::vector<std::size_t> Found;
  for (std::size_t I = 0; I < Paths.size(); ++I)
    if (FileExists(Paths[I]))
      Found.push_back(I);
  if (Found.empty())
    throw TCliFailure("Wacom preference file not found... (looked for " + Paths[0] + ", " + Paths[1] + " and " +
                      Paths[2] + ")");
  if (Found.size() > 1) {
    std::string Names;
    for (std::size_t I : Found)
      Names += (Names.empty() ? "" : ", ") + ExtractFileName(Paths[I]) + " (--config " + ConfigNames[I] + ")";
    throw TUsageError("several driver files exist: " + Names + "; choose one with --config");
  }
  return Paths[Found.front()];
}

} // namespace

std::unique_ptr<TFileHandler> OpenPreferences(const TCliRequest& Request, TMessageSink Notices) {
  const std::string Path = Request.File.empty() ? ChooseDriverFile(Request.Config) : Request.File;
  if (!FileExists(Path))
    throw TCliFailure("Wacom preference file not found... (" + Path + ")");
  auto Handler = std::make_unique<TXMLHandler>(Path, std::move(Notices));
  if (!Handler->IsLoaded())
    throw TCliFailure(ExtractFileName(Path) +
                      " preference file does not contain necessary values. Try to run Wacom Tablet Properties first. (" +
                      Handler->GetReadResult().Reason + ")");
  return Handler;
}
