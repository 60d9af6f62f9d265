// The seam to the operating system's service manager.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

enum class TServiceState { NotInstalled, Stopped, StartPending, StopPending, Running, Other };

struct TServiceStatus {
  TServiceState State = TServiceState::NotInstalled;
  // How long the service expects its pending change to take; zero when it gave no hint.
  std::chrono::milliseconds WaitHint{0};
};

class ServiceController {
public:
  virtual ~ServiceController() = default;
  // Opens the connection to the service manager; throws when refused.
  virtual void Connect() = 0;
  // Asks one service to stop (only when it is not stopped already); throws on any failure.
  virtual void Stop(const std::string& Name) = 0;
  // Asks one service to start; throws on any failure.
  virtual void Start(const std::string& Name) = 0;
  // The service's current state; a service that is not installed says so rather than throwing.
  virtual TServiceStatus Query(const std::string& Name) = 0;
  // Closes the connection; never throws.
  virtual void Disconnect() = 0;
};

using TServiceControllerFactory = std::function<std::unique_ptr<ServiceController>()>;

// The controller of this platform: the service control manager on Windows; elsewhere
// one whose connection succeeds and to which every service is "not installed".
std::unique_ptr<ServiceController> CreateSystemServiceController();
