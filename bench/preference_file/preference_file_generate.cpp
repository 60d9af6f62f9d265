// Writes a synthetic preference file of about the given size, for the peak
// memory measurement and for trying the program on a large file.
#include "synthetic_preferences.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

int main(int ArgumentCount, char** Arguments) {
  if (ArgumentCount != 3) {
    std::fprintf(stderr, "usage: %s <megabytes> <output file>\n", Arguments[0]);
    return 2;
  }
  const std::size_t Bytes = std::strtoull(Arguments[1], nullptr, 10) << 20;
  std::ofstream Out(Arguments[2], std::ios::binary);
  Out << GenerateSyntheticPreferences(Bytes);
  return Out ? 0 : 1;
}
