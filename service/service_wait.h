// Waiting for the tablet services to reach a state: the driver writes its own
// settings into the preference file as it stops, so nothing may touch the file
// before every service has really stopped.
#pragma once

#include "service_controller.h"

#include <chrono>
#include <string>
#include <vector>

// Time as the wait sees it, a seam so tests neither wait nor depend on the machine's speed.
class TWaitClock {
public:
  virtual ~TWaitClock() = default;
  virtual std::chrono::steady_clock::time_point Now() = 0;
  virtual void Sleep(std::chrono::milliseconds Duration) = 0;
};

// The machine's steady clock; Sleep blocks the calling thread.
class TSteadyWaitClock : public TWaitClock {
public:
  std::chrono::steady_clock::time_point Now() override;
  void Sleep(std::chrono::milliseconds Duration) override;
};

inline constexpr std::chrono::milliseconds ServiceWaitLimit{30000};

// Polls the named services until each is stopped (or not installed), honouring
// the wait hints they report, for at most Limit in all. Returns the services
// still not stopped at the deadline; a refused connection leaves as an error.
std::vector<std::string> WaitUntilStopped(const TServiceControllerFactory& Factory,
                                          const std::vector<std::string>& Names, TWaitClock& Clock,
                                          std::chrono::milliseconds Limit = ServiceWaitLimit);

// The same, until each named service runs; returns the ones that do not.
std::vector<std::string> WaitUntilRunning(const TServiceControllerFactory& Factory,
                                          const std::vector<std::string>& Names, TWaitClock& Clock,
                                          std::chrono::milliseconds Limit = ServiceWaitLimit);

// Every tablet service name, in list order.
std::vector<std::string> AllTabletServices();

// The interval between two polls of a service in a pending state: a tenth of
// its wait hint, kept between 50 ms and one second.
std::chrono::milliseconds PollInterval(std::chrono::milliseconds WaitHint);
