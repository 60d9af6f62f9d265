// Measures, against the real test service, what Apply spends on the services:
// the stop requests, the wait until stopped, the start requests and the wait
// until running again. Not a test; bench/README.md records what it printed.
// Usage: quillmere_service_cycle_timing [stop time of the service in ms] [cycles]
#include "file_system.h"
#include "program_folder.h"
#include "service_wait.h"
#include "tablet_services.h"
#include "windows_service_controller.h"

#include <chrono>
#include <cstdio>
#include <string>

int wmain(int ArgumentCount, wchar_t** Arguments) {
  const std::wstring StopAfter = ArgumentCount > 1 ? Arguments[1] : L"0";
  const int Cycles = ArgumentCount > 2 ? _wtoi(Arguments[2]) : 5;
  const std::wstring Command =
      L"\"" + Utf8ToWide(ProgramFolder()) + L"quillmere_test_service.exe\" \"\" --stop-after " + StopAfter;
  const TServiceHandle Manager(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
  const TServiceHandle Service(CreateServiceW(
      Manager.Get(), L"WTabletServicePro", L"WTabletServicePro", SERVICE_ALL_ACCESS, SERVICE_WIN32_OWN_PROCESS,
      SERVICE_DEMAND_START, SERVICE_ERROR_IGNORE, Command.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr));
  if (!Service || !StartServiceW(Service.Get(), 0, nullptr)) {
    std::fprintf(stderr, "cannot register or start the test service, error %lu\n", GetLastError());
    return 1;
  }
  TSteadyWaitClock Clock;
  WaitUntilRunning(CreateSystemServiceController, {"WTabletServicePro"}, Clock);
  for (int Cycle = 0; Cycle < Cycles; ++Cycle) {
    const auto Start = std::chrono::steady_clock::now();
    const std::vector<std::string> Running = StopTabletServices();
    const bool Stopped = WaitUntilStopped(CreateSystemServiceController, AllTabletServices(), Clock).empty();
    const auto StoppedAt = std::chrono::steady_clock::now();
    StartTabletServices();
    const bool Back = WaitUntilRunning(CreateSystemServiceController, Running, Clock).empty();
    const auto End = std::chrono::steady_clock::now();
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;
    std::printf(
        "cycle %d: stop and wait %lld ms%s, start and wait %lld ms%s\n", Cycle + 1,
        static_cast<long long>(duration_cast<milliseconds>(StoppedAt - Start).count()), Stopped ? "" : " (not stopped)",
        static_cast<long long>(duration_cast<milliseconds>(End - StoppedAt).count()), Back ? "" : " (not running)");
  }
  StopTabletServices();
  WaitUntilStopped(CreateSystemServiceController, AllTabletServices(), Clock);
  DeleteService(Service.Get());
  return 0;
}
