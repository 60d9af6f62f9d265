// Replays every file of the fuzz corpus through the same case as the fuzzer,
// without libFuzzer, so the regular test run guards what fuzzing found.
#include "preference_file_case.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int ArgumentCount, char** Arguments) {
  if (ArgumentCount != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", Arguments[0]);
    return 2;
  }
  std::vector<std::filesystem::path> Files;
  for (const auto& Entry : std::filesystem::directory_iterator(Arguments[1]))
    if (Entry.is_regular_file() && Entry.path().filename().string().front() != '.')
      Files.push_back(Entry.path());
  if (Files.empty()) {
    std::fprintf(stderr, "no corpus files in %s\n", Arguments[1]);
    return 1;
  }
  for (const auto& File : Files) {
    std::ifstream In(File, std::ios::binary);
    const std::vector<char> Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    RunPreferenceFileCase(reinterpret_cast<const std::uint8_t*>(Bytes.data()), Bytes.size());
  }
  std::printf("replayed %zu corpus files\n", Files.size());
  return 0;
}
