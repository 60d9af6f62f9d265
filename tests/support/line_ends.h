// Text with the line ends the program writes on this platform.
#pragma once

#include <string>

// Text written with "\n" as the program writes it here: Windows text files end
// their lines with "\r\n".
inline std::string PlatformLines(const std::string& Text) {
#ifdef _WIN32
  std::string Result;
  Result.reserve(Text.size() + Text.size() / 8);
  for (const char C : Text) {
    if (C == '\n')
      Result += '\r';
    Result += C;
  }
  return Result;
#else
  return Text;
#endif
}
