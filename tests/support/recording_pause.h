// A pause for tests: records the milliseconds asked for and returns at once.
#pragma once

#include "pause.h"

#include <string>
#include <vector>

// When Journal is set, each pause is also appended there as "Pause <ms>".
class TRecordingPause : public TPause {
public:
  std::vector<int> Milliseconds;
  std::vector<std::string>* Journal = nullptr;

  void Sleep(int Requested) override {
    Milliseconds.push_back(Requested);
    if (Journal)
      Journal->push_back("Pause " + std::to_string(Requested));
  }
};
