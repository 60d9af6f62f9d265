// The seam to the operating system's service manager, and the two requests
// that stop and start the Wacom tablet services around a write of the driver's file.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

class ServiceController {
public:
  virtual ~ServiceController() = default;
  // Opens the connection to the service manager; throws when refused.
  virtual void Connect() = 0;
  // Asks one service to stop (only when it is not stopped already); throws on any failure.
  virtual void Stop(const std::string& Name) = 0;
  // Asks one service to start; throws on any failure.
  virtual void Start(const std::string& Name) = 0;
  // Closes the connection; never throws.
  virtual void Disconnect() = 0;
};

using TServiceControllerFactory = std::function<std::unique_ptr<ServiceController>()>;

// The Wacom tablet services, in the order they are stopped and started.
inline constexpr std::array<const char*, 3> TabletServiceNames = {
    "WTabletServicePro", "WTabletServiceCon", "WTabletServiceISD"};

// The controller of this platform: the service control manager on Windows; elsewhere
// one whose connection succeeds and to which every service is "not installed".
std::unique_ptr<ServiceController> CreateSystemServiceController();

// Each sends its request to every tablet service in order. A failed connection
// leaves as an error; a failure that concerns one service is absorbed.
void StopTabletServices(const TServiceControllerFactory& Factory = CreateSystemServiceController);
void StartTabletServices(const TServiceControllerFactory& Factory = CreateSystemServiceController);
