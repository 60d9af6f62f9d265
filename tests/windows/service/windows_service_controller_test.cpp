/*
 * Runs StopTabletServices, StartTabletServices and TWindowsServiceController against a real
 * service registered with the Windows service manager. The suite registers it once, and SetUp
 * brings it back to running with an empty log before each test. Evidence comes from three sides:
 * the state the service manager reports, the lines the service appends to its own log, and the
 * outcomes TObservedController notes as it passes requests on. Two further service names are
 * expected to be missing, so the machine must not have them installed.
 */
#include "windows_service_controller.h"

#include "file_system.h"
#include "program_folder.h"
#include "service_controller.h"
#include "tablet_services.h"
#include "temp_folder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

constexpr wchar_t TestServiceName[] = L"WTabletServicePro";

// Windows' error codes the tablet requests meet and absorb.
constexpr int ErrorServiceAlreadyRunning = 1056;
constexpr int ErrorServiceDoesNotExist = 1060;

// The system's own text for Code, without the line break and full stop Windows ends it with.
std::string SystemText(int Code) {
  char Buffer[512] = {};
  // No insert arguments are passed, so placeholders such as %1 must be left as they are. A failed
  // lookup returns length 0 and so gives an empty text, which the caller asserts against.
  const DWORD Length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                      static_cast<DWORD>(Code), 0, Buffer, sizeof Buffer, nullptr);
  std::string Text(Buffer, Length);
  while (!Text.empty() && (Text.back() == '\r' || Text.back() == '\n' || Text.back() == '.' || Text.back() == ' '))
    Text.pop_back();
  return Text;
}

// Passes every call on to the Windows controller and notes how each request ended:
// "Stop WTabletServicePro" when it succeeded, "Stop WTabletServiceCon: 1060" when it raised.
class TObservedController : public ServiceController {
public:
  explicit TObservedController(std::vector<std::string>& Outcomes) : Outcomes(Outcomes) {}

  void Connect() override { Real.Connect(); }
  void Stop(const std::string& Name) override { Observe("Stop", Name, &ServiceController::Stop); }
  void Start(const std::string& Name) override { Observe("Start", Name, &ServiceController::Start); }
  TServiceStatus Query(const std::string& Name) override { return Real.Query(Name); }
  void Disconnect() override { Real.Disconnect(); }

private:
  // Request points to a member of the base class, but the call is virtual and so reaches the
  // Windows controller's override.
  void Observe(const std::string& Kind, const std::string& Name,
               void (ServiceController::*Request)(const std::string&)) {
    try {
      (Real.*Request)(Name);
      Outcomes.push_back(Kind + " " + Name);
    } catch (const std::system_error& Error) {
      Outcomes.push_back(Kind + " " + Name + ": " + std::to_string(Error.code().value()));
      // Rethrown so that the code under test meets the same error as without the observer and has
      // to absorb it itself.
      throw;
    }
  }

  TWindowsServiceController Real;
  // Owned by the test, so the outcomes can still be read after the controller is gone.
  std::vector<std::string>& Outcomes;
};

// Each call of the factory makes a new controller, and all of them append to the same vector,
// which must outlive the factory.
TServiceControllerFactory Observing(std::vector<std::string>& Outcomes) {
  return [&Outcomes] { return std::make_unique<TObservedController>(Outcomes); };
}

