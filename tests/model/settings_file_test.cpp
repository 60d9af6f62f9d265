/*
 * Checks how TSettingsFile reads an ini file and writes it back, using real files in temporary
 * folders. The writing tests build an object on a path, set values with WriteBool and then call
 * UpdateFile, after which the file's whole text is compared or a second object reads it again.
 * Reading falls back to the caller's default when a value is missing, empty or unreadable. The
 * last two tests make the update fail and require the old file to survive unchanged.
 */
#include "settings_file.h"

#include "temp_folder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#ifndef _WIN32
#include "file_size_limit.h"
#endif

namespace {

#ifdef _WIN32
const std::string NewLine = "\r\n";
#else
const std::string NewLine = "\n";
#endif

// Ends each item with the platform's line end, the last one included: two items give two complete
// lines.
std::string Lines(std::initializer_list<std::string> Items) {
  std::string Text;
  for (const std::string& Item : Items)
    Text += Item + NewLine;
  return Text;
}

// Sets values in the object only; the caller still has to call UpdateFile. In a new file the keys
// appear in the order of these calls.
void WriteDefaults(TSettingsFile& Settings) {
  Settings.WriteBool("Quillmere", "Point Limiter", true);
  Settings.WriteBool("Quillmere", "Threshold Limiter", true);
  Settings.WriteBool("Quillmere", "MiddlePoint Limiter", false);
}

} // namespace

TEST(SettingsFile, ReadsBooleansByTheirFirstCharacter) {
  struct TCase {
    const char* Name;
    const char* Content;          // the file's whole text
    std::optional<bool> Expected; // nothing: the default is read
  };
  // Blanks around the value are dropped first, then a leading "1" means true and other text means
  // false. So "1abc" is true, while the word "true" is false.
  const TCase Cases[] = {
      {"one", "[Quillmere]\nPoint Limiter=1\n", true},
      {"one followed by more", "[Quillmere]\nPoint Limiter=1abc\n", true},
      {"true spelt as a word", "[Quillmere]\nPoint Limiter=true\n", false},
      {"zero", "[Quillmere]\nPoint Limiter=0\n", false},
      {"any other text", "[Quillmere]\nPoint Limiter=yes\n", false},
      {"blanks around the value", "[Quillmere]\nPoint Limiter =  1 \n", true},
      {"Windows line ends", "[Quillmere]\r\nPoint Limiter=1\r\n", true},
      {"empty value", "[Quillmere]\nPoint Limiter=\n", std::nullopt},
      {"missing key", "[Quillmere]\nThreshold Limiter=1\n", std::nullopt},
      {"key in another section", "[Other]\nPoint Limiter=1\n", std::nullopt},
      {"key spelt without its blank", "[Quillmere]\nPointLimiter=1\n", std::nullopt},
      {"empty file", "", std::nullopt},
  };
  TTempFolder Folder;
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TSettingsFile Settings(Folder.Write("Quillmere.ini", Case.Content));
    // Both defaults are tried, because a stored false read with the default false would pass even
    // if the value were ignored.
    for (const bool Default : {true, false})
      EXPECT_EQ(Settings.ReadBool("Quillmere", "Point Limiter", Default), Case.Expected.value_or(Default));
  }
}

TEST(SettingsFile, MissingFileReadsDefaultsAndIsNotCreatedByReading) {
  TTempFolder Folder;
  const std::string Path = Folder.File("Quillmere.ini");
  const TSettingsFile Settings(Path);
  EXPECT_TRUE(Settings.ReadBool("Quillmere", "Point Limiter", true));
  EXPECT_FALSE(Settings.ReadBool("Quillmere", "MiddlePoint Limiter", false));
  EXPECT_EQ(Settings.ReadString("Quillmere", "Point Limiter", "none"), "none");
  // Looking up values must not leave a file behind.
  EXPECT_FALSE(std::filesystem::exists(Path));
}

TEST(SettingsFile, NewFileWithTheDefaultsIsWrittenExactly) {
  TTempFolder Folder;
  const std::string Path = Folder.File("Quillmere.ini");
  TSettingsFile Settings(Path);
  WriteDefaults(Settings);
  Settings.UpdateFile();
  EXPECT_EQ(TTempFolder::Read(Path),
            Lines({"[Quillmere]", "Point Limiter=1", "Threshold Limiter=1", "MiddlePoint Limiter=0"}));
}

