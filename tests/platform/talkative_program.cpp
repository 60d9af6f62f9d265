// The Windows stand-in for the process runner tests' shell script: waits a moment,
// reads its input, talks a lot on both outputs, then leaves "done" in a file named
// "marker" beside itself, followed by its argument count when it was given any.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include <windows.h>

int main(int argc, char**) {
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  std::string Line;
  std::getline(std::cin, Line);
  for (int I = 0; I < 3000; ++I) {
    std::cout << "output line " << I << " of a talkative program\n";
    std::cerr << "error line " << I << "\n";
  }
  wchar_t Own[MAX_PATH * 4];
  const DWORD Length = GetModuleFileNameW(nullptr, Own, MAX_PATH * 4);
  std::ofstream Marker(std::filesystem::path(std::wstring(Own, Length)).parent_path() / "marker", std::ios::binary);
  Marker << "done";
  if (argc > 1)
    Marker << ' ' << argc - 1;
  return 0;
}
