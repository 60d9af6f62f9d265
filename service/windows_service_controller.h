// The service controller of Windows: stop and start requests to the local
// service control manager.
#pragma once

#include "service_controller.h"

#include <windows.h>
#include <winsvc.h>

// Owns one service-manager or service handle and closes it on every path.
class TServiceHandle {
public:
  TServiceHandle() noexcept = default;
  explicit TServiceHandle(SC_HANDLE Handle) noexcept : Handle(Handle) {}
  TServiceHandle(TServiceHandle&& Other) noexcept : Handle(Other.Handle) { Other.Handle = nullptr; }
  TServiceHandle& operator=(TServiceHandle&& Other) noexcept;
  TServiceHandle(const TServiceHandle&) = delete;
  TServiceHandle& operator=(const TServiceHandle&) = delete;
  ~TServiceHandle() { Close(); }

  SC_HANDLE Get() const noexcept { return Handle; }
  explicit operator bool() const noexcept { return Handle != nullptr; }
  void Close() noexcept;

private:
  SC_HANDLE Handle = nullptr;
};

// Every failing call raises a std::system_error with the Windows error code, so
// its what() carries the system's own text and the call and service it concerns.
class TWindowsServiceController : public ServiceController {
public:
  void Connect() override;
  void Stop(const std::string& Name) override;
  void Start(const std::string& Name) override;
  TServiceStatus Query(const std::string& Name) override;
  void Disconnect() override;

private:
  TServiceHandle OpenNamedService(const std::string& Name, DWORD Access) const;

  TServiceHandle Manager;
};
