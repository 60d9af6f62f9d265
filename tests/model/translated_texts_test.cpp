// The core's texts under a translator: each is one template whose values land
// where the translation puts them, whatever their order, and words that are data
// stay as they are.
#include "curve_file.h"
#include "curve_presets.h"
#include "data_class_xml.h"
#include "system_error_text.h"
#include "tablet_labels.h"
#include "temp_folder.h"
#include "ui_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <system_error>
#include <utility>

namespace {

// Translations that put the values in another order than the English does.
const std::map<std::pair<std::string, std::string>, std::string> Reordered = {
    {{"CurveFile", "Scaled from a pressure resolution of %1 to %2."}, "To %2, from %1: scaled."},
    {{"CurveFile", "Value out of range: %1 is %2, outside 0..%3."}, "%3 is the top; %2 of %1 is beyond it."},
    {{"CurveFile", "Not a curve file: the text is not JSON (error at line %1, column %2)."},
     "Column %2 of line %1 is no JSON."},
    {{"XmlDocument", "The file is not well-formed XML: %1 at line %2, column %3."}, "Line %2, column %3: %1."},
    {{"PreferenceFile", "The element %1 holds \"%2\", which is not a 32-bit integer."},
     "\"%2\" in %1 is no 32-bit integer."},
    {{"TabletLabels", "Connected wirelessly (%1); sensor %2 (%3)"}, "Sensor %3 (%2), wireless %1"},
    {{"SystemErrorText", "%1: %2"}, "%2 (%1)"},
    {{"SystemErrorText", "The disk is full"}, "Disk full"},
    {{"CurvePresets", "Firmest"}, "Sehr fest"},
};

std::string ReorderedText(const char* Context, const char* Source, const char*, int) {
  const auto Found = Reordered.find({Context, Source});
  return Found == Reordered.end() ? Source : Found->second;
}

class TTranslatedTexts : public ::testing::Test {
protected:
  void SetUp() override { SetTextTranslator(&ReorderedText); }
  void TearDown() override { SetTextTranslator(nullptr); }
};

TCurveFile Curve(std::int32_t Resolution, std::size_t Field = 0, std::int32_t Value = 0) {
  TCurveFile File;
  File.PressureResolution = Resolution;
  File.Values[Field] = Value;
  return File;
}

std::string ReadReason(const std::string& Content) {
  TTempFolder Folder;
  const TXMLHandler Handler(Folder.Write("Wacom_Tablet.dat", Content));
  return Handler.GetReadResult().Reason;
}

TEST_F(TTranslatedTexts, KeepEachValueInThePlaceTheTranslationGivesIt) {
  const std::string OneTablet = TTempFolder::Read(std::string(QUILLMERE_FIXTURES) + "/one_tablet.dat");
  std::string BadThreshold = OneTablet;
  const std::string Threshold = "<UpperPressureThreshold type=\"integer\">81<";
  ASSERT_NE(BadThreshold.find(Threshold), std::string::npos);
  BadThreshold.replace(BadThreshold.find(Threshold), Threshold.size(), "<UpperPressureThreshold type=\"integer\">8l<");
  struct TCase {
    const char* Name;
    std::function<std::string()> Text;
    std::string Expected;
  };
  const TCase Cases[] = {
      {"a scaled import",
       [] {
         Pen Target;
         Target.PressureResolution = 2047;
         return ImportCurve(Curve(1023), Target).Message;
       },
       "To 2047, from 1023: scaled."},
      {"a curve value out of range", [] { return CurveFileProblem(Curve(1023, 6, 5000)); },
       "1023 is the top; 5000 of \"UPPER\" is beyond it."},
      {"a curve file cut short", [] { return ReadCurveFileText("{\n  \"format\": ").Message; },
       "Column 13 of line 2 is no JSON."},
      {"a preference file that is not XML",
       [] { return ReadReason("<root>\n<TabletArray>\n  <Tablet0></Tablet1>\n</TabletArray></root>"); },
       "Line 3, column 14: Start-end tags mismatch."},
      {"a threshold that is not a number", [&] { return ReadReason(BadThreshold); },
       "\"8l\" in \"UpperPressureThreshold\" is no 32-bit integer."},
      {"a wireless tablet's details",
       [] {
         TabletInfo Tablet;
         Tablet.TabletName = "Intuos Pro S";
         Tablet.SensorId = 90833684;
         Tablet.WirelessAddress = "8C:DE:52:00:11:22";
         return TabletLabels({Tablet}).front().Details;
       },
       "Sensor 0x056A0314 (90833684), wireless 8C:DE:52:00:11:22"},
      {"a full disk",
       [] {
         return FailureText(
             std::system_error(std::make_error_code(std::errc::no_space_on_device), "Cannot write /x/prefs.dat"));
       },
       "Disk full (Cannot write /x/prefs.dat)"},
  };
  for (const TCase& Case : Cases)
    EXPECT_EQ(Case.Text(), Case.Expected) << Case.Name;
}

// The command line takes the presets by their English names, and the menu items'
// object names are made of them: only the title the menu shows is translated.
TEST_F(TTranslatedTexts, APresetsTitleIsTranslatedAndItsNameStaysEnglish) {
  EXPECT_EQ(CurvePresetTitle(TCurvePreset::Firmest), "Sehr fest");
  EXPECT_EQ(CurvePresetName(TCurvePreset::Firmest), "Firmest");
  SetTextTranslator(nullptr);
  for (const TCurvePreset Preset : CurvePresets)
    EXPECT_EQ(CurvePresetTitle(Preset), CurvePresetName(Preset));
}

} // namespace
