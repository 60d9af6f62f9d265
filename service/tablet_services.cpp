#include "service_controller.h"

#include <exception>

#ifdef _WIN32
#include "windows_service_controller.h"
#else
#include "null_service_controller.h"
#endif

namespace {

using TServiceRequest = void (ServiceController::*)(const std::string&);

// The controller lives only for this one call; the unique_ptr releases it also
// when the connection is refused. Disconnect is left out in that case, since no
// connection was opened.
void SendToEveryTabletService(const TServiceControllerFactory& Factory, TServiceRequest Request) {
  const std::unique_ptr<ServiceController> Controller = Factory();
  Controller->Connect();
  for (const char* Name : TabletServiceNames) {
    try {
      (Controller.get()->*Request)(Name);
    } catch (const std::exception&) {
      // Which driver is installed is not known, so a missing, disabled or busy
      // service is expected and says nothing about the others.
    }
  }
  Controller->Disconnect();
}

} // namespace

std::unique_ptr<ServiceController> CreateSystemServiceController() {
#ifdef _WIN32
  return std::make_unique<TWindowsServiceController>();
#else
  return std::make_unique<TNullServiceController>();
#endif
}

void StopTabletServices(const TServiceControllerFactory& Factory) {
  SendToEveryTabletService(Factory, &ServiceController::Stop);
}

void StartTabletServices(const TServiceControllerFactory& Factory) {
  SendToEveryTabletService(Factory, &ServiceController::Start);
}
