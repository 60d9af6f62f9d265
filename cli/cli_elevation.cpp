/*
 * Asks Windows whether the process token is elevated; a token that cannot be opened or queried
 * counts as not elevated.
 */
#include "cli_elevation.h"

#ifdef _WIN32
#include <windows.h>
#endif

bool MayControlServices() {
#ifdef _WIN32
  HANDLE Token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &Token))
    return false;
  TOKEN_ELEVATION Elevation{};
  DWORD Size = 0;
  const bool Elevated = GetTokenInformation(Token, TokenElevation, &Elevation, sizeof(Elevation), &Size) &&
                        Elevation.TokenIsElevated != 0;
  CloseHandle(Token);
  return Elevated;
#else
  return true;
#endif
}
