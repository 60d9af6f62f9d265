// The file name of a program as the platform spells it.
#pragma once

#include <string>

inline std::string ExecutableName(const std::string& Base) {
#ifdef _WIN32
  return Base + ".exe";
#else
  return Base;
#endif
}
