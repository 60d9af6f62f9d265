#include "file_system.h"
#include "program_folder.h"
#include "quillmere_version.h"

#include <gmock/gmock.h>

#include <windows.h>

#include <string>

using ::testing::HasSubstr;

namespace {

// Resource types by number: the RT_ macros follow the narrow or wide build.
const wchar_t* const ManifestType = MAKEINTRESOURCEW(24);
const wchar_t* const IconGroupType = MAKEINTRESOURCEW(14);
const wchar_t* const VersionType = MAKEINTRESOURCEW(16);

// An executable as its resource script builds it, opened for its resources only.
class Resources {
public:
  explicit Resources(const std::string& Carrier) {
    const std::wstring Path = Utf8ToWide(ProgramFolder() + Carrier);
    Module = LoadLibraryExW(Path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  }
  ~Resources() {
    if (Module)
      FreeLibrary(Module);
  }
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  bool Loaded() const { return Module != nullptr; }

  std::string Resource(const wchar_t* Name, const wchar_t* Type) const {
    const HRSRC Found = FindResourceW(Module, Name, Type);
    if (!Found)
      return {};
    const HGLOBAL Loaded = LoadResource(Module, Found);
    const auto* Bytes = static_cast<const char*>(LockResource(Loaded));
    return Bytes ? std::string(Bytes, SizeofResource(Module, Found)) : std::string();
  }

  // A text of the version block's US English, Unicode table, as Explorer's details show it.
  std::string VersionText(const std::wstring& Key) const {
    const std::string Block = Resource(MAKEINTRESOURCEW(1), VersionType);
    if (Block.empty())
      return {};
    // VerQueryValueW may write into the block it is given; it gets a copy.
    std::string Copy = Block;
    void* Value = nullptr;
    UINT Length = 0;
    const std::wstring Path = L"\\StringFileInfo\\040904B0\\" + Key;
    if (!VerQueryValueW(Copy.data(), Path.c_str(), &Value, &Length) || Length == 0)
      return {};
    return WideToUtf8(std::wstring(static_cast<const wchar_t*>(Value), Length - 1));
  }

private:
  HMODULE Module = nullptr;
};

// Windows reads the manifest from resource 1 of a program; without the execution level
// the program would run unelevated and every service request would be refused.
TEST(ProgramResources, ManifestAsksForAdministratorRights) {
  const Resources Program("quillmere_resource_carrier.exe");
  ASSERT_TRUE(Program.Loaded()) << "error " << GetLastError();
  const std::string Manifest = Program.Resource(MAKEINTRESOURCEW(1), ManifestType);
  ASSERT_FALSE(Manifest.empty()) << "no manifest in resource 1";
  EXPECT_THAT(Manifest, HasSubstr("requestedExecutionLevel level=\"requireAdministrator\""));
}

// Both programs carry the icon (Qt gives every window the one named IDI_ICON1) and say
// who they are in Explorer's details: the setup program and the uninstall entry name
// the same publisher and version.
TEST(ProgramResources, EachProgramCarriesTheIconAndSaysWhoItIs) {
  for (const std::string Program : {"quillmere", "quillmere-cli"}) {
    SCOPED_TRACE(Program);
    const Resources Carrier(Program + "_resource_carrier.exe");
    ASSERT_TRUE(Carrier.Loaded()) << "error " << GetLastError();
    EXPECT_FALSE(Carrier.Resource(L"IDI_ICON1", IconGroupType).empty()) << "no icon group";
    EXPECT_EQ(Carrier.VersionText(L"CompanyName"), QUILLMERE_PUBLISHER);
    EXPECT_EQ(Carrier.VersionText(L"LegalCopyright"), QUILLMERE_COPYRIGHT);
    EXPECT_EQ(Carrier.VersionText(L"ProductVersion"), QUILLMERE_VERSION);
    EXPECT_EQ(Carrier.VersionText(L"OriginalFilename"), Program + ".exe");
    EXPECT_THAT(Carrier.VersionText(L"FileDescription"), HasSubstr("Quillmere"));
  }
}

} // namespace
