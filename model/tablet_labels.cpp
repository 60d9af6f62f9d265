#include "tablet_labels.h"

#include "ui_text.h"
#include "wacom_names.h"

#include <cstdio>
#include <map>

namespace {

std::string ShownName(const TabletInfo& Tablet, std::size_t Position) {
  if (!Tablet.TabletName.empty() && !IsPlaceholderName(Tablet.TabletName))
    return Tablet.TabletName;
  if (!Tablet.DefaultTabName.empty() && !IsPlaceholderName(Tablet.DefaultTabName))
    return Tablet.DefaultTabName;
  if (Tablet.SensorId)
    if (const auto Known = TabletNameForProduct(ProductIdOfSensor(*Tablet.SensorId)))
      return std::string(*Known);
  //: The name of a tablet that the preference file does not name; %1 is its place in the file, from 1.
  return FormatText(Translate("TabletLabels", "Tablet %1"), {std::to_string(Position + 1)});
}

std::string DetailsOf(const TabletInfo& Tablet) {
  if (!Tablet.SensorId && Tablet.WirelessAddress.empty())
    return {};
  if (!Tablet.SensorId)
    //: How a tablet is connected; %1 is its Bluetooth address.
    return FormatText(Translate("TabletLabels", "Connected wirelessly (%1)"), {Tablet.WirelessAddress});
  char Hex[24];
  std::snprintf(Hex, sizeof Hex, "0x%08llX", static_cast<unsigned long long>(*Tablet.SensorId));
  const std::string Sensor = std::to_string(*Tablet.SensorId);
  if (Tablet.WirelessAddress.empty())
    //: How a tablet is connected and its sensor's number, %1 in decimal and %2 in hexadecimal.
    return FormatText(Translate("TabletLabels", "Connected over USB; sensor %1 (%2)"), {Sensor, Hex});
  //: How a tablet is connected: %1 is its Bluetooth address, %2 and %3 its sensor's number in decimal and hexadecimal.
  return FormatText(Translate("TabletLabels", "Connected wirelessly (%1); sensor %2 (%3)"),
                    {Tablet.WirelessAddress, Sensor, Hex});
}

} // namespace

bool IsPlaceholderName(const std::string& Name) {
  // An empty name is no placeholder, which is why ShownName tests for emptiness separately.
  return Name.starts_with("\\~");
}

std::vector<TTabletLabel> TabletLabels(const ATabletInfo& Tablets) {
  std::vector<TTabletLabel> Labels;
  Labels.reserve(Tablets.size());
  std::map<std::string, int> Seen;
  for (std::size_t Position = 0; Position < Tablets.size(); ++Position) {
    std::string Name = ShownName(Tablets[Position], Position);
    // Seen counts names before their suffix, starting from 0, so three tablets called A become A,
    // A (2) and A (3).
    if (const int Before = Seen[Name]++; Before > 0)
      Name += " (" + std::to_string(Before + 1) + ")";
    Labels.push_back({std::move(Name), DetailsOf(Tablets[Position])});
  }
  return Labels;
}
