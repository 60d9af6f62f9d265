/*
 * Pairs a name with a line of connection details for each tablet. ShownName goes through the
 * possible names in order of preference, and TabletLabels numbers repeated ones with a count it
 * keeps per name.
 */
#include "tablet_labels.h"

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
  return "Tablet " + std::to_string(Position + 1);
}

std::string DetailsOf(const TabletInfo& Tablet) {
  // USB is stated only when a sensor is known and no wireless address is given; with neither there
  // is nothing to say.
  if (!Tablet.SensorId && Tablet.WirelessAddress.empty())
    return {};
  std::string Details =
      Tablet.WirelessAddress.empty() ? "Connected over USB" : "Connected wirelessly (" + Tablet.WirelessAddress + ")";
  if (Tablet.SensorId) {
    // Holds the longest result: "0x", sixteen hex digits and the terminating null.
    char Hex[24];
    std::snprintf(Hex, sizeof Hex, "0x%08llX", static_cast<unsigned long long>(*Tablet.SensorId));
    Details += "; sensor " + std::to_string(*Tablet.SensorId) + " (" + Hex + ")";
  }
  return Details;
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
