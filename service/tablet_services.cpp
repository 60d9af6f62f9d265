#include "tablet_services.h"

#include <exception>

#ifdef _WIN32
#include "windows_service_controller.h"
#else
#include "null_service_controller.h"
#endif

namespace {

bool IsActive(TServiceState State) {
  return State != TServiceState::NotInstalled && State != TServiceState::Stopped;
}

// The controller lives only for this one call; the unique_ptr releases it also
// when the connection is refused. Disconnect is left out in that case, since no
// connection was opened. Returns the services that were active before their
// request, when AskFirst is set.
std::vector<std::string> SendToEveryTabletService(const TServiceControllerFactory& Factory,
                                                  void (ServiceController::*Request)(const std::string&),
                                                  bool AskFirst) {
  const std::unique_ptr<ServiceController> Controller = Factory();
  Controller->Connect();
  std::vector<std::string> Active;
  for (const char* Name : TabletServiceNames) {
    try {
      if (AskFirst && IsActive(Controller->Query(Name).State))
        Active.push_back(Name);
      (Controller.get()->*Request)(Name);
    } catch (const std::exception&) {
      // Which driver is installed is not known, so a missing, disabled or busy
      // service is expected and says nothing about the others.
    }
  }
  Controller->Disconnect();
  return Active;
}

} // namespace

std::unique_ptr<ServiceController> CreateSystemServiceController() {
#ifdef _WIN32
  return std::make_unique<TWindowsServiceController>();
#else
  return std::make_unique<TNullServiceController>();
#endif
}

std::vector<std::string> StopTabletServices(const TServiceControllerFactory& Factory) {
  return SendToEveryTabletService(Factory, &ServiceController::Stop, true);
}

void StartTabletServices(const TServiceControllerFactory& Factory) {
  SendToEveryTabletService(Factory, &ServiceController::Start, false);
}