TEST(SettingsFile, WritingKeepsOtherSectionsAndKeys) {
  TTempFolder Folder;
  // The input has no blank lines, while the expected text has two between the sections: the whole
  // layout is compared, not just the values.
  const std::string Path = Folder.Write("Quillmere.ini", "[Window]\n"
                                                         "Last Folder=C:\\Users\\me\\My Tablet\n"
                                                         "[Quillmere]\n"
                                                         "Threshold Limiter=0\n"
                                                         "Colour Scheme=dark\n");
  {
    TSettingsFile Settings(Path);
    WriteDefaults(Settings);
    Settings.UpdateFile();
  }
  // Existing keys keep their places; new ones follow them.
  EXPECT_EQ(TTempFolder::Read(Path),
            Lines({"[Window]", "Last Folder=C:\\Users\\me\\My Tablet", "", "", "[Quillmere]", "Threshold Limiter=1",
                   "Colour Scheme=dark", "Point Limiter=1", "MiddlePoint Limiter=0"}));

  // A fresh object can take its values only from the disk, which shows that the backslashes in the
  // path come back unchanged.
  const TSettingsFile Reread(Path);
  EXPECT_EQ(Reread.ReadString("Window", "Last Folder", ""), "C:\\Users\\me\\My Tablet");
  EXPECT_EQ(Reread.ReadString("Quillmere", "Colour Scheme", ""), "dark");
  EXPECT_TRUE(Reread.ReadBool("Quillmere", "Threshold Limiter", false));
  EXPECT_FALSE(Reread.ReadBool("Quillmere", "MiddlePoint Limiter", true));
}

TEST(SettingsFile, ChangedValueSurvivesARestart) {
  TTempFolder Folder;
  const std::string Path = Folder.File("Quillmere.ini");
  {
    TSettingsFile Settings(Path);
    WriteDefaults(Settings);
    // WriteDefaults has just set this key to true; the later call wins when the file is updated.
    Settings.WriteBool("Quillmere", "Point Limiter", false);
    Settings.UpdateFile();
  }
  const TSettingsFile Settings(Path);
  // Each default is the opposite of the stored value, so a fallback cannot pass for a successful
  // read.
  EXPECT_FALSE(Settings.ReadBool("Quillmere", "Point Limiter", true));
  EXPECT_TRUE(Settings.ReadBool("Quillmere", "Threshold Limiter", false));
}

#ifndef _WIN32
TEST(SettingsFile, FailedWriteThrowsAndLeavesTheOldFile) {
  TTempFolder Folder;
  const std::string Old = "[Quillmere]\nPoint Limiter=0\n";
  const std::string Path = Folder.Write("Quillmere.ini", Old);
  TSettingsFile Settings(Path);
  WriteDefaults(Settings);
  {
    // The old text is 28 bytes and the new one needs 70, so the write stops part of the way
    // through. The inner scope lifts the limit before the checks.
    const TFileSizeLimit Limit(Old.size());
    EXPECT_THROW(Settings.UpdateFile(), std::system_error);
  }
  EXPECT_EQ(TTempFolder::Read(Path), Old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder.Path()), {}), 1) << "a temporary file remained";
}

TEST(SettingsFile, UnreadableFileReadsDefaultsAndIsNotReplaced) {
  TTempFolder Folder;
  const std::string Old = "[Quillmere]\nPoint Limiter=0\n[Other]\nKept=yes\n";
  const std::string Path = Folder.Write("Quillmere.ini", Old);
  namespace fs = std::filesystem;
  fs::permissions(Path, fs::perms::none);
  // A privileged user can open the file even without permissions, which would make the test
  // pointless. The permissions are put back before the skip, since it returns at once.
  if (std::ifstream(Path).is_open()) {
    fs::permissions(Path, fs::perms::owner_read | fs::perms::owner_write);
    GTEST_SKIP() << "this user reads files whatever their permissions";
  }
  TSettingsFile Settings(Path);
  // The file says 0, so true can only be the default.
  EXPECT_TRUE(Settings.ReadBool("Quillmere", "Point Limiter", true));
  WriteDefaults(Settings);
  // The object never saw the section [Other]. Writing now would lose "Kept=yes", so the update has
  // to refuse.
  EXPECT_THROW(Settings.UpdateFile(), std::runtime_error);
  // Without read permission the next line could not compare the bytes.
  fs::permissions(Path, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(TTempFolder::Read(Path), Old);
}
#endif
