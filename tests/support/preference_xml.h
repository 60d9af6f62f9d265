// Builds small preference files for tests: the applications, and the tablets
// with their transducer entries and curves, in the driver's element layout.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct TCurveEntry {
  std::string ButtonName = "Tip";
  int Resolution = 1023;
  int Upper = 1023;
  int Lower = 0;
  std::string Points = "0 0 512 512 1023 1023"; // P1Y P1X P2Y P2X P3Y P3X
};

// A pen's TransducerID as the driver writes it.
struct TPenId {
  long long Serial = 0;
  int Type = 0x802;
};

struct TApplicationEntry {
  int ApplicationId = 0;
  std::optional<TCurveEntry> Tip;
  std::optional<TCurveEntry> Eraser;
  std::optional<TPenId> Pen = std::nullopt; // none: an entry without TransducerID
};

struct TTabletEntry {
  std::string Name;
  std::vector<TApplicationEntry> Entries;
  std::string SensorId = {};        // none when empty
  std::string WirelessAddress = {}; // BTDeviceAddress; none when empty
};

inline std::string CurveXml(const char* Element, const TCurveEntry& Curve) {
  return std::string("<") + Element + "><ButtonName>" + Curve.ButtonName + "</ButtonName><PressureResolution>" +
         std::to_string(Curve.Resolution) + "</PressureResolution><UpperPressureThreshold>" +
         std::to_string(Curve.Upper) + "</UpperPressureThreshold><LowerPressureThreshold>" +
         std::to_string(Curve.Lower) + "</LowerPressureThreshold><PressureCurveControlPoint>" + Curve.Points +
         "</PressureCurveControlPoint></" + Element + ">";
}

// LongNames gives the program of an application by its number, as the driver
// keeps it: its full Windows path. The others have an empty one, as the entry
// for all other applications has.
inline std::string PreferenceXml(const std::vector<std::pair<int, std::string>>& Apps,
                                 const std::vector<TTabletEntry>& Tablets,
                                 const std::map<int, std::string>& LongNames = {}) {
  std::string Xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root><OSInterface><ApplicationMap>";
  for (const auto& [Id, Name] : Apps) {
    const auto LongName = LongNames.find(Id);
    Xml += "<AppID" + std::to_string(Id) + "><ApplicationLongName>" +
           (LongName == LongNames.end() ? "" : LongName->second) + "</ApplicationLongName><ApplicationName>" + Name +
           "</ApplicationName><ApplicationSecondaryId></ApplicationSecondaryId></AppID" + std::to_string(Id) + ">";
  }
  Xml += "</ApplicationMap></OSInterface><TabletArray>";
  for (std::size_t T = 0; T < Tablets.size(); ++T) {
    const TTabletEntry& Tablet = Tablets[T];
    Xml += "<Tablet" + std::to_string(T) + ">";
    if (!Tablet.WirelessAddress.empty())
      Xml += "<BTDeviceAddress>" + Tablet.WirelessAddress + "</BTDeviceAddress>";
    if (!Tablet.SensorId.empty())
      Xml += "<SensorID>" + Tablet.SensorId + "</SensorID>";
    Xml += "<TabletName>" + Tablet.Name + "</TabletName><TabletTransducerArray>";
    for (const TApplicationEntry& Entry : Tablet.Entries) {
      Xml += "<Entry><ApplicationAssociated>" + std::to_string(Entry.ApplicationId) + "</ApplicationAssociated>";
      if (Entry.Pen)
        Xml += "<TransducerID><Design>1</Design><SerialNumber>" + std::to_string(Entry.Pen->Serial) +
               "</SerialNumber><Type>" + std::to_string(Entry.Pen->Type) + "</Type></TransducerID>";
      if (Entry.Tip)
        Xml += CurveXml("TransducerTipButtonSettings", *Entry.Tip);
      if (Entry.Eraser)
        Xml += CurveXml("TransducerEraserSettings", *Entry.Eraser);
      Xml += "</Entry>";
    }
    Xml += "</TabletTransducerArray></Tablet" + std::to_string(T) + ">";
  }
  return Xml + "</TabletArray></root>\n";
}

// One tablet "Intuos" with one entry per application, each with a tip and an eraser curve.
inline std::string SimplePreferenceXml(const std::vector<std::pair<int, std::string>>& Apps) {
  TTabletEntry Tablet{"Intuos", {}};
  for (const auto& App : Apps)
    Tablet.Entries.push_back(
        {App.first, TCurveEntry{}, TCurveEntry{"Eraser", 1023, 1000, 10, "0 0 400 600 1023 1023"}});
  return PreferenceXml(Apps, {Tablet});
}
