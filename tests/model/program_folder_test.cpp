// The README the program shows as its homepage: beside it, else where Linux
// installs documentation.
#include "program_folder.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ShippedReadme, IsFoundBesideTheProgramOrInTheInstalledDocumentation) {
  // Both paths are relative to the temporary folder, where "bin" plays the program's folder and
  // "share" lies next to it.
  const std::string Beside = "bin/README.md";
  const std::string Installed = "share/doc/Quillmere/README.md";
  struct TCase {
    const char* Name;
    std::vector<std::string> Files;
    std::string Expected;
  } Cases[] = {
      {"beside the program (the Windows package, the build folder)", {Beside}, Beside},
      {"beside the program before the documentation", {Beside, Installed}, Beside},
#ifdef _WIN32
      {"Windows has no documentation folder", {Installed}, Beside},
#else
      {"installed with the documentation", {Installed}, Installed},
#endif
      {"nowhere: where the package puts it", {}, Beside},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TTempFolder Temp;
    // Made explicitly, since cases without a file beside the program would otherwise have no
    // "bin".
    std::filesystem::create_directories(PathOf(Temp.File("bin")));
    for (const std::string& File : Case.Files)
      Temp.Write(File, "# Quillmere\n");
    SetProgramFolder(Temp.File("bin"));
    // Normalizing removes detours such as "bin/.." by text alone, so the comparison also works in
    // the last case, where no README exists.
    EXPECT_EQ(PathOf(ShippedReadmePath()).lexically_normal(), PathOf(Temp.File(Case.Expected)).lexically_normal());
    // Resets the shared setting before the temporary folder goes out of scope.
    SetProgramFolder("");
  }
}

} // namespace
