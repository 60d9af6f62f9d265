#include "ui_language.h"

#include <QLocale>

#include <array>

namespace {

constexpr std::array<TUiLanguage, 16> Languages{{
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"es", "Español"},
    {"it", "Italiano"},
    {"nl", "Nederlands"},
    {"pt_BR", "Português (Brasil)"},
    {"pl", "Polski"},
    {"cs", "Čeština"},
    {"ru", "Русский"},
    {"uk", "Українська"},
    {"tr", "Türkçe"},
    {"ja", "日本語"},
    {"ko", "한국어"},
    {"zh_CN", "简体中文"},
    {"zh_TW", "繁體中文"},
}};

// The shipped catalogue that serves a locale, else empty. Chinese goes by its
// script (a bare "zh-TW" or "zh-HK" is written in Traditional characters, which
// QLocale infers); Portuguese is shipped for Brazil alone.
QString CatalogueFor(const QLocale& Locale) {
  switch (Locale.language()) {
  case QLocale::C:
  case QLocale::AnyLanguage:
    return {};
  case QLocale::Chinese:
    return Locale.script() == QLocale::TraditionalHanScript ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN");
  case QLocale::Portuguese:
    return Locale.territory() == QLocale::Brazil ? QStringLiteral("pt_BR") : QString();
  default:
    break;
  }
  const QString Language = QLocale::languageToCode(Locale.language(), QLocale::ISO639Part1);
  return ShippedCode(Language);
}

} // namespace

std::span<const TUiLanguage> ShippedLanguages() {
  return Languages;
}

QString ShippedCode(const QString& Choice) {
  for (const TUiLanguage& Language : Languages)
    if (Choice == QLatin1String(Language.Code))
      return Choice;
  return {};
}

QString LanguageForSystem(const QStringList& UiLanguages) {
  for (const QString& Name : UiLanguages) {
    // "C" and empty names make QLocale's C locale, which serves no one.
    const QString Code = CatalogueFor(QLocale(Name));
    if (!Code.isEmpty())
      return Code;
  }
  return QStringLiteral("en");
}

QString EffectiveLanguage(const QString& Choice, const QStringList& UiLanguages) {
  const QString Shipped = ShippedCode(Choice);
  return Shipped.isEmpty() ? LanguageForSystem(UiLanguages) : Shipped;
}
