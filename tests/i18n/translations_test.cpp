#include "translations.h"

#include "line_ends.h"
#include "program_folder.h"
#include "temp_folder.h"
#include "test_translators.h"
#include "ui_text.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Each test leaves English in place, as the test program starts.
class Translations : public ::testing::Test {
protected:
  void TearDown() override { UseLanguage(QStringLiteral("en")); }
};

TEST_F(Translations, QtsOwnButtonsSpeakTheChosenLanguage) {
  ASSERT_EQ(UseLanguage(QStringLiteral("de")), "de");
  EXPECT_EQ(CurrentLanguage(), "de");
  QMessageBox Question(QMessageBox::Question, QStringLiteral("Apply changes"), QStringLiteral("Apply new settings?"),
                       QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(Question.button(QMessageBox::Yes)->text(), "&Ja");
  EXPECT_EQ(Question.button(QMessageBox::No)->text(), "&Nein");

  ASSERT_EQ(UseLanguage(QStringLiteral("en")), "en");
  QMessageBox Again(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(Again.button(QMessageBox::Yes)->text(), "&Yes");
}

TEST_F(Translations, TheCoresTextsGoThroughTheInstalledCatalogue) {
  UseLanguage(QStringLiteral("en"));
  // A text no catalogue has is its source; %n takes the count.
  EXPECT_EQ(Translate("NoSuchContext", "%n pens", nullptr, 2), "2 pens");
  // Any translator Qt holds answers the Qt-free core too.
  TWordsTranslator Words("CoreWords", {{"Tip", QStringLiteral("Spitze")}});
  QCoreApplication::installTranslator(&Words);
  EXPECT_EQ(Translate("CoreWords", "Tip"), "Spitze");
  QCoreApplication::removeTranslator(&Words);
  EXPECT_EQ(Translate("CoreWords", "Tip"), "Tip");
}

TEST_F(Translations, TheChoiceIsKeptInTheSettingsFileAndRemovedForTheSystemDefault) {
  TTempFolder Folder;
  SetProgramFolder(Folder.Path());
  const std::string Ini = Folder.Write("Quillmere.ini", "[Quillmere]\nPoint Limiter=1\n");
  EXPECT_EQ(StoredLanguageChoice(), "");
  StoreLanguageChoice(QStringLiteral("de"));
  EXPECT_EQ(StoredLanguageChoice(), "de");
  EXPECT_EQ(TTempFolder::Read(Ini), PlatformLines("[Quillmere]\nPoint Limiter=1\nLanguage=de\n"));
  StoreLanguageChoice(QString());
  EXPECT_EQ(StoredLanguageChoice(), "");
  EXPECT_EQ(TTempFolder::Read(Ini), PlatformLines("[Quillmere]\nPoint Limiter=1\n"));
  // A hand-edited value Quillmere does not ship is no choice.
  Folder.Write("Quillmere.ini", "[Quillmere]\nLanguage=xx\n");
  EXPECT_EQ(StoredLanguageChoice(), "");
  SetProgramFolder({});
}

} // namespace
