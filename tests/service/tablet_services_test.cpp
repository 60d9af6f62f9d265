/*
 * Checks the stop and start requests against a recording controller: which calls they make and in
 * what order, what a stop returns, and which errors get through. A failure of a single service is
 * absorbed and the rest are still addressed, while a refused connection is thrown to the caller.
 * Each request creates its own controller through the factory and releases it at the end.
 */
#include "tablet_services.h"

#include "recording_service_controller.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <system_error>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

enum class TRequest { Stop, Start };

// Drops the list a stop returns, so one table of cases can drive both requests.
void SendRequest(TRequest Request, const TServiceControllerFactory& Factory) {
  if (Request == TRequest::Stop)
    StopTabletServices(Factory);
  else
    StartTabletServices(Factory);
}

// Builds the expected calls for a request. Kind must be exactly "Stop" or "Start", since it is
// also the prefix of the recorded call. With three services a stop gives 1 + 3 * 2 + 2 = 9 calls
// and a start 1 + 3 + 2 = 6.
std::vector<std::string> EveryServiceAddressed(const std::string& Kind) {
  std::vector<std::string> Calls = {"Connect"};
  for (const char* Name : TabletServiceNames) {
    // A stop asks for the state first, to know which services to bring back.
    if (Kind == "Stop")
      Calls.push_back(std::string("Query ") + Name);
    Calls.push_back(Kind + " " + Name);
  }
  Calls.push_back("Disconnect");
  Calls.push_back("Release");
  return Calls;
}

} // namespace

TEST(TabletServices, AddressEveryServiceInListOrderAndAbsorbTheirFailures) {
  struct TCase {
    const char* Name;
    TRequest Request;
    std::set<std::string> Failing;
  };
  const TCase Cases[] = {
      {"stop, all present", TRequest::Stop, {}},
      {"start, all present", TRequest::Start, {}},
      {"stop, first missing", TRequest::Stop, {"WTabletServicePro"}},
      {"stop, only the middle one present", TRequest::Stop, {"WTabletServicePro", "WTabletServiceISD"}},
      {"start, last refuses", TRequest::Start, {"WTabletServiceISD"}},
      {"stop, none installed", TRequest::Stop, {"WTabletServicePro", "WTabletServiceCon", "WTabletServiceISD"}},
      {"start, none installed", TRequest::Start, {"WTabletServicePro", "WTabletServiceCon", "WTabletServiceISD"}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TRecordingServices Services;
    Services.FailingServices = Case.Failing;
    EXPECT_NO_THROW(SendRequest(Case.Request, Services.Factory()));
    // The expected list does not depend on Case.Failing: a service that fails is still sent its
    // request, and those after it are not skipped.
    EXPECT_THAT(Services.Calls,
                ElementsAreArray(EveryServiceAddressed(Case.Request == TRequest::Stop ? "Stop" : "Start")));
  }
}

TEST(TabletServices, StopReturnsTheServicesThatWereActiveBeforeIt) {
  struct TCase {
    const char* Name;
    std::map<std::string, TServiceState> States;
    std::vector<std::string> Active;
  };
  // A service that is still starting counts as active, a stopped or missing one does not. The
  // second case therefore returns WTabletServiceISD alone.
  const TCase Cases[] = {
      {"all running",
       {{"WTabletServicePro", TServiceState::Running},
        {"WTabletServiceCon", TServiceState::Running},
        {"WTabletServiceISD", TServiceState::Running}},
       {"WTabletServicePro", "WTabletServiceCon", "WTabletServiceISD"}},
      {"one installed, one stopped, one starting",
       {{"WTabletServicePro", TServiceState::Stopped}, {"WTabletServiceISD", TServiceState::StartPending}},
       {"WTabletServiceISD"}},
      {"none installed", {}, {}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TRecordingServices Services;
    // Replaces the double's whole default map, so a name left out is not installed.
    Services.States = Case.States;
    EXPECT_EQ(StopTabletServices(Services.Factory()), Case.Active);
  }
}

TEST(TabletServices, RefusedConnectionLeavesBeforeAnyServiceAndReleasesTheController) {
  for (const TRequest Request : {TRequest::Stop, TRequest::Start}) {
    SCOPED_TRACE(Request == TRequest::Stop ? "stop" : "start");
    TRecordingServices Services;
    Services.RefuseConnection = true;
    try {
      SendRequest(Request, Services.Factory());
      ADD_FAILURE() << "the refused connection did not reach the caller";
    } catch (const std::system_error& Error) {
      // Comparing with std::errc goes through the error category, so an equivalent code from the
      // system's category would match too.
      EXPECT_EQ(Error.code(), std::errc::permission_denied);
    }
    // No service addressed; nothing to disconnect, since no connection was opened.
    EXPECT_THAT(Services.Calls, ElementsAre("Connect", "Release"));
  }
}

TEST(TabletServices, EachCallUsesAFreshController) {
  TRecordingServices Services;
  int Created = 0;
  // Builds a factory and calls it at once, so Created counts controllers, not factories.
  const TServiceControllerFactory Counting = [&] {
    ++Created;
    return Services.Factory()();
  };
  StopTabletServices(Counting);
  StartTabletServices(Counting);
  EXPECT_EQ(Created, 2);
  // Two releases for two controllers show that neither is kept after its request.
  EXPECT_EQ(std::count(Services.Calls.begin(), Services.Calls.end(), "Release"), 2);
}
