// The program's small INI settings file: values read by section and key, and the
// whole file written back at once with every other section and key kept.
#pragma once

#include <memory>
#include <string>

class TSettingsFile {
public:
  // Reads the file at Path when one exists there. A file that exists
  // but cannot be read reads as empty, and UpdateFile then refuses to replace it.
  explicit TSettingsFile(std::string Path);
  ~TSettingsFile();
  TSettingsFile(const TSettingsFile&) = delete;
  TSettingsFile& operator=(const TSettingsFile&) = delete;

  // True when the value begins with "1", false for any other value; a missing key
  // or an empty value gives Default.
  bool ReadBool(const std::string& Section, const std::string& Key, bool Default) const;
  // The value with surrounding blanks removed; Default only when the key is missing.
  std::string ReadString(const std::string& Section, const std::string& Key, const std::string& Default) const;
  // Stores "1" or "0"; a new key goes after the section's existing ones.
  void WriteBool(const std::string& Section, const std::string& Key, bool Value);
  // Stores Value as it is; a new key goes after the section's existing ones.
  void WriteString(const std::string& Section, const std::string& Key, const std::string& Value);

  // Takes the key out of the section; a missing key is no error.
  void RemoveKey(const std::string& Section, const std::string& Key);

  // Replaces the file at Path atomically with the current content; throws on any
  // failure, leaving the file as it was. It also throws, without writing, when the
  // file existed but could not be read, so content never seen is never replaced.
  void UpdateFile();

  const std::string& FileName() const { return Path; }

private:
  struct TIni;
  std::string Path;
  std::string ReadError;
  std::unique_ptr<TIni> Ini;
};
