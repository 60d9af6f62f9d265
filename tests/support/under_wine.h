// Whether this Windows test program runs under Wine rather than on Windows itself.
#pragma once

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

inline bool UnderWine() {
#ifdef _WIN32
  const HMODULE Ntdll = GetModuleHandleW(L"ntdll.dll");
  return Ntdll != nullptr && GetProcAddress(Ntdll, "wine_get_version") != nullptr;
#else
  return false;
#endif
}
