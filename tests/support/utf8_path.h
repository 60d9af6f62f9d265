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
