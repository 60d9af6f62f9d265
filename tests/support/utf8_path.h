// UTF-8 texts and paths in tests, written the same way on every platform.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A u8 literal as the program's UTF-8 std::string.
inline std::string Utf8(std::u8string_view Text) {
  return std::string(Text.begin(), Text.end());
}

// The file-system path of a UTF-8 path text.
inline std::filesystem::path PathOf(const std::string& Utf8Path) {
  return std::filesystem::path(std::u8string(Utf8Path.begin(), Utf8Path.end()));
}

// A path as the program's UTF-8 text (path::string() is the ANSI code page on Windows).
inline std::string Utf8Of(const std::filesystem::path& Path) {
  const std::u8string Text = Path.u8string();
  return std::string(Text.begin(), Text.end());
}

// A path written with '/' in the platform's own spelling, as the program shows and
// builds paths ('\' on Windows).
inline std::string NativePath(const std::string& Utf8Path) {
  return Utf8Of(PathOf(Utf8Path).make_preferred());
}
