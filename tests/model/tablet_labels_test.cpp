#include "tablet_labels.h"

#include "wacom_names.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

TabletInfo Tablet(std::string Name, std::string Default = {}, std::optional<std::int64_t> Sensor = std::nullopt,
                  std::string Wireless = {}) {
  TabletInfo Info;
  Info.TabletName = std::move(Name);
  Info.DefaultTabName = std::move(Default);
  Info.SensorId = Sensor;
  Info.WirelessAddress = std::move(Wireless);
  return Info;
}

std::vector<std::string> NamesOf(const std::vector<TTabletLabel>& Labels) {
  std::vector<std::string> Names;
  Names.reserve(Labels.size());
  for (const TTabletLabel& Label : Labels)
    Names.push_back(Label.Name);
  return Names;
}

// One tablet over USB and over the wireless kit is two entries of one name, in
// document order; what differs goes into the details.
TEST(TabletLabels, EntriesOfOneNameAreNumberedFromTheSecondWithTheirConnection) {
  const std::vector<TTabletLabel> Labels = TabletLabels(
      {Tablet("Intuos pro S", "Intuos pro S", 90833684), Tablet("Cintiq 16"),
       Tablet("Intuos pro S", "Intuos pro S", 90833684, "8C:DE:52:00:11:22"), Tablet("Intuos pro S", "", 90833684)});
  EXPECT_THAT(NamesOf(Labels), ElementsAre("Intuos pro S", "Cintiq 16", "Intuos pro S (2)", "Intuos pro S (3)"));
  EXPECT_EQ(Labels[0].Details, "Connected over USB; sensor 90833684 (0x056A0314)");
  EXPECT_EQ(Labels[1].Details, "") << "a file that says nothing of the connection";
  EXPECT_EQ(Labels[2].Details, "Connected wirelessly (8C:DE:52:00:11:22); sensor 90833684 (0x056A0314)");
}

// A name the driver filled in itself is never shown: the driver's default name,
// libwacom's name for the sensor's product, or the tablet's place stand in.
TEST(TabletLabels, APlaceholderNameGivesWayToTheNextNameKnown) {
  const std::string Placeholder = "\\~81:0";
  EXPECT_TRUE(IsPlaceholderName(Placeholder));
  EXPECT_FALSE(IsPlaceholderName("Intuos ~ Pro"));
  const std::vector<TTabletLabel> Labels =
      TabletLabels({Tablet(Placeholder, "Intuos Pro M", 90833684), Tablet(Placeholder, Placeholder, 90833684),
                    Tablet(Placeholder, Placeholder), Tablet("", "", 0x056AFFFE)});
  const std::string Libwacom(TabletNameForProduct(0x0314).value_or("Tablet 2"));
  EXPECT_THAT(NamesOf(Labels), ElementsAre("Intuos Pro M", Libwacom, "Tablet 3", "Tablet 4"));
}

} // namespace
