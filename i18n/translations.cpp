#include "translations.h"

#include "program_folder.h"
#include "settings_file.h"
#include "ui_language.h"
#include "ui_text.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

const char* const SettingsSection = "Quillmere";
const char* const LanguageKey = "Language";

struct TInstalled {
  QString Language = QStringLiteral("en");
  std::unique_ptr<QTranslator> Own;
  std::unique_ptr<QTranslator> Qt;
};

TInstalled& Installed() {
  static TInstalled State;
  return State;
}

std::string TranslateWithQt(const char* Context, const char* Source, const char* Disambiguation, int Count) {
  return QCoreApplication::translate(Context, Source, Disambiguation, Count).toStdString();
}

void Remove(std::unique_ptr<QTranslator>& Translator) {
  if (Translator)
    QCoreApplication::removeTranslator(Translator.get());
  Translator.reset();
}

std::unique_ptr<QTranslator> Load(const QString& Name, const QStringList& Folders) {
  auto Translator = std::make_unique<QTranslator>();
  for (const QString& Folder : Folders)
    if (Translator->load(Name, Folder))
      return Translator;
  return nullptr;
}

} // namespace

QStringList QtCatalogueFolders() {
  return {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
          QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

QString UseLanguage(const QString& Choice) {
  TInstalled& State = Installed();
  const QString Language = EffectiveLanguage(Choice, QLocale::system().uiLanguages());
  Remove(State.Own);
  Remove(State.Qt);
  // English has a catalogue too: it holds the English plural forms.
  State.Own = Load(QStringLiteral("quillmere_") + Language, {QStringLiteral(":/i18n")});
  if (Language != QLatin1String("en"))
    State.Qt = Load(QStringLiteral("qtbase_") + Language, QtCatalogueFolders());
  for (const std::unique_ptr<QTranslator>* Translator : {&State.Qt, &State.Own})
    if (*Translator)
      QCoreApplication::installTranslator(Translator->get());
  State.Language = Language;
  SetTextTranslator(&TranslateWithQt);
  return Language;
}

QString CurrentLanguage() {
  return Installed().Language;
}

QString StoredLanguageChoice() {
  const TSettingsFile Settings(SettingsFilePath());
  return ShippedCode(QString::fromStdString(Settings.ReadString(SettingsSection, LanguageKey, "")));
}

void StoreLanguageChoice(const QString& Choice) {
  TSettingsFile Settings(SettingsFilePath());
  if (Choice.isEmpty())
    Settings.RemoveKey(SettingsSection, LanguageKey);
  else
    Settings.WriteString(SettingsSection, LanguageKey, Choice.toStdString());
  Settings.UpdateFile();
}
