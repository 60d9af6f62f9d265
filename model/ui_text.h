// The words the Qt-free core shows the user, in the user's language.
// The program installs a translator at start (Qt's, in i18n/); without one, and
// for any text it does not know, the English source text is the text.
#pragma once

#include <initializer_list>
#include <string>

using TTextTranslator = std::string (*)(const char* Context, const char* Source, const char* Disambiguation, int Count);

// Installed once, before other threads start; nullptr goes back to English.
void SetTextTranslator(TTextTranslator Translator);

// The text in the current language. lupdate reads these calls as it reads
// QCoreApplication::translate (its option -tr-function-alias translate+=Translate).
// Where Count is not -1, %n in the text stands for it, as in Qt's plural forms.
std::string Translate(const char* Context, const char* Source, const char* Disambiguation = nullptr, int Count = -1);

// Template with %1 … %9 replaced in one pass by Args, as QString::arg does with
// several arguments: a "%2" inside an argument stays as it is.
std::string FormatText(const std::string& Template, std::initializer_list<std::string> Args);
