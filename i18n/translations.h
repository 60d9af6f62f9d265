// Puts Quillmere's catalogue and Qt's own for a language into the application.
// Installing them makes Qt send every widget a LanguageChange event, on which
// the windows set their texts again.
#pragma once

#include <QString>

// Choice: a shipped language's code, or empty for the system's language. The
// catalogues of the language before are taken out first. Returns the language
// now in use. Needs a QCoreApplication.
QString UseLanguage(const QString& Choice);

// The language in use ("en" before any UseLanguage).
QString CurrentLanguage();

// The user's choice as kept in Quillmere.ini ([Quillmere] Language=de), empty
// for the system default or when the file has none.
QString StoredLanguageChoice();

// Keeps Choice in Quillmere.ini; an empty Choice removes the key. Throws when
// the file cannot be written.
void StoreLanguageChoice(const QString& Choice);

// Where Qt's own catalogues (qtbase_xx.qm) are looked for: the "translations"
// folder beside the program (the Windows packages), then Qt's own folder.
QStringList QtCatalogueFolders();
