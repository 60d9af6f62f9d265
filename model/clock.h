// The local date and time, as a replaceable function so tests can fix the clock.
#pragma once

#include <ctime>
#include <functional>

using TClock = std::function<std::tm()>;

// The machine's local time, now.
std::tm LocalNow();
