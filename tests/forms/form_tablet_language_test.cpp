// The main window's languages: the Language menu keeps the choice in the
// settings file and takes it into use at once, and a change of language sets
// every text of the window again, the state-made ones included.
#include "form_fixture.h"
#include "form_part.h"
#include "line_ends.h"
#include "test_translators.h"
#include "translations.h"
#include "ui_language.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <functional>

namespace {

class TFormLanguage : public TFormFixture {
protected:
  void TearDown() override {
    TFormFixture::TearDown();
    // The tests after these speak English.
    UseLanguage(QStringLiteral("en"));
    QCoreApplication::processEvents();
  }

  std::string Ini() const { return TTempFolder::Read(ProgramDir() + "/Quillmere.ini"); }

  static QString YesText() {
    QMessageBox Box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
    return Box.button(QMessageBox::Yes)->text();
  }

  QStringList CheckedLanguages() const {
    QStringList Checked;
    for (const QAction* Item : Part<QMenu>(*Form, "MenuMLanguage")->actions())
      if (Item->isChecked())
        Checked << Item->objectName();
    return Checked;
  }
};

TEST_F(TFormLanguage, TheMenuListsSystemDefaultAndEveryShippedLanguageByItsOwnName) {
  TTabletForm& Window = CreateForm();
  const QList<QAction*> Items = Part<QMenu>(Window, "MenuMLanguage")->actions();
  ASSERT_EQ(Items.size(), qsizetype(ShippedLanguages().size()) + 2);
  EXPECT_EQ(Items[0]->objectName(), "MenuMLanguageSystem");
  EXPECT_EQ(Items[0]->text(), "System default");
  EXPECT_TRUE(Items[1]->isSeparator());
  for (std::size_t I = 0; I < ShippedLanguages().size(); ++I) {
    const QAction* Item = Items[qsizetype(I) + 2];
    EXPECT_EQ(Item->objectName(), QStringLiteral("MenuMLanguage_") + ShippedLanguages()[I].Code);
    EXPECT_EQ(Item->text(), QString::fromUtf8(ShippedLanguages()[I].NativeName));
    EXPECT_TRUE(Item->isCheckable());
  }
  EXPECT_EQ(Part<QMenu>(Window, "MenuMLanguage")->menuAction()->text(), "Language");
  EXPECT_EQ(CheckedLanguages(), QStringList{"MenuMLanguageSystem"});
}

TEST_F(TFormLanguage, TheStoredChoiceIsCheckedAndAnUnknownOneIsTheSystemDefault) {
  for (const auto& [Stored, Checked] : std::initializer_list<std::pair<const char*, const char*>>{
           {"pt_BR", "MenuMLanguage_pt_BR"}, {"fr", "MenuMLanguage_fr"}, {"xx", "MenuMLanguageSystem"}}) {
    SCOPED_TRACE(Stored);
    Temp.Write("program/Quillmere.ini", std::string("[Quillmere]\nLanguage=") + Stored + "\n");
    CreateForm();
    EXPECT_EQ(CheckedLanguages(), QStringList{Checked});
    Form.reset();
  }
}

TEST_F(TFormLanguage, ChoosingALanguageKeepsItAndSpeaksItAndSystemDefaultForgetsIt) {
  TTabletForm& Window = CreateForm();
  ASSERT_EQ(YesText(), "&Yes");

  Part<QAction>(Window, "MenuMLanguage_de")->trigger();
  QCoreApplication::processEvents();
  EXPECT_NE(Ini().find(PlatformLines("[Quillmere]\nLanguage=de\n")), std::string::npos) << Ini();
  EXPECT_EQ(CurrentLanguage(), "de");
  EXPECT_EQ(YesText(), "&Ja");
  EXPECT_EQ(CheckedLanguages(), QStringList{"MenuMLanguage_de"});
  EXPECT_TRUE(Prompts->Shown.empty());

  Part<QAction>(Window, "MenuMLanguageSystem")->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(Ini().find("Language"), std::string::npos) << Ini();
  EXPECT_EQ(CurrentLanguage(), EffectiveLanguage(QString(), QLocale::system().uiLanguages()));
  EXPECT_EQ(CheckedLanguages(), QStringList{"MenuMLanguageSystem"});
  // The window's own settings are still written beside where the choice was.
  Form.reset();
  EXPECT_NE(Ini().find("Point Limiter=1"), std::string::npos) << Ini();
  EXPECT_EQ(Ini().find("Language"), std::string::npos) << Ini();
}

TEST_F(TFormLanguage, AChoiceTheSettingsFileCannotTakeIsToldAndStillSpoken) {
  // A folder where the settings file should be: no file can replace it.
  ForceFolder(ProgramDir() + "/Quillmere.ini/inside");
  TTabletForm& Window = CreateForm();
  Part<QAction>(Window, "MenuMLanguage_de")->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(CurrentLanguage(), "de");
  EXPECT_EQ(CheckedLanguages(), QStringList{"MenuMLanguage_de"});
  ASSERT_EQ(Prompts->Shown.size(), 1u);
  EXPECT_EQ(Prompts->Shown[0].Kind, TShownPrompt::TKind::Error);
  EXPECT_FALSE(Prompts->Shown[0].Details.isEmpty());
  EXPECT_TRUE(Prompts->Shown[0].Text.contains("Quillmere.ini")) << Prompts->Shown[0].Text.toStdString();
}

// Turns every text of the main window's context into another one, "[Copy curve]".

// Every text the window and its menus show, by the object that shows it.
QMap<QString, QString> WindowTexts(const QWidget& Window) {
  QMap<QString, QString> Texts;
  auto Take = [&](const QObject* Object, const QString& Key) {
    for (const char* Property : {"text", "toolTip", "statusTip", "title", "windowTitle"}) {
      const QVariant Value = Object->property(Property);
      if (Value.isValid())
        Texts.insert(Key + QLatin1Char('.') + QLatin1String(Property), Value.toString());
    }
  };
  Take(&Window, Window.objectName());
  int Unnamed = 0;
  for (const QWidget* Widget : Window.findChildren<QWidget*>()) {
    const QString Key = Widget->objectName().isEmpty() ? QStringLiteral("#%1").arg(Unnamed++) : Widget->objectName();
    Take(Widget, Key);
    if (const auto* List = qobject_cast<const QComboBox*>(Widget))
      for (int I = 0; I < List->count(); ++I)
        Texts.insert(Key + QStringLiteral(".item%1").arg(I), List->itemText(I));
    if (const auto* Menu = qobject_cast<const QMenu*>(Widget))
      for (int I = 0; I < Menu->actions().size(); ++I)
        Take(Menu->actions()[I], Key + QStringLiteral(".action%1").arg(I));
  }
  // The undo and redo items live on the window as well as in the graph menu.
  for (const QAction* Item : Window.actions())
    Take(Item, QStringLiteral("window.") + Item->objectName());
  return Texts;
}

TEST_F(TFormLanguage, ASwitchAndBackSetsEveryTextAgainInEveryState) {
  const struct {
    const char* Name;
    std::function<void()> Prepare;
    // What the switch must have changed, besides the fixed texts checked for every case.
    std::vector<std::pair<QString, QString>> Changed;
  } Cases[] = {
      {"as the window opens",
       [&] { CreateForm(); },
       {{"GroupBox1.title", "[Pressure Graph]"}, {"LabelPt.text", "[Point]"}, {"LabelPY.text", "[PointY]"}}},
      {"no preference file",
       [&] { ShowForm(); },
       {{"GroupBox1.title", "[Pressure graph]"},
        {"CBoxTablet.item0", "[No Tablet available]"},
        {"StatusPanel.text", "[Wacom preference file not found...]"},
        {"LabelPt.text", "[Info]"},
        {"LabelOP.text", "[Opacity:]"}}},
      {"a file with a step to undo",
       [&] {
         WriteDriverFile("Wacom_Tablet.dat", SimplePreferenceXml({{0, "Default"}}));
         ShowForm();
         Part<QAction>(*Form, "PMPresetSoftest")->trigger();
         ASSERT_TRUE(Part<QAction>(*Form, "PMUndo")->isEnabled());
       },
       // The step's name is made again in the new language too.
       {{"window.PMUndo.text", "[Undo [[Softest] preset]]"},
        {"window.PMRedo.text", "[Redo]"},
        {"LabelIP.text", "[Force:]"}}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Case.Prepare();
    ASSERT_TRUE(Form);
    const QMap<QString, QString> Before = WindowTexts(*Form);

    // The window's own words, and those it shows of the presets and the undo steps.
    TMarkingTranslator Translator({"TTabletForm", "CurvePresets", "TCurveHistory"}, "[", "]", false);
    QCoreApplication::installTranslator(&Translator);
    QCoreApplication::processEvents();
    const QMap<QString, QString> Switched = WindowTexts(*Form);
    EXPECT_EQ(Switched.keys(), Before.keys());
    EXPECT_EQ(Switched.value("BtOpen.toolTip"), "[Open file]");
    EXPECT_EQ(Switched.value("CBoxTablet.toolTip"), "[Tablet name]");
    EXPECT_EQ(Switched.value("Image1.statusTip"), "[Tablet]");
    EXPECT_EQ(Switched.value("MenuMLanguage.title"), "[Language]");
    EXPECT_EQ(Switched.value("MenuMBackup.action1.text"), "[R&estore backup point]");
    EXPECT_EQ(Switched.value("PMPresets.action0.text"), "[Softest]");
    EXPECT_EQ(Switched.value("PNSettings.action1.text"), "[Restict control point movement]");
    EXPECT_EQ(Switched.value("MenuMLanguage.action0.text"), "[System default]");
    // A name is not translated: the program's and the languages' own.
    EXPECT_EQ(Switched.value("TabletForm.windowTitle"), "Quillmere");
    EXPECT_EQ(Switched.value("MenuMLanguage.action3.text"), "Deutsch");
    for (const auto& [Key, Text] : Case.Changed) {
      SCOPED_TRACE(Key.toStdString());
      EXPECT_TRUE(Before.contains(Key));
      if (Text.contains("%1"))
        EXPECT_TRUE(Switched.value(Key).startsWith(Text.left(Text.indexOf("%1")))) << Switched.value(Key).toStdString();
      else
        EXPECT_EQ(Switched.value(Key), Text);
    }

    QCoreApplication::removeTranslator(&Translator);
    QCoreApplication::processEvents();
    const QMap<QString, QString> Back = WindowTexts(*Form);
    for (auto It = Before.begin(); It != Before.end(); ++It)
      EXPECT_EQ(Back.value(It.key()), It.value()) << It.key().toStdString();
    EXPECT_EQ(Back.keys(), Before.keys());
    Form.reset();
  }
}

} // namespace
