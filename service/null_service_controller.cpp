/*
 * Answers like a machine on which no service is installed: connecting and disconnecting do
 * nothing, a stop or start request throws error 1060, and a query returns the default status,
 * which is NotInstalled. The errors carry their own category, because the system category of
 * another platform would not read the code as Windows does.
 */
#include "null_service_controller.h"

namespace {

class TWindowsErrorCategory : public std::error_category {
public:
  const char* name() const noexcept override { return "windows"; }
  std::string message(int Code) const override {
    if (Code == ErrorServiceDoesNotExist)
      return "The specified service does not exist as an installed service.";
    return "Windows error " + std::to_string(Code);
  }
};

[[noreturn]] void ThrowNotInstalled(const char* Call, const std::string& Name) {
  throw std::system_error(ErrorServiceDoesNotExist, WindowsErrorCategory(), std::string(Call) + " " + Name);
}

} // namespace

const std::error_category& WindowsErrorCategory() {
  // Error categories compare by address, so every error must refer to this one instance.
  static const TWindowsErrorCategory Category;
  return Category;
}

void TNullServiceController::Connect() {}

void TNullServiceController::Stop(const std::string& Name) {
  ThrowNotInstalled("OpenService", Name);
}

void TNullServiceController::Start(const std::string& Name) {
  ThrowNotInstalled("OpenService", Name);
}

TServiceStatus TNullServiceController::Query(const std::string&) {
  return {};
}

void TNullServiceController::Disconnect() {}