TServiceHandle OpenManager() {
  return TServiceHandle(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
}

TServiceHandle OpenTestService(const TServiceHandle& Manager) {
  return TServiceHandle(OpenServiceW(Manager.Get(), TestServiceName, SERVICE_ALL_ACCESS));
}

// Returns 0 when the service is not installed or cannot be queried; real states start at 1
// (SERVICE_STOPPED), so the two cannot be confused.
DWORD CurrentState() {
  const TServiceHandle Manager = OpenManager();
  const TServiceHandle Service = OpenTestService(Manager);
  SERVICE_STATUS Status{};
  if (!Service || !QueryServiceStatus(Service.Get(), &Status))
    return 0;
  return Status.dwCurrentState;
}

// Wine reports a stop or a start as done at once; Windows may pass through a pending
// state first, so the tests wait for the state instead of assuming it.
bool WaitForState(DWORD State) {
  const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  // The state is read before the deadline is checked, so a service already in the wanted state
  // succeeds without any sleep.
  while (CurrentState() != State) {
    if (std::chrono::steady_clock::now() > Deadline)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  return true;
}

// Registers the test service for the whole suite and removes it at the end. Every test
// starts with the service running and an empty log of the controls it received.
class WindowsTabletServices : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    Folder = std::make_unique<TTempFolder>();
    LogPath = Folder->Path() + "service.log";
    const TServiceHandle Manager = OpenManager();
    ASSERT_TRUE(Manager) << "no service manager, error " << GetLastError();
    // A service left behind by an aborted run would make CreateServiceW fail because the name is
    // taken.
    RemoveTestService(Manager);
    const std::wstring Command =
        L"\"" + Utf8ToWide(ProgramFolder()) + L"quillmere_test_service.exe\" \"" + Utf8ToWide(LogPath) + L"\"";
    // This only registers the service; SetUp starts it. The log path in Command becomes the
    // service's first argument.
    const TServiceHandle Service(CreateServiceW(Manager.Get(), TestServiceName, TestServiceName, SERVICE_ALL_ACCESS,
                                                SERVICE_WIN32_OWN_PROCESS, SERVICE_DEMAND_START, SERVICE_ERROR_IGNORE,
                                                Command.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr));
    ASSERT_TRUE(Service) << "cannot register the test service, error " << GetLastError();
  }

  static void TearDownTestSuite() {
    // The manager handle lives only as long as this if statement, so it is closed before the check
    // below.
    if (const TServiceHandle Manager = OpenManager())
      RemoveTestService(Manager);
    EXPECT_EQ(CurrentState(), 0u) << "the test service is still registered";
    // The folder goes last because the service writes its log there until it has stopped.
    Folder.reset();
  }

  void SetUp() override {
    // The previous test may have left the service stopped; a service still running is kept as it
    // is.
    if (CurrentState() != SERVICE_RUNNING) {
      const TServiceHandle Manager = OpenManager();
      const TServiceHandle Service = OpenTestService(Manager);
      ASSERT_TRUE(Service && StartServiceW(Service.Get(), 0, nullptr)) << "error " << GetLastError();
    }
    ASSERT_TRUE(WaitForState(SERVICE_RUNNING));
    // The service logs "start" before it reports that it is running, so after the wait above that
    // line is already written and is cleared here too.
    ClearLog();
  }

  // Stops the service without the code under test.
  static void StopDirectly() {
    const TServiceHandle Manager = OpenManager();
    const TServiceHandle Service = OpenTestService(Manager);
    SERVICE_STATUS Status{};
    ASSERT_TRUE(Service && ControlService(Service.Get(), SERVICE_CONTROL_STOP, &Status)) << "error " << GetLastError();
    ASSERT_TRUE(WaitForState(SERVICE_STOPPED));
  }

  static std::vector<std::string> LogLines() {
    std::ifstream In(LogPath, std::ios::binary);
    std::vector<std::string> Lines;
    for (std::string Line; std::getline(In, Line);)
      Lines.push_back(Line);
    return Lines;
  }

  // Opening with trunc is enough to empty the file. The service opens the log anew for each line,
  // so its next line lands at the start.
  static void ClearLog() { std::ofstream(LogPath, std::ios::binary | std::ios::trunc); }

private:
  static void RemoveTestService(const TServiceHandle& Manager) {
    const TServiceHandle Service = OpenTestService(Manager);
    if (!Service)
      return;
    SERVICE_STATUS Status{};
    // The service is stopped before it is deleted, because Windows keeps a deleted service
    // registered while it still runs.
    if (QueryServiceStatus(Service.Get(), &Status) && Status.dwCurrentState != SERVICE_STOPPED) {
      ControlService(Service.Get(), SERVICE_CONTROL_STOP, &Status);
      WaitForState(SERVICE_STOPPED);
    }
    DeleteService(Service.Get());
  }

  // Static, because googletest creates a new fixture object for each test while the service and
  // its log last for the whole suite.
  static inline std::unique_ptr<TTempFolder> Folder;
  static inline std::string LogPath;
};

TEST_F(WindowsTabletServices, StopReachesTheInstalledServiceAndAbsorbsTheTwoMissingOnes) {
  std::vector<std::string> Outcomes;
  EXPECT_NO_THROW(StopTabletServices(Observing(Outcomes)));
  EXPECT_THAT(Outcomes,
              ElementsAre("Stop WTabletServicePro", "Stop WTabletServiceCon: 1060", "Stop WTabletServiceISD: 1060"));
  EXPECT_TRUE(WaitForState(SERVICE_STOPPED));
  // The service logs "stop" before it leaves the running state, so the line is there once the wait
  // above has ended.
  EXPECT_THAT(LogLines(), ElementsAre("stop"));
}

