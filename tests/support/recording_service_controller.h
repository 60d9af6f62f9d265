// A service manager for tests: hands out controllers that record every call in
// order, keep a state for each tablet service, and can refuse the connection,
// fail chosen services or keep one stopping for a while or for ever.
#pragma once

#include "service_controller.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <vector>

// Calls are recorded as "Connect", "Stop <name>", "Start <name>", "Query <name>",
// "Disconnect" and, when the controller is destroyed, "Release". A failing
// request is recorded too. When Journal is set, every entry is also appended
// there, so a test can see the service calls in order with what other recording
// doubles write to the same list.
class TRecordingServices {
public:
  std::vector<std::string> Calls;
  std::vector<std::string>* Journal = nullptr;
  bool RefuseConnection = false;
  // Requests to these services throw; their state stays as it is.
  std::set<std::string> FailingServices;
  // Every tablet service starts out running.
  std::map<std::string, TServiceState> States = {{"WTabletServicePro", TServiceState::Running},
                                                 {"WTabletServiceCon", TServiceState::Running},
                                                 {"WTabletServiceISD", TServiceState::Running}};
  // How many queries a stopping service answers "stop pending" before it is stopped.
  int PendingQueries = 0;
  std::chrono::milliseconds WaitHint{0};
  // These services accept the stop request and then never stop.
  std::set<std::string> NeverStop;
  // Called when a service reaches the stopped state, as the driver writes its file then.
  std::function<void(const std::string&)> OnStopped;

  TServiceControllerFactory Factory() {
    return [this] { return std::unique_ptr<ServiceController>(new TController(*this)); };
  }

private:
  class TController : public ServiceController {
  public:
    explicit TController(TRecordingServices& Owner) : Owner(Owner) {}
    ~TController() override { Owner.Record("Release"); }

    void Connect() override {
      Owner.Record("Connect");
      if (Owner.RefuseConnection)
        throw std::system_error(std::make_error_code(std::errc::permission_denied), "OpenSCManager");
    }
    void Stop(const std::string& Name) override {
      Request("Stop", Name);
      TServiceState& State = Owner.States[Name];
      if (State != TServiceState::Running)
        return;
      State = TServiceState::StopPending;
      Owner.Pending[Name] = Owner.PendingQueries;
      if (Owner.PendingQueries == 0 && !Owner.NeverStop.count(Name))
        Owner.Stopped(Name);
    }
    void Start(const std::string& Name) override {
      Request("Start", Name);
      Owner.States[Name] = TServiceState::Running;
    }
    TServiceStatus Query(const std::string& Name) override {
      Owner.Record("Query " + Name);
      const auto Found = Owner.States.find(Name);
      if (Found == Owner.States.end())
        return {};
      if (Found->second == TServiceState::StopPending && !Owner.NeverStop.count(Name) && Owner.Pending[Name]-- <= 0)
        Owner.Stopped(Name);
      return {Found->second, Owner.WaitHint};
    }
    void Disconnect() override { Owner.Record("Disconnect"); }

  private:
    void Request(const std::string& Kind, const std::string& Name) {
      Owner.Record(Kind + " " + Name);
      if (Owner.FailingServices.count(Name))
        throw std::system_error(std::make_error_code(std::errc::no_such_device), "OpenService " + Name);
    }

    TRecordingServices& Owner;
  };

  void Stopped(const std::string& Name) {
    States[Name] = TServiceState::Stopped;
    if (OnStopped)
      OnStopped(Name);
  }

  void Record(const std::string& Entry) {
    Calls.push_back(Entry);
    if (Journal)
      Journal->push_back(Entry);
  }

  std::map<std::string, int> Pending;
};
