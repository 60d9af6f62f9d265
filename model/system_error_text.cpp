#include "system_error_text.h"

#include "ui_text.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

bool IsDiskFull(const std::error_code& Code) {
#ifdef _WIN32
  // The C runtime turns only ERROR_DISK_FULL into ENOSPC; the system's own codes say it either way.
  if (Code.category() == std::system_category() &&
      (Code.value() == ERROR_DISK_FULL || Code.value() == ERROR_HANDLE_DISK_FULL))
    return true;
#endif
  return Code == std::errc::no_space_on_device;
}

} // namespace

std::string SystemErrorText(const std::error_code& Code) {
  if (IsDiskFull(Code))
    //: Why a file could not be written; it follows "Cannot write <path>: ".
    return Translate("SystemErrorText", "The disk is full");
  return Code.message();
}

std::string FailureText(const std::exception& Error) {
  const auto* System = dynamic_cast<const std::system_error*>(&Error);
  if (!System)
    return Error.what();
  // what() is the thrower's text, ": " and the system's text; the last gives way to ours.
  std::string Text = System->what();
  const std::string Own = System->code().message();
  if (Text == Own)
    return SystemErrorText(System->code());
  const std::string Suffix = ": " + Own;
  if (Text.size() >= Suffix.size() && Text.compare(Text.size() - Suffix.size(), Suffix.size(), Suffix) == 0)
    Text.resize(Text.size() - Suffix.size());
  //: %1 is what failed, as "Cannot write <path>", %2 why, as "The disk is full".
  return FormatText(Translate("SystemErrorText", "%1: %2"), {Text, SystemErrorText(System->code())});
}
