#include "ui_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FormatText, ReplacesEachNumberedPlaceOnce) {
  struct Case {
    const char* Template;
    std::initializer_list<std::string> Args;
    const char* Expected;
  };
  const Case Cases[] = {
      {"Cannot open %1: %2", {"a.dat", "Access denied"}, "Cannot open a.dat: Access denied"},
      {"%2 before %1", {"one", "two"}, "two before one"},
      // An argument's own %-signs are not read again.
      {"Cannot read %1: %2", {"100%2.dat", "gone"}, "Cannot read 100%2.dat: gone"},
      {"50% of %1", {"all"}, "50% of all"},
      {"missing %3 stays", {"a"}, "missing %3 stays"},
      {"ends with %", {}, "ends with %"},
  };
  for (const Case& C : Cases)
    EXPECT_EQ(FormatText(C.Template, C.Args), C.Expected) << C.Template;
}

std::string Shouting(const char*, const char* Source, const char*, int) {
  return std::string("[") + Source + "]";
}

TEST(Translate, UsesTheInstalledTranslatorElseTheSource) {
  EXPECT_EQ(Translate("Ctx", "%n curves", nullptr, 3), "3 curves");
  EXPECT_EQ(Translate("Ctx", "Tip"), "Tip");
  SetTextTranslator(&Shouting);
  EXPECT_EQ(Translate("Ctx", "Tip"), "[Tip]");
  SetTextTranslator(nullptr);
  EXPECT_EQ(Translate("Ctx", "Tip"), "Tip");
}

} // namespace
