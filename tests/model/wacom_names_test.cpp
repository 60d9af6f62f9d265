#include "wacom_names.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

namespace {

// The folder the build took the names from (QUILLMERE_LIBWACOM_DATA).
const std::filesystem::path Data = QUILLMERE_LIBWACOM_DATA;

std::string Hex(std::uint32_t Id) {
  std::ostringstream Text;
  Text << "0x" << std::hex << Id;
  return Text.str();
}

// Every active section of libwacom.stylus with a name, read here on its own: a
// header "[0x842]" (or "[0x56a:0x842]") and its "Name=" line; "#" lines are comments.
std::map<std::uint32_t, std::string> StylusFileNames() {
  std::map<std::uint32_t, std::string> Names;
  std::ifstream In(Data / "libwacom.stylus");
  const std::regex Header(R"(\[(?:0x0*56a:)?0x([0-9a-fA-F]+)\]\s*)");
  std::optional<std::uint32_t> Section;
  std::string Line;
  while (std::getline(In, Line)) {
    std::smatch Match;
    if (std::regex_match(Line, Match, Header))
      Section = static_cast<std::uint32_t>(std::stoul(Match[1].str(), nullptr, 16));
    else if (Line.starts_with("["))
      Section.reset();
    else if (Section && Line.starts_with("Name="))
      Names.try_emplace(*Section, Line.substr(5));
  }
  return Names;
}

// Wacom's USB and Bluetooth product ids of every *.tablet file's [Device] section,
// with its name.
std::map<std::uint16_t, std::string> TabletFileNames() {
  std::map<std::uint16_t, std::string> Names;
  const std::regex Entry(R"((?:usb|bluetooth)[:|]056a[:|]([0-9a-fA-F]{4})(?:[:|][^;]*)?)");
  for (const auto& File : std::filesystem::directory_iterator(Data)) {
    if (File.path().extension() != ".tablet")
      continue;
    std::ifstream In(File.path());
    std::string Line;
    std::string Section;
    std::string Name;
    std::string Matches;
    while (std::getline(In, Line)) {
      if (!Line.empty() && Line.back() == '\r')
        Line.pop_back();
      if (Line.starts_with("["))
        Section = Line;
      else if (Section == "[Device]" && Line.starts_with("Name="))
        Name = Line.substr(5);
      else if (Section == "[Device]" && Line.starts_with("DeviceMatch="))
        Matches += Line.substr(12) + ";";
    }
    std::stringstream Entries(Matches);
    std::string One;
    while (std::getline(Entries, One, ';')) {
      std::smatch Match;
      if (std::regex_match(One, Match, Entry))
        Names.try_emplace(static_cast<std::uint16_t>(std::stoul(Match[1].str(), nullptr, 16)), Name);
    }
  }
  return Names;
}

class WacomNames : public testing::Test {
protected:
  void SetUp() override {
    if (!std::filesystem::is_directory(Data))
      GTEST_SKIP() << "No libwacom data in " << Data.string() << ": the build has no names to compare";
  }
};

// Every named pen of libwacom.stylus; first, that the pens driver files name most are among them.
TEST_F(WacomNames, StylusNamesAreLibwacomsFile) {
  const auto FileNames = StylusFileNames();
  for (const auto& [Type, Name] : std::map<std::uint32_t, std::string>{
           {0x842, "Pro Pen 2"}, {0x80842, "Pro Pen 3D"}, {0x802, "Grip Pen"}, {0x84a, "Pro Pen 2 Eraser"}}) {
    SCOPED_TRACE(Hex(Type));
    ASSERT_TRUE(FileNames.contains(Type));
    EXPECT_EQ(FileNames.at(Type), Name);
  }
  for (const auto& [Type, Name] : FileNames) {
    SCOPED_TRACE(Hex(Type));
    EXPECT_EQ(StylusName(Type), Name);
  }
}

// The eraser end of a pen has an id of its own; a pen that erases with a side
// button (the AES pens) keeps one id for both ends.
TEST_F(WacomNames, StylusIsEraserOnlyForAnEraserEnd) {
  const struct {
    std::uint32_t Type;
    bool Eraser;
  } Cases[] = {{0x84a, true}, {0xffffe, true}, {0x842, false}, {0x1, false}, {0x843, false}};
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Hex(Case.Type));
    EXPECT_EQ(StylusIsEraser(Case.Type), Case.Eraser);
  }
}

TEST_F(WacomNames, TabletNamesAreLibwacomsFiles) {
  const auto FileNames = TabletFileNames();
  ASSERT_TRUE(FileNames.contains(0x0314));
  EXPECT_EQ(FileNames.at(0x0314), "Wacom Intuos Pro S");
  for (const auto& [Product, Name] : FileNames) {
    SCOPED_TRACE(Hex(Product));
    EXPECT_EQ(TabletNameForProduct(Product), Name);
  }
  EXPECT_EQ(TabletNameForProduct(ProductIdOfSensor(90833684)), std::string_view("Wacom Intuos Pro S"));
}

// Ids between, below and above the listed ones.
TEST_F(WacomNames, UnknownIdsHaveNoName) {
  const auto Styli = StylusFileNames();
  for (const std::uint32_t Type : {0x0U, 0x843U, 0x4802U, 0xFFFFFFFFU}) {
    SCOPED_TRACE(Hex(Type));
    ASSERT_FALSE(Styli.contains(Type));
    EXPECT_EQ(StylusName(Type), std::nullopt);
  }
  const auto Tablets = TabletFileNames();
  for (const std::uint16_t Product : {std::uint16_t{0x0000}, std::uint16_t{0x0313}, std::uint16_t{0xFFFF}}) {
    SCOPED_TRACE(Hex(Product));
    ASSERT_FALSE(Tablets.contains(Product));
    EXPECT_EQ(TabletNameForProduct(Product), std::nullopt);
  }
}

TEST(WacomNamesOfSensor, ProductIdIsTheLow16Bits) {
  const struct {
    std::int64_t SensorId;
    std::uint16_t Product;
  } Cases[] = {{90833684, 0x0314}, {0x056A00D1, 0x00D1}, {0x1056AFFFF, 0xFFFF}, {-1, 0xFFFF}, {0, 0}};
  for (const auto& Case : Cases) {
    SCOPED_TRACE(std::to_string(Case.SensorId));
    EXPECT_EQ(ProductIdOfSensor(Case.SensorId), Case.Product);
  }
}

} // namespace
