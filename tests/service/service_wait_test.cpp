/*
 * Runs the waits for stopped and running services against a recording controller and a recording
 * clock. A test sets the service states, often through a real stop or start request, then calls
 * the wait and checks the names it returns, the calls it made and the time the clock counted.
 */
#include "service_wait.h"

#include "recording_service_controller.h"
#include "recording_wait_clock.h"
#include "tablet_services.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace std::chrono_literals;

namespace {

const std::vector<std::string> All = AllTabletServices();

} // namespace

TEST(ServiceWait, StoppedAndMissingServicesNeedNoWait) {
  TRecordingServices Services;
  Services.States = {{"WTabletServicePro", TServiceState::Stopped}};
  TRecordingWaitClock Clock;

  EXPECT_THAT(WaitUntilStopped(Services.Factory(), All, Clock), IsEmpty());

  // One connection serves the whole round. The two services left out of States count as not
  // installed, so a single query settles each of them.
  EXPECT_THAT(Services.Calls, ElementsAre("Connect", "Query WTabletServicePro", "Query WTabletServiceCon",
                                          "Query WTabletServiceISD", "Disconnect", "Release"));
  EXPECT_EQ(Clock.Slept, 0ms);
}

// A service that takes a while to stop is polled at a tenth of its wait hint,
// and only it is asked again.
TEST(ServiceWait, PollsAPendingServiceUntilItStops) {
  TRecordingServices Services;
  Services.States = {{"WTabletServicePro", TServiceState::Running}};
  // Two queries answer "pending" and the third "stopped", which gives two waits of 3000 / 10 = 300
  // ms.
  Services.PendingQueries = 2;
  Services.WaitHint = 3000ms;
  std::vector<std::string> Journal;
  Services.Journal = &Journal;
  TRecordingWaitClock Clock;
  Clock.Journal = &Journal;
  // The wait itself sends no stop, so this request has to come first to make the service pending.
  // Its own calls are then cleared from the journal.
  StopTabletServices(Services.Factory());
  Journal.clear();

  EXPECT_THAT(WaitUntilStopped(Services.Factory(), All, Clock), IsEmpty());

  EXPECT_THAT(Journal, ElementsAre("Connect", "Query WTabletServicePro", "Query WTabletServiceCon",
                                   "Query WTabletServiceISD", "Wait 300", "Query WTabletServicePro", "Wait 300",
                                   "Query WTabletServicePro", "Disconnect", "Release"));
}

TEST(ServiceWait, AServiceThatNeverStopsIsReportedAtTheDeadline) {
  TRecordingServices Services;
  Services.NeverStop = {"WTabletServiceCon"};
  Services.WaitHint = 60000ms; // asks for more than the bound allows
  TRecordingWaitClock Clock;
  StopTabletServices(Services.Factory());

  EXPECT_THAT(WaitUntilStopped(Services.Factory(), All, Clock), ElementsAre("WTabletServiceCon"));

  // Equality also rules out an overrun: the pauses must add up to the limit exactly.
  EXPECT_EQ(Clock.Slept, ServiceWaitLimit);
  EXPECT_EQ(Services.Calls.back(), "Release");
}

TEST(ServiceWait, RunningWaitsOnlyForTheNamedServicesAndNamesThoseThatDoNotRun) {
  TRecordingServices Services;
  const std::vector<std::string> Active = StopTabletServices(Services.Factory());
  ASSERT_EQ(Active, All);
  // Set only after the stop, so that all three services go down and just the start of this one
  // fails.
  Services.FailingServices = {"WTabletServiceISD"};
  StartTabletServices(Services.Factory());
  TRecordingWaitClock Clock;

  // WTabletServiceCon already runs, so the whole 2000 ms go to WTabletServiceISD, the only name
  // returned.
  EXPECT_THAT(WaitUntilRunning(Services.Factory(), {"WTabletServiceCon", "WTabletServiceISD"}, Clock, 2000ms),
              ElementsAre("WTabletServiceISD"));
  EXPECT_EQ(Clock.Slept, 2000ms);
  EXPECT_THAT(WaitUntilRunning(Services.Factory(), {}, Clock), IsEmpty());
}

TEST(ServiceWait, ARefusedConnectionReachesTheCaller) {
  TRecordingServices Services;
  Services.RefuseConnection = true;
  TRecordingWaitClock Clock;
  EXPECT_THROW(WaitUntilStopped(Services.Factory(), All, Clock), std::system_error);
  // A connection that never opened is not disconnected, but the controller is still released.
  EXPECT_THAT(Services.Calls, ElementsAre("Connect", "Release"));
}

TEST(ServiceWait, PollIntervalIsATenthOfTheHintWithinBounds) {
  // A tenth of 300 is 30, raised to the lower bound of 50; a tenth of 120000 is 12000, cut to the
  // upper bound of 1000. The hint of 10000 lands exactly on that bound.
  const std::pair<std::chrono::milliseconds, std::chrono::milliseconds> Cases[] = {
      {0ms, 50ms}, {300ms, 50ms}, {3000ms, 300ms}, {10000ms, 1000ms}, {120000ms, 1000ms}};
  for (const auto& [Hint, Interval] : Cases)
    EXPECT_EQ(PollInterval(Hint), Interval) << Hint.count();
}
