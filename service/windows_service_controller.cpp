/*
 * Sends stop, start and status requests to the local service manager and turns a refused request
 * into a std::system_error naming the call and the service. Connect has to come first, since the
 * requests open their service through the manager handle it stores. A service handle lives for one
 * request and is closed when its owner goes out of scope, also when an error is thrown. Stop and
 * Start do not wait for the service to change state; Query tells how far it has come.
 */
#include "windows_service_controller.h"

#include <system_error>

namespace {

// Reads the thread's last error before anything else can overwrite it.
[[noreturn]] void ThrowLastError(const char* Call, const std::string& Name = {}) {
  const DWORD Error = GetLastError();
  std::string What = Call;
  if (!Name.empty())
    What += " " + Name;
  throw std::system_error(static_cast<int>(Error), std::system_category(), What);
}

std::wstring ToWide(const std::string& Utf8) {
  if (Utf8.empty())
    return {};
  // This first call only measures. Because the size is passed explicitly, the count includes no
  // terminating null, and the string below gets exactly that length. MB_ERR_INVALID_CHARS makes
  // malformed UTF-8 fail here instead of being replaced silently.
  const int Length =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, Utf8.data(), static_cast<int>(Utf8.size()), nullptr, 0);
  if (Length <= 0)
    ThrowLastError("MultiByteToWideChar", Utf8);
  std::wstring Wide(static_cast<std::size_t>(Length), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, Utf8.data(), static_cast<int>(Utf8.size()), Wide.data(), Length);
  return Wide;
}

} // namespace

TServiceHandle& TServiceHandle::operator=(TServiceHandle&& Other) noexcept {
  // Without this check a self-assignment would close the handle it is meant to keep.
  if (this != &Other) {
    Close();
    Handle = Other.Handle;
    // The source gives up the handle, so that only one owner closes it.
    Other.Handle = nullptr;
  }
  return *this;
}

void TServiceHandle::Close() noexcept {
  if (Handle) {
    CloseServiceHandle(Handle);
    // Cleared so that a second Close, such as the destructor's after Disconnect, does nothing.
    Handle = nullptr;
  }
}

void TWindowsServiceController::Connect() {
  Manager.Close();
  const SC_HANDLE Handle = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
  if (!Handle)
    ThrowLastError("OpenSCManager");
  Manager = TServiceHandle(Handle);
}

TServiceHandle TWindowsServiceController::OpenNamedService(const std::string& Name, DWORD Access) const {
  const std::wstring WideName = ToWide(Name);
  const SC_HANDLE Handle = OpenServiceW(Manager.Get(), WideName.c_str(), Access);
  if (!Handle)
    ThrowLastError("OpenService", Name);
  return TServiceHandle(Handle);
}

void TWindowsServiceController::Stop(const std::string& Name) {
  // The query right is needed besides the stop right, because the state is read before the control
  // is sent.
  const TServiceHandle Service = OpenNamedService(Name, SERVICE_STOP | SERVICE_QUERY_STATUS);
  SERVICE_STATUS Status{};
  if (!QueryServiceStatus(Service.Get(), &Status))
    ThrowLastError("QueryServiceStatus", Name);
  // A stopped service would refuse the control; asking first keeps that from being a failure.
  if (Status.dwCurrentState != SERVICE_STOPPED && !ControlService(Service.Get(), SERVICE_CONTROL_STOP, &Status))
    ThrowLastError("ControlService", Name);
}

void TWindowsServiceController::Start(const std::string& Name) {
  const TServiceHandle Service = OpenNamedService(Name, SERVICE_START);
  if (!StartServiceW(Service.Get(), 0, nullptr))
    ThrowLastError("StartService", Name);
}

TServiceStatus TWindowsServiceController::Query(const std::string& Name) {
  const SC_HANDLE Handle = OpenServiceW(Manager.Get(), ToWide(Name).c_str(), SERVICE_QUERY_STATUS);
  if (!Handle) {
    // A service that is not installed is an answer here, not an error, which is why Query opens
    // the service itself instead of going through OpenNamedService, which throws for it.
    if (GetLastError() == ERROR_SERVICE_DOES_NOT_EXIST)
      return {TServiceState::NotInstalled, std::chrono::milliseconds(0)};
    ThrowLastError("OpenService", Name);
  }
  const TServiceHandle Service(Handle);
  SERVICE_STATUS Status{};
  if (!QueryServiceStatus(Service.Get(), &Status))
    ThrowLastError("QueryServiceStatus", Name);
  // Paused services and those pausing or continuing match no case below and stay Other.
  TServiceState State = TServiceState::Other;
  switch (Status.dwCurrentState) {
  case SERVICE_STOPPED:
    State = TServiceState::Stopped;
    break;
  case SERVICE_START_PENDING:
    State = TServiceState::StartPending;
    break;
  case SERVICE_STOP_PENDING:
    State = TServiceState::StopPending;
    break;
  case SERVICE_RUNNING:
    State = TServiceState::Running;
    break;
  default:
    break;
  }
  // Windows gives the hint in milliseconds; PollInterval derives the pace of the wait loop from
  // it.
  return {State, std::chrono::milliseconds(Status.dwWaitHint)};
}

void TWindowsServiceController::Disconnect() {
  Manager.Close();
}
