#include "settings_file.h"

#include "file_system.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

// Debian's header compiles its template bodies only where SI_IMPLEMENTATION is set.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

struct TSettingsFile::TIni {
  CSimpleIniA Data;
};

namespace {

std::string ReadWholeFile(const std::string& Path) {
  std::ifstream In(std::filesystem::path(std::u8string(Path.begin(), Path.end())), std::ios::binary);
  if (!In)
    throw std::runtime_error("Cannot read " + Path);
  std::string Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
  if (In.bad())
    throw std::runtime_error("Cannot read " + Path);
  return Bytes;
}

} // namespace

TSettingsFile::TSettingsFile(std::string Path) : Path(std::move(Path)), Ini(std::make_unique<TIni>()) {
  // Keys keep their blanks and are written as "Key=Value"; a value is one line
  // as written, never the start of a multi-line block.
  Ini->Data.SetSpaces(false);
  Ini->Data.SetMultiLine(false);
  if (!FileExists(this->Path))
    return;
  if (Ini->Data.LoadData(ReadWholeFile(this->Path)) < 0)
    throw std::runtime_error("Cannot read the settings in " + this->Path);
}

TSettingsFile::~TSettingsFile() = default;

bool TSettingsFile::ReadBool(const std::string& Section, const std::string& Key, bool Default) const {
  const char* Value = Ini->Data.GetValue(Section.c_str(), Key.c_str(), nullptr);
  if (!Value || !*Value)
    return Default;
  return Value[0] == '1';
}

std::string TSettingsFile::ReadString(const std::string& Section, const std::string& Key, const std::string& Default) const {
  const char* Value = Ini->Data.GetValue(Section.c_str(), Key.c_str(), nullptr);
  return Value ? std::string(Value) : Default;
}

void TSettingsFile::WriteBool(const std::string& Section, const std::string& Key, bool Value) {
  if (Ini->Data.SetValue(Section.c_str(), Key.c_str(), Value ? "1" : "0") < 0)
    throw std::runtime_error("Cannot store " + Key + " in the settings");
}

void TSettingsFile::UpdateFile() {
  std::string Text;
  // A file that came with a UTF-8 signature keeps it.
  if (Ini->Data.Save(Text, Ini->Data.IsUnicode()) < 0)
    throw std::runtime_error("Cannot write the settings to " + Path);
  WriteFileAtomically(Path, Text);
}