TEST_F(WindowsTabletServices, StartBringsTheStoppedServiceBackAndAbsorbsTheTwoMissingOnes) {
  StopDirectly();
  // Drops the "stop" line that StopDirectly caused, leaving only what the start request brings
  // about.
  ClearLog();
  std::vector<std::string> Outcomes;
  EXPECT_NO_THROW(StartTabletServices(Observing(Outcomes)));
  EXPECT_THAT(Outcomes,
              ElementsAre("Start WTabletServicePro", "Start WTabletServiceCon: 1060", "Start WTabletServiceISD: 1060"));
  EXPECT_TRUE(WaitForState(SERVICE_RUNNING));
  EXPECT_THAT(LogLines(), ElementsAre("start"));
}

TEST_F(WindowsTabletServices, TheSystemControllerStopsAndStartsTheRealService) {
  // No observer here: the default controller is used, and only the service's state and log show
  // what happened.
  EXPECT_NO_THROW(StopTabletServices());
  EXPECT_TRUE(WaitForState(SERVICE_STOPPED));
  EXPECT_NO_THROW(StartTabletServices());
  EXPECT_TRUE(WaitForState(SERVICE_RUNNING));
  EXPECT_THAT(LogLines(), ElementsAre("stop", "start"));
}

TEST_F(WindowsTabletServices, StartingARunningServiceIsAbsorbed) {
  std::vector<std::string> Outcomes;
  EXPECT_NO_THROW(StartTabletServices(Observing(Outcomes)));
  EXPECT_THAT(Outcomes, ElementsAre("Start WTabletServicePro: 1056", "Start WTabletServiceCon: 1060",
                                    "Start WTabletServiceISD: 1060"));
  EXPECT_EQ(CurrentState(), static_cast<DWORD>(SERVICE_RUNNING));
  // An empty log shows that no second start reached the service program.
  EXPECT_THAT(LogLines(), IsEmpty());
}

// A stop control sent to a stopped service fails (ERROR_SERVICE_NOT_ACTIVE), so a
// request that ends without an error shows that none was sent.
TEST_F(WindowsTabletServices, NoStopControlIsSentToAStoppedService) {
  StopDirectly();
  ClearLog();
  std::vector<std::string> Outcomes;
  EXPECT_NO_THROW(StopTabletServices(Observing(Outcomes)));
  EXPECT_THAT(Outcomes,
              ElementsAre("Stop WTabletServicePro", "Stop WTabletServiceCon: 1060", "Stop WTabletServiceISD: 1060"));
  EXPECT_EQ(CurrentState(), static_cast<DWORD>(SERVICE_STOPPED));
  EXPECT_THAT(LogLines(), IsEmpty());
}

// Calls the controller directly, since StopTabletServices and StartTabletServices would absorb
// these errors.
TEST_F(WindowsTabletServices, ControllerErrorsCarryTheSystemCodeAndText) {
  enum class TRequest { Stop, Start };
  struct TCase {
    const char* Name;
    TRequest Request;
    const char* Service;
    int Code;
  };
  const TCase Cases[] = {
      {"start of a running service", TRequest::Start, "WTabletServicePro", ErrorServiceAlreadyRunning},
      {"stop of a missing service", TRequest::Stop, "WTabletServiceCon", ErrorServiceDoesNotExist},
      {"start of a missing service", TRequest::Start, "WTabletServiceISD", ErrorServiceDoesNotExist},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TWindowsServiceController Controller;
    Controller.Connect();
    try {
      if (Case.Request == TRequest::Stop)
        Controller.Stop(Case.Service);
      else
        Controller.Start(Case.Service);
      // Reached only if the request did not throw; the failure is recorded and the loop goes on to
      // the next case.
      ADD_FAILURE() << "no error raised";
    } catch (const std::system_error& Error) {
      EXPECT_EQ(Error.code().value(), Case.Code);
      // Error categories are compared by address, as each one is a single object.
      EXPECT_EQ(&Error.code().category(), &std::system_category());
      // Asking Windows for the expected text avoids fixed English wording, which would fail on a
      // system in another language.
      const std::string Text = SystemText(Case.Code);
      ASSERT_FALSE(Text.empty());
      EXPECT_THAT(Error.what(), HasSubstr(Text));
      EXPECT_THAT(Error.what(), HasSubstr(Case.Service));
    }
    Controller.Disconnect();
  }
  // None of the failed requests may have disturbed the running service.
  EXPECT_EQ(CurrentState(), static_cast<DWORD>(SERVICE_RUNNING));
}

} // namespace
