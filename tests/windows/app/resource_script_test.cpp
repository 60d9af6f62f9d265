#include "file_system.h"
#include "program_folder.h"

#include <gmock/gmock.h>

#include <windows.h>

#include <string>

using ::testing::HasSubstr;

namespace {

// Resource types by number: the RT_ macros follow the narrow or wide build.
const wchar_t* const ManifestType = MAKEINTRESOURCEW(24);
const wchar_t* const IconGroupType = MAKEINTRESOURCEW(14);
const wchar_t* const VersionType = MAKEINTRESOURCEW(16);

// The program's executable as the resource script builds it, opened for its resources only.
class ProgramResources : public ::testing::Test {
protected:
  void SetUp() override {
    const std::wstring Path = Utf8ToWide(ProgramFolder() + "quillmere_resource_carrier.exe");
    Module = LoadLibraryExW(Path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(Module, nullptr) << "error " << GetLastError();
  }
  void TearDown() override {
    if (Module)
      FreeLibrary(Module);
  }

  std::string Resource(const wchar_t* Name, const wchar_t* Type) const {
    const HRSRC Found = FindResourceW(Module, Name, Type);
    if (!Found)
      return {};
    const HGLOBAL Loaded = LoadResource(Module, Found);
    const auto* Bytes = static_cast<const char*>(LockResource(Loaded));
    return Bytes ? std::string(Bytes, SizeofResource(Module, Found)) : std::string();
  }

  HMODULE Module = nullptr;
};

// Windows reads the manifest from resource 1 of a program; without the execution level
// the program would run unelevated and every service request would be refused.
TEST_F(ProgramResources, ManifestAsksForAdministratorRights) {
  const std::string Manifest = Resource(MAKEINTRESOURCEW(1), ManifestType);
  ASSERT_FALSE(Manifest.empty()) << "no manifest in resource 1";
  EXPECT_THAT(Manifest, HasSubstr("requestedExecutionLevel level=\"requireAdministrator\""));
}

// Qt gives every window the icon named IDI_ICON1 unless told otherwise.
TEST_F(ProgramResources, CarryTheIconAndTheVersion) {
  EXPECT_FALSE(Resource(L"IDI_ICON1", IconGroupType).empty()) << "no icon group";
  EXPECT_FALSE(Resource(MAKEINTRESOURCEW(1), VersionType).empty()) << "no version block";
}

} // namespace
