/*
 * Polls a set of services until each has reached the wanted state or the time limit passes, and
 * returns the names still outstanding. Both public waits run the same loop and differ only in the
 * state they ask for. The loop takes its time and its sleeps from the clock passed in, and keeps
 * one controller connection for the whole wait.
 */
#include "service_wait.h"
#include "tablet_services.h"

#include <algorithm>
#include <exception>
#include <thread>

namespace {

using namespace std::chrono_literals;

// For a stop, a service that is not installed counts as arrived; for a start it does not, so its
// name stays in the result once the limit has passed.
bool Reached(TServiceState State, TServiceState Wanted) {
  if (Wanted == TServiceState::Stopped)
    return State == TServiceState::Stopped || State == TServiceState::NotInstalled;
  return State == Wanted;
}

std::vector<std::string> WaitFor(const TServiceControllerFactory& Factory, const std::vector<std::string>& Names,
                                 TServiceState Wanted, TWaitClock& Clock, std::chrono::milliseconds Limit) {
  std::vector<std::string> Waiting = Names;
  if (Waiting.empty())
    return Waiting;
  const std::unique_ptr<ServiceController> Controller = Factory();
  Controller->Connect();
  const auto Deadline = Clock.Now() + Limit;
  while (true) {
    // Each round starts from one second and takes the shortest interval among the services still
    // waiting: hints of 3000 ms and 20000 ms give 300 ms and 1000 ms, so the next poll comes after
    // 300 ms.
    std::chrono::milliseconds Interval = 1000ms;
    std::vector<std::string> Still;
    for (const std::string& Name : Waiting) {
      try {
        const TServiceStatus Status = Controller->Query(Name);
        if (Reached(Status.State, Wanted))
          continue;
        Interval = std::min(Interval, PollInterval(Status.WaitHint));
      } catch (const std::exception&) {
        // A service whose state cannot be read has not been seen to arrive.
      }
      // Reached by a service in another state and by one whose query threw, so a failed read is
      // tried again next round.
      Still.push_back(Name);
    }
    Waiting = std::move(Still);
    // The time is checked after the poll, so even a limit of zero asks each service once.
    const auto Now = Clock.Now();
    if (Waiting.empty() || Now >= Deadline)
      break;
    // The sleep is cut to the time left: with 120 ms to go and an interval of 300 ms it lasts 120
    // ms, and another poll follows.
    Clock.Sleep(std::min(Interval, std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - Now)));
  }
  Controller->Disconnect();
  return Waiting;
}

} // namespace

std::chrono::steady_clock::time_point TSteadyWaitClock::Now() {
  return std::chrono::steady_clock::now();
}

void TSteadyWaitClock::Sleep(std::chrono::milliseconds Duration) {
  std::this_thread::sleep_for(Duration);
}

std::chrono::milliseconds PollInterval(std::chrono::milliseconds WaitHint) {
  // A missing hint (zero) gives 50 ms, which keeps the loop from spinning; 20000 ms would give
  // 2000 ms and is held at 1000 ms.
  return std::clamp(WaitHint / 10, std::chrono::milliseconds(50ms), std::chrono::milliseconds(1000ms));
}

std::vector<std::string> AllTabletServices() {
  return {TabletServiceNames.begin(), TabletServiceNames.end()};
}

std::vector<std::string> WaitUntilStopped(const TServiceControllerFactory& Factory,
                                          const std::vector<std::string>& Names, TWaitClock& Clock,
                                          std::chrono::milliseconds Limit) {
  return WaitFor(Factory, Names, TServiceState::Stopped, Clock, Limit);
}

std::vector<std::string> WaitUntilRunning(const TServiceControllerFactory& Factory,
                                          const std::vector<std::string>& Names, TWaitClock& Clock,
                                          std::chrono::milliseconds Limit) {
  return WaitFor(Factory, Names, TServiceState::Running, Clock, Limit);
}
