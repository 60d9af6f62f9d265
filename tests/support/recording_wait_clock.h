// A wait clock for tests: time moves only when the code under test sleeps, and
// every sleep is recorded.
#pragma once

#include "service_wait.h"

#include <string>
#include <vector>

// When Journal is set, each sleep is also appended there as "Wait <ms>".
class TRecordingWaitClock : public TWaitClock {
public:
  std::vector<std::string>* Journal = nullptr;
  std::chrono::milliseconds Slept{0};

  std::chrono::steady_clock::time_point Now() override { return std::chrono::steady_clock::time_point() + Slept; }
  void Sleep(std::chrono::milliseconds Duration) override {
    Slept += Duration;
    if (Journal)
      Journal->push_back("Wait " + std::to_string(Duration.count()));
  }
};
