// Environment variables with UTF-8 values, for tests.
#pragma once

#include "utf8_path.h"

#include <cstdlib>
#include <string>

// Sets Name to the UTF-8 Value. On Windows qputenv and putenv go through the ANSI
// code page, which garbles non-ASCII letters; the program reads the wide value.
inline void SetEnvironment(const std::string& Name, const std::string& Value) {
#ifdef _WIN32
  _wputenv_s(PathOf(Name).wstring().c_str(), PathOf(Value).wstring().c_str());
#else
  setenv(Name.c_str(), Value.c_str(), 1);
#endif
}
