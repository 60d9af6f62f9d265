/*
 * Breaks the system time down into local calendar fields with the platform's reentrant call.
 */
#include "clock.h"

std::tm LocalNow() {
  const std::time_t Now = std::time(nullptr);
  std::tm Local{};
#ifdef _WIN32
  localtime_s(&Local, &Now);
#else
  localtime_r(&Now, &Local);
#endif
  return Local;
}
