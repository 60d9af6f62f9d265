// The service controller of systems without Windows services: the connection
// succeeds and no service is installed, as on a Windows machine without the Wacom driver.
#pragma once

#include "service_controller.h"

#include <system_error>

// Windows' ERROR_SERVICE_DOES_NOT_EXIST.
inline constexpr int ErrorServiceDoesNotExist = 1060;

// The few Windows system error codes this controller reports, with Windows' own texts,
// so that they read the same here as on Windows.
const std::error_category& WindowsErrorCategory();

class TNullServiceController : public ServiceController {
public:
  void Connect() override;
  void Stop(const std::string& Name) override;
  void Start(const std::string& Name) override;
  TServiceStatus Query(const std::string& Name) override;
  void Disconnect() override;
};
