// A small real Windows service for the service controller's tests. It runs until it is
// told to stop and appends every control it receives to the log file named on its
// command line, so a test can see which requests reached it.
//
// Options after the log file make it behave like the tablet driver or worse:
//   --name NAME          the name it is registered under (WTabletServicePro by default)
//   --settings FILE      reads FILE when it starts and, as it stops, writes what it read
//                        back with its own change ("setting=driver", "app=added"), as the
//                        driver writes its settings when it stops
//   --stop-after MS      stays in the stop-pending state for MS milliseconds first
//   --never-stop         stays stop-pending until the file FILE.release exists
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

wchar_t ServiceName[256] = L"WTabletServicePro";
std::wstring LogPath;
std::wstring SettingsPath;
std::string SettingsAtStart;
DWORD StopAfter = 0;
bool NeverStop = false;
SERVICE_STATUS_HANDLE StatusHandle = nullptr;
HANDLE StopEvent = nullptr;
DWORD CheckPoint = 0;

void Log(const char* Line) {
  if (LogPath.empty())
    return;
  if (std::FILE* File = _wfopen(LogPath.c_str(), L"ab")) {
    std::fputs(Line, File);
    std::fputc('\n', File);
    std::fclose(File);
  }
}

void ReportState(DWORD State, DWORD WaitHint = 0) {
  SERVICE_STATUS Status{};
  Status.dwServiceType = SERVICE_WIN32_OWN_PROCESS;
  Status.dwCurrentState = State;
  Status.dwControlsAccepted = State == SERVICE_RUNNING ? SERVICE_ACCEPT_STOP : 0;
  Status.dwWaitHint = WaitHint;
  Status.dwCheckPoint = State == SERVICE_STOP_PENDING ? ++CheckPoint : 0;
  SetServiceStatus(StatusHandle, &Status);
}

std::string ReadAll(const std::wstring& Path) {
  std::ifstream In(Path.c_str(), std::ios::binary);
  std::ostringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

bool Exists(const std::wstring& Path) {
  return GetFileAttributesW(Path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The settings as read at start, with the service's own change; whatever was
// written into the file meanwhile is lost, as it is with the driver.
void WriteSettingsBack() {
  if (SettingsPath.empty())
    return;
  std::string Text = SettingsAtStart;
  const std::size_t Setting = Text.find("setting=");
  if (Setting != std::string::npos)
    Text.replace(Setting, Text.find('\n', Setting) - Setting, "setting=driver");
  Text += "app=added\n";
  std::ofstream(SettingsPath.c_str(), std::ios::binary | std::ios::trunc) << Text;
  Log("settings written");
}

DWORD WINAPI Handler(DWORD Control, DWORD, void*, void*) {
  if (Control == SERVICE_CONTROL_STOP) {
    Log("stop");
    ReportState(SERVICE_STOP_PENDING, StopAfter + 2000);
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
  if (!SettingsPath.empty())
    SettingsAtStart = ReadAll(SettingsPath);
  Log("start");
  ReportState(SERVICE_RUNNING);
  WaitForSingleObject(StopEvent, INFINITE);
  for (DWORD Waited = 0; Waited < StopAfter; Waited += 250) {
    Sleep(250);
    ReportState(SERVICE_STOP_PENDING, StopAfter - Waited + 2000);
  }
  while (NeverStop && !Exists(SettingsPath + L".release")) {
    Sleep(100);
    ReportState(SERVICE_STOP_PENDING, 5000);
  }
  WriteSettingsBack();
  ReportState(SERVICE_STOPPED);
}

} // namespace

int wmain(int ArgumentCount, wchar_t** Arguments) {
  if (ArgumentCount > 1)
    LogPath = Arguments[1];
  for (int Index = 2; Index < ArgumentCount; ++Index) {
    const std::wstring Option = Arguments[Index];
    const bool HasValue = Index + 1 < ArgumentCount;
    if (Option == L"--name" && HasValue)
      wcsncpy(ServiceName, Arguments[++Index], 255);
    else if (Option == L"--settings" && HasValue)
      SettingsPath = Arguments[++Index];
    else if (Option == L"--stop-after" && HasValue)
      StopAfter = static_cast<DWORD>(_wtoi(Arguments[++Index]));
    else if (Option == L"--never-stop")
      NeverStop = true;
  }
  const SERVICE_TABLE_ENTRYW Table[] = {{ServiceName, ServiceMain}, {nullptr, nullptr}};
  return StartServiceCtrlDispatcherW(Table) ? 0 : static_cast<int>(GetLastError());
}
