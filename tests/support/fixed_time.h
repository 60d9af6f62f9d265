// The moment every test clock stands at: 5 January 2017, 09:03:07, so backup
// names are known in advance (Tablet_01-05-2017_09-03-07.bak).
#pragma once

#include <ctime>

inline std::tm FixedTime() {
  std::tm Time{};
  Time.tm_year = 2017 - 1900;
  Time.tm_mon = 0;
  Time.tm_mday = 5;
  Time.tm_hour = 9;
  Time.tm_min = 3;
  Time.tm_sec = 7;
  return Time;
}
