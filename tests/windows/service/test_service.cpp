// A small real Windows service for the service controller's tests. It runs until it is
// told to stop and appends every control it receives to the log file named on its
// command line, so a test can see which requests reached it.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

wchar_t ServiceName[] = L"WTabletServicePro";
std::wstring LogPath;
SERVICE_STATUS_HANDLE StatusHandle = nullptr;
HANDLE StopEvent = nullptr;

void Log(const char* Line) {
  if (LogPath.empty())
    return;
  if (std::FILE* File = _wfopen(LogPath.c_str(), L"ab")) {
    std::fputs(Line, File);
    std::fputc('\n', File);
    std::fclose(File);
  }
}

void ReportState(DWORD State) {
  SERVICE_STATUS Status{};
  Status.dwServiceType = SERVICE_WIN32_OWN_PROCESS;
  Status.dwCurrentState = State;
  Status.dwControlsAccepted = State == SERVICE_RUNNING ? SERVICE_ACCEPT_STOP : 0;
  SetServiceStatus(StatusHandle, &Status);
}

DWORD WINAPI Handler(DWORD Control, DWORD, void*, void*) {
  if (Control == SERVICE_CONTROL_STOP) {
    Log("stop");
    ReportState(SERVICE_STOP_PENDING);
    SetEvent(StopEvent);
    return NO_ERROR;
  }
  if (Control == SERVICE_CONTROL_INTERROGATE)
    return NO_ERROR;
  Log(("control " + std::to_string(Control)).c_str());
  return ERROR_CALL_NOT_IMPLEMENTED;
}

void WINAPI ServiceMain(DWORD, wchar_t**) {
  StatusHandle = RegisterServiceCtrlHandlerExW(ServiceName, Handler, nullptr);
  if (!StatusHandle)
    return;
  StopEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  Log("start");
  ReportState(SERVICE_RUNNING);
  WaitForSingleObject(StopEvent, INFINITE);
  ReportState(SERVICE_STOPPED);
}

} // namespace

int wmain(int ArgumentCount, wchar_t** Arguments) {
  if (ArgumentCount > 1)
    LogPath = Arguments[1];
  const SERVICE_TABLE_ENTRYW Table[] = {{ServiceName, ServiceMain}, {nullptr, nullptr}};
  return StartServiceCtrlDispatcherW(Table) ? 0 : static_cast<int>(GetLastError());
}
