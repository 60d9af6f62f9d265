// The fastest of a benchmark's repetitions: on a busy machine it says most about
// the code itself. Run with --benchmark_repetitions to get it as "_min".
#pragma once

#include <algorithm>
#include <vector>

inline double Fastest(const std::vector<double>& Times) {
  return *std::min_element(Times.begin(), Times.end());
}
