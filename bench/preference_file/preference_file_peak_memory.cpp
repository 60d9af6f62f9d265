// Peak memory of one operation on a preference file, in a process of its own:
// "parse" (bare pugixml), "read" (the handler) or "write" (the handler's
// WriteCurves and SaveToFile after its read).
#include "data_class_xml.h"

#include <pugixml.hpp>

#include <cstdio>
#include <filesystem>
#include <string>

#ifdef _WIN32
#include <windows.h>
#include <psapi.h>
#else
#include <sys/resource.h>
#endif

namespace {

double PeakMegabytes() {
#ifdef _WIN32
  PROCESS_MEMORY_COUNTERS Counters{};
  GetProcessMemoryInfo(GetCurrentProcess(), &Counters, sizeof Counters);
  return static_cast<double>(Counters.PeakWorkingSetSize) / (1 << 20);
#else
  rusage Usage{};
  getrusage(RUSAGE_SELF, &Usage);
  return static_cast<double>(Usage.ru_maxrss) / 1024; // kilobytes on Linux
#endif
}

} // namespace

int main(int ArgumentCount, char** Arguments) {
  if (ArgumentCount != 3) {
    std::fprintf(stderr, "usage: %s <preference file> parse|read|write\n", Arguments[0]);
    return 2;
  }
  const std::string Path = Arguments[1];
  const std::string Mode = Arguments[2];
  const double FileMegabytes = static_cast<double>(std::filesystem::file_size(Path)) / (1 << 20);
  const double Before = PeakMegabytes();

  if (Mode == "parse") {
    pugi::xml_document Document;
    if (!Document.load_file(Path.c_str(), pugi::parse_full & ~pugi::parse_eol))
      return 1;
  } else if (Mode == "read" || Mode == "write") {
    TXMLHandler Handler(Path);
    if (!Handler.IsLoaded())
      return 1;
    if (Mode == "write") {
      APen Pens = Handler.GetPens();
      for (Pen& Record : Pens)
        --Record.UpperThreshold; // changed, so that every curve is written
      Handler.WriteCurves(Pens);
      Handler.SaveToFile(Path + ".written");
      std::filesystem::remove(Path + ".written");
    }
  } else {
    return 2;
  }

  const double Peak = PeakMegabytes();
  std::printf("%-6s %8.1f MB file  peak %8.1f MB  (+%8.1f MB over start)  %.2fx the file\n", Mode.c_str(),
              FileMegabytes, Peak, Peak - Before, (Peak - Before) / FileMegabytes);
  return 0;
}
