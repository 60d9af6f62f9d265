// Waiting for a real service that takes its time to stop and writes the
// preference file as it stops, as the tablet driver does, and for one that
// never stops.
#include "service_wait.h"

#include "file_system.h"
#include "program_folder.h"
#include "service_controller.h"
#include "tablet_services.h"
#include "temp_folder.h"
#include "windows_service_controller.h"

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using namespace std::chrono_literals;

namespace {

constexpr wchar_t SlowServiceName[] = L"WTabletServiceCon";

// What the driver's file holds when the service starts.
const char* const Settings = "curve=soft\nsetting=user\n";

// Quillmere's write: the file as it is now, with the curve line replaced.
void WriteEditedCurve(const std::string& Path) {
  std::string Text = TTempFolder::Read(Path);
  const std::size_t Curve = Text.find("curve=");
  ASSERT_NE(Curve, std::string::npos) << Text;
  Text.replace(Curve, Text.find('\n', Curve) - Curve, "curve=edited");
  std::ofstream(Path, std::ios::binary | std::ios::trunc) << Text;
}

DWORD StateOf(const wchar_t* Name) {
  const TServiceHandle Manager(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
  const TServiceHandle Service(OpenServiceW(Manager.Get(), Name, SERVICE_QUERY_STATUS));
  SERVICE_STATUS Status{};
  if (!Service || !QueryServiceStatus(Service.Get(), &Status))
    return 0;
  return Status.dwCurrentState;
}

// Registers WTabletServiceCon with the options of one test, starts it, and
// removes it at the end, releasing it first should it still be stopping.
class SlowTabletService : public ::testing::Test {
protected:
  void TearDown() override {
    std::ofstream(SettingsPath + ".release") << "";
    StopTabletServices();
    TSteadyWaitClock Clock;
    EXPECT_THAT(WaitUntilStopped(CreateSystemServiceController, AllTabletServices(), Clock, 15s), IsEmpty());
    {
      const TServiceHandle Manager(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
      const TServiceHandle Service(OpenServiceW(Manager.Get(), SlowServiceName, SERVICE_ALL_ACCESS));
      if (Service)
        DeleteService(Service.Get());
    }
    // Gone only once its last handle is closed; the next test registers it anew.
    for (int Try = 0; Try < 100 && StateOf(SlowServiceName) != 0; ++Try)
      Sleep(50);
  }

  void StartWith(const std::wstring& Options) {
    Folder.Write("settings.txt", Settings);
    const std::wstring Command = L"\"" + Utf8ToWide(ProgramFolder()) + L"quillmere_test_service.exe\" \"" +
                                 Utf8ToWide(Folder.File("service.log")) + L"\" --name " + SlowServiceName +
                                 L" --settings \"" + Utf8ToWide(SettingsPath) + L"\" " + Options;
    const TServiceHandle Manager(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
    ASSERT_TRUE(Manager);
    const TServiceHandle Service(CreateServiceW(Manager.Get(), SlowServiceName, SlowServiceName, SERVICE_ALL_ACCESS,
                                                SERVICE_WIN32_OWN_PROCESS, SERVICE_DEMAND_START, SERVICE_ERROR_IGNORE,
                                                Command.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr));
    ASSERT_TRUE(Service) << "cannot register the test service, error " << GetLastError();
    ASSERT_TRUE(StartServiceW(Service.Get(), 0, nullptr)) << "error " << GetLastError();
    TSteadyWaitClock Clock;
    ASSERT_THAT(WaitUntilRunning(CreateSystemServiceController, {"WTabletServiceCon"}, Clock, 15s), IsEmpty());
  }

  TTempFolder Folder;
  const std::string SettingsPath = Folder.File("settings.txt");
};

// The old order: stop requests, a blind pause of 2 s, then the write. The
// service is still stopping and writes its own settings over the edit.
TEST_F(SlowTabletService, ABlindPauseLetsTheStoppingServiceOverwriteTheEdit) {
  StartWith(L"--stop-after 5000");
  EXPECT_THAT(StopTabletServices(), ElementsAre("WTabletServiceCon"));
  Sleep(2000);
  WriteEditedCurve(SettingsPath);
  TSteadyWaitClock Clock;
  ASSERT_THAT(WaitUntilStopped(CreateSystemServiceController, AllTabletServices(), Clock), IsEmpty());

  EXPECT_THAT(TTempFolder::Read(SettingsPath), Not(HasSubstr("curve=edited")));
}

// Waiting until the service has stopped puts the write after the driver's: the
// file keeps both the edit and the driver's own change.
TEST_F(SlowTabletService, WaitingUntilStoppedKeepsTheEditAndTheDriversChange) {
  StartWith(L"--stop-after 5000");
  const auto Start = std::chrono::steady_clock::now();
  const std::vector<std::string> Running = StopTabletServices();
  ASSERT_THAT(Running, ElementsAre("WTabletServiceCon"));
  EXPECT_EQ(StateOf(SlowServiceName), static_cast<DWORD>(SERVICE_STOP_PENDING));
  TSteadyWaitClock Clock;

  EXPECT_THAT(WaitUntilStopped(CreateSystemServiceController, AllTabletServices(), Clock), IsEmpty());
  const auto Waited = std::chrono::steady_clock::now() - Start;
  WriteEditedCurve(SettingsPath);
  StartTabletServices();

  EXPECT_GE(Waited, 4500ms);
  EXPECT_LT(Waited, 8000ms) << "polled far too seldom";
  EXPECT_EQ(TTempFolder::Read(SettingsPath), "curve=edited\nsetting=driver\napp=added\n");
  EXPECT_THAT(WaitUntilRunning(CreateSystemServiceController, Running, Clock), IsEmpty());
}

// A service that never stops is reported when the bound is reached, not later.
TEST_F(SlowTabletService, AServiceThatNeverStopsIsReportedAtTheBound) {
  StartWith(L"--never-stop");
  StopTabletServices();
  TSteadyWaitClock Clock;
  const auto Start = std::chrono::steady_clock::now();

  EXPECT_THAT(WaitUntilStopped(CreateSystemServiceController, AllTabletServices(), Clock, 3000ms),
              ElementsAre("WTabletServiceCon"));

  const auto Waited = std::chrono::steady_clock::now() - Start;
  EXPECT_GE(Waited, 3000ms);
  EXPECT_LT(Waited, 4500ms);
  EXPECT_EQ(StateOf(SlowServiceName), static_cast<DWORD>(SERVICE_STOP_PENDING));
  EXPECT_EQ(TTempFolder::Read(SettingsPath), Settings) << "the service wrote before it stopped";
}

// The controller's query: not installed is a state, not an error.
TEST_F(SlowTabletService, QueryReportsStatesAndTheWaitHint) {
  StartWith(L"--stop-after 3000");
  TWindowsServiceController Controller;
  Controller.Connect();
  EXPECT_EQ(Controller.Query("WTabletServiceCon").State, TServiceState::Running);
  EXPECT_EQ(Controller.Query("WTabletServiceISD").State, TServiceState::NotInstalled);
  StopTabletServices();
  const TServiceStatus Stopping = Controller.Query("WTabletServiceCon");
  EXPECT_EQ(Stopping.State, TServiceState::StopPending);
  EXPECT_GE(Stopping.WaitHint, 2000ms);
  Controller.Disconnect();
}

} // namespace
