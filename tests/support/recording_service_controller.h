// A service manager for tests: hands out controllers that record every call in
// order, and can refuse the connection or fail chosen services.
#pragma once

#include "service_controller.h"

#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <vector>

// Calls are recorded as "Connect", "Stop <name>", "Start <name>", "Disconnect" and,
// when the controller is destroyed, "Release". A failing request is recorded too.
// When Journal is set, every entry is also appended there, so a test can see the
// service calls in order with what other recording doubles write to the same list.
class TRecordingServices {
public:
  std::vector<std::string> Calls;
  std::vector<std::string>* Journal = nullptr;
  bool RefuseConnection = false;
  std::set<std::string> FailingServices;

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
    void Stop(const std::string& Name) override { Request("Stop", Name); }
    void Start(const std::string& Name) override { Request("Start", Name); }
    void Disconnect() override { Owner.Record("Disconnect"); }

  private:
    void Request(const std::string& Kind, const std::string& Name) {
      Owner.Record(Kind + " " + Name);
      if (Owner.FailingServices.count(Name))
        throw std::system_error(std::make_error_code(std::errc::no_such_device), "OpenService " + Name);
    }

    TRecordingServices& Owner;
  };

  void Record(const std::string& Entry) {
    Calls.push_back(Entry);
    if (Journal)
      Journal->push_back(Entry);
  }
};
