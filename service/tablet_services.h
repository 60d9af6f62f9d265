// The requests that stop and start the Wacom tablet services around a write
// of the driver's file.
#pragma once

#include "service_controller.h"

#include <array>
#include <string>
#include <vector>

// The Wacom tablet services, in the order they are stopped and started.
inline constexpr std::array<const char*, 3> TabletServiceNames = {"WTabletServicePro", "WTabletServiceCon",
                                                                  "WTabletServiceISD"};

// Each sends its request to every tablet service in order. A failed connection
// leaves as an error; a failure that concerns one service is absorbed. Stopping
// returns the services that were active when asked, the ones to bring back.
std::vector<std::string> StopTabletServices(const TServiceControllerFactory& Factory = CreateSystemServiceController);
void StartTabletServices(const TServiceControllerFactory& Factory = CreateSystemServiceController);
