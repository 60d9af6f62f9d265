// libFuzzer entry for the preference file handler.
#include "preference_file_case.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  return RunPreferenceFileCase(Data, Size);
}
