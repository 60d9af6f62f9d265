// What scripts read of the command line does not follow the user's language:
// under another language its exit codes and its standard output (the list and
// show lines, the JSON) are those of a run in the C locale; only the messages
// on the error stream and --help may read otherwise.
#include "cli_preferences.h"
#include "cli_process.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace {

using TCliLanguageTest = TCliFileTest;

// The variables a language comes from on Linux and macOS; empty: not set.
// (Windows takes the user's language from the system, not from these.)
using TLocaleVariables = std::map<QString, std::optional<QString>>;

const TLocaleVariables CLocale = {
    {"LANGUAGE", std::nullopt}, {"LC_ALL", "C"}, {"LC_MESSAGES", std::nullopt}, {"LANG", "C"}};
const TLocaleVariables GermanLocale = {
    {"LANGUAGE", "de"}, {"LC_ALL", "de_DE.UTF-8"}, {"LC_MESSAGES", std::nullopt}, {"LANG", "de_DE.UTF-8"}};

TEST_F(TCliLanguageTest, ScriptsReadTheSameInEveryLanguage) {
  struct TCase {
    QStringList Arguments;
    int ExitCode;
  };
  const std::vector<TCase> Cases = {
      {With({"list"}), 0},
      {With({"list", "--json"}), 0},
      {With({"list", "--json", "--app", "Krita"}), 0},
      {With({"show", "Intuos Pro M/Krita/Tip"}), 0},
      {With({"show", "2", "--response", "4000.5"}), 0},
      {With({"show", "6", "--json", "--response", "16.5"}), 0},
      {With({"set", "2", "1", "2", "3", "4", "5", "6", "7", "8", "--json"}), 0},
      {With({"copy", "0", "--to-all", "--json"}), 0},
      {With({"preset", "*/Krita/Eraser", "Firm", "--json"}), 0},
      {{"--version"}, 0},
      // Refusals: nothing on the standard output, under every language.
      {With({"show", "8"}), 2},
      {With({"show", "--app", "Krita"}), 2},
      {With({"set", "2", "1", "2", "3", "4.5", "5", "6", "7", "8"}), 2},
      {With({"list", "--bogus"}), 2},
      {{"list", "--file", QString::fromStdString(Folder.File("missing.xml"))}, 1},
  };
  struct TLanguage {
    const char* Name;
    TLocaleVariables Environment;
    const char* Ini; // the program's Quillmere.ini, where it has one
  };
  const TLanguage Languages[] = {
      {"German system", GermanLocale, nullptr},
      {"German chosen in Quillmere.ini", CLocale, "[Quillmere]\nLanguage=de\n"},
  };

  // What a script reads in the C locale, where the texts are the English sources.
  std::vector<TCliResult> InC;
  EnvironmentChanges = CLocale;
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Arguments.join(' ').toStdString());
    InC.push_back(Run(Case.Arguments));
    EXPECT_EQ(InC.back().ExitCode, Case.ExitCode) << InC.back();
    EXPECT_EQ(InC.back().Out.empty(), Case.ExitCode != 0) << InC.back();
  }
  EXPECT_EQ(InC.front().Out.rfind("curve INDEX: [pen /] button, resolution: ", 0), 0u) << InC.front();

  for (const TLanguage& Language : Languages) {
    SCOPED_TRACE(Language.Name);
    EnvironmentChanges = Language.Environment;
    if (Language.Ini)
      Folder.Write("bin/Quillmere.ini", Language.Ini);
    for (std::size_t I = 0; I < Cases.size(); ++I) {
      SCOPED_TRACE(Cases[I].Arguments.join(' ').toStdString());
      const TCliResult Result = Run(Cases[I].Arguments);
      EXPECT_EQ(Result.ExitCode, InC[I].ExitCode) << Result;
      EXPECT_EQ(Result.Out, InC[I].Out) << Result;
    }
    std::filesystem::remove(PathOf(Folder.File("bin/Quillmere.ini")));
  }
  EXPECT_EQ(TTempFolder::Read(File), Original);
}

} // namespace
