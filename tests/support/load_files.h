// Preference files whose curves tell themselves apart, and a snapshot of a
// folder, for the tests of loading.
#pragma once

#include "preference_xml.h"
#include "temp_folder.h"

#include <filesystem>
#include <map>
#include <string>

// A curve told apart from every other by its lower point's force.
inline TCurveEntry Curve(const std::string& ButtonName, int Marker) {
  return {ButtonName, 1023, 1000, 5, std::to_string(Marker) + " 0 512 512 1023 1023"};
}

// One tablet named Name with a tip and an eraser for each application.
inline std::string OneTabletXml(const std::string& Name, int Marker = 100) {
  return PreferenceXml({{0, "Default"}, {1, "Painter"}},
                       {{Name,
                         {{0, Curve("Tip", Marker), Curve("Eraser", Marker + 1)},
                          {1, Curve("Tip", Marker + 2), Curve("Eraser", Marker + 3)}}}});
}

// Every file and folder under Root with the bytes of each file.
inline std::map<std::string, std::string> DiskContents(const std::string& Root) {
  std::map<std::string, std::string> Result;
  for (const auto& Entry : std::filesystem::recursive_directory_iterator(PathOf(Root)))
    Result[Utf8Of(Entry.path())] = Entry.is_regular_file() ? TTempFolder::Read(Utf8Of(Entry.path())) : "<folder>";
  return Result;
}
