#include "ui_language.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(LanguageForSystem, TakesTheFirstShippedLanguageInTheSystemsOrder) {
  struct Case {
    QStringList UiLanguages;
    const char* Expected;
  };
  const Case Cases[] = {
      {{"de-AT", "en-US"}, "de"},
      {{"de"}, "de"},
      {{"en-GB", "de-DE"}, "en"},
      // Portuguese is shipped for Brazil only; Portugal's falls through.
      {{"pt-PT"}, "en"},
      {{"pt-PT", "fr-FR"}, "fr"},
      {{"pt-BR"}, "pt_BR"},
      {{"zh-Hant-TW"}, "zh_TW"},
      {{"zh-TW"}, "zh_TW"},
      {{"zh-HK"}, "zh_TW"},
      {{"zh-Hans-CN"}, "zh_CN"},
      {{"zh-CN"}, "zh_CN"},
      {{"zh"}, "zh_CN"},
      {{"ja-JP"}, "ja"},
      {{"uk-UA"}, "uk"},
      {{"sr"}, "en"},
      {{"sr-Latn-RS", "ru-RU"}, "ru"},
      {{"C"}, "en"},
      {{}, "en"},
  };
  for (const Case& C : Cases)
    EXPECT_EQ(LanguageForSystem(C.UiLanguages).toStdString(), C.Expected) << C.UiLanguages.join(',').toStdString();
}

TEST(EffectiveLanguage, AShippedChoiceWinsAnyOtherFollowsTheSystem) {
  EXPECT_EQ(EffectiveLanguage("ja", {"de-DE"}), "ja");
  EXPECT_EQ(EffectiveLanguage("en", {"de-DE"}), "en");
  EXPECT_EQ(EffectiveLanguage("", {"de-DE"}), "de");
  EXPECT_EQ(EffectiveLanguage("xx", {"de-DE"}), "de");
  EXPECT_EQ(EffectiveLanguage("DE", {"fr"}), "fr");
}

TEST(ShippedLanguages, EnglishAndFifteenTranslationsEachOnce) {
  const auto Languages = ShippedLanguages();
  ASSERT_EQ(Languages.size(), 16U);
  EXPECT_STREQ(Languages[0].Code, "en");
  std::set<std::string> Codes;
  for (const TUiLanguage& Language : Languages) {
    EXPECT_TRUE(Codes.insert(Language.Code).second) << Language.Code;
    EXPECT_EQ(ShippedCode(Language.Code), Language.Code);
  }
}

} // namespace
