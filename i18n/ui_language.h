// Which language Quillmere speaks: the languages it ships, and the one that
// follows from the user's choice or, without one, from the system's languages.
#pragma once

#include <QString>
#include <QStringList>

#include <span>

struct TUiLanguage {
  const char* Code;       // as in the catalogues' names: "de", "pt_BR", "zh_TW"
  const char* NativeName; // the language's name in itself, as the menu shows it
};

// English first, then the fifteen translations, in the order the menu lists them.
std::span<const TUiLanguage> ShippedLanguages();

// The code of the shipped language Choice names ("de", "pt_BR"), else empty.
QString ShippedCode(const QString& Choice);

// The first of the system's languages (QLocale::uiLanguages(), in order of
// preference, as "de-AT" or "zh-Hant-TW") that Quillmere ships, else "en".
QString LanguageForSystem(const QStringList& UiLanguages);

// The language a choice comes to: a shipped one as chosen; an empty or unknown
// choice follows the system.
QString EffectiveLanguage(const QString& Choice, const QStringList& UiLanguages);
