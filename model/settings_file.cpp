#include "settings_file.h"

#include "file_system.h"
#include "ui_text.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

// Debian's header compiles its template bodies only where SI_IMPLEMENTATION is set.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

// Wrapping the library's type here spares users of settings_file.h the SimpleIni header.
struct TSettingsFile::TIni {
  CSimpleIniA Data;
};

namespace {

bool ReadWholeFile(const std::string& Path, std::string& Bytes) {
  // The char8_t string makes the path be taken as UTF-8 on Windows too, where plain char would go
  // through the system's code page.
  std::ifstream In(std::filesystem::path(std::u8string(Path.begin(), Path.end())), std::ios::binary);
  if (!In)
    return false;
  Bytes.assign(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
  return !In.bad();
}

} // namespace

TSettingsFile::TSettingsFile(std::string Path) : Path(std::move(Path)), Ini(std::make_unique<TIni>()) {
  // Keys keep their blanks and are written as "Key=Value"; a value is one line
  // as written, never the start of a multi-line block.
  Ini->Data.SetSpaces(false);
  Ini->Data.SetMultiLine(false);
  if (!FileExists(this->Path))
    return;
  std::string Bytes;
  if (!ReadWholeFile(this->Path, Bytes) || Ini->Data.LoadData(Bytes) < 0) {
    Ini->Data.Reset();
    ReadError = FormatText(Translate("SettingsFile", "Cannot read %1"), {this->Path});
  }
}

// Defined here because unique_ptr needs the complete TIni to delete it.
TSettingsFile::~TSettingsFile() = default;

bool TSettingsFile::ReadBool(const std::string& Section, const std::string& Key, bool Default) const {
  const char* Value = Ini->Data.GetValue(Section.c_str(), Key.c_str(), nullptr);
  if (!Value || !*Value)
    return Default;
  // Only the first character counts: "true" gives false, even where Default is true.
  return Value[0] == '1';
}

std::string TSettingsFile::ReadString(const std::string& Section, const std::string& Key,
                                      const std::string& Default) const {
  const char* Value = Ini->Data.GetValue(Section.c_str(), Key.c_str(), nullptr);
  return Value ? std::string(Value) : Default;
}

void TSettingsFile::WriteBool(const std::string& Section, const std::string& Key, bool Value) {
  WriteString(Section, Key, Value ? "1" : "0");
}

void TSettingsFile::WriteString(const std::string& Section, const std::string& Key, const std::string& Value) {
  if (Ini->Data.SetValue(Section.c_str(), Key.c_str(), Value.c_str()) < 0)
    //: %1 is the name of a setting as the settings file spells it.
    throw std::runtime_error(FormatText(Translate("SettingsFile", "Cannot store %1 in the settings"), {Key}));
}

void TSettingsFile::RemoveKey(const std::string& Section, const std::string& Key) {
  Ini->Data.Delete(Section.c_str(), Key.c_str());
}

void TSettingsFile::UpdateFile() {
  if (!ReadError.empty())
    //: %1 is why the settings file could not be read, as "Cannot read <path>"; the file was not written.
    throw std::runtime_error(FormatText(Translate("SettingsFile", "%1; it was left as it is"), {ReadError}));
  std::string Text;
  // A file that came with a UTF-8 signature keeps it.
  if (Ini->Data.Save(Text, Ini->Data.IsUnicode()) < 0)
    throw std::runtime_error(FormatText(Translate("SettingsFile", "Cannot write the settings to %1"), {Path}));
  WriteFileAtomically(Path, Text);
}
