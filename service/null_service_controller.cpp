#include "null_service_controller.h"

#include "ui_text.h"

namespace {

class TWindowsErrorCategory : public std::error_category {
public:
  const char* name() const noexcept override { return "windows"; }
  std::string message(int Code) const override {
    if (Code == ErrorServiceDoesNotExist)
      //: Windows' own text for its error ERROR_SERVICE_DOES_NOT_EXIST; best in the words Windows uses in the language.
      return Translate("NullServiceController", "The specified service does not exist as an installed service.");
    //: %1 is the number of a Windows system error.
    return FormatText(Translate("NullServiceController", "Windows error %1"), {std::to_string(Code)});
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
