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

#ifdef _WIN32
// The system's words for a Windows error code in UTF-8, as every other text of
// the program is: std::system_category() gives them in the ANSI code page, which
// reads as garbage beside a translated sentence ("Acc\xe8s refus\xe9").
std::string WindowsMessage(const std::error_code& Code) {
  wchar_t* Buffer = nullptr;
  const DWORD Length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, static_cast<DWORD>(Code.value()), 0, reinterpret_cast<wchar_t*>(&Buffer), 0, nullptr);
  if (Length == 0 || !Buffer)
    return Code.message();
  std::wstring Text(Buffer, Length);
  LocalFree(Buffer);
  // As the C++ library gives it: no line break, no full stop at the end.
  while (!Text.empty() && (Text.back() == L'\r' || Text.back() == L'\n' || Text.back() == L' '))
    Text.pop_back();
  if (!Text.empty() && Text.back() == L'.')
    Text.pop_back();
  const int Size =
      WideCharToMultiByte(CP_UTF8, 0, Text.data(), static_cast<int>(Text.size()), nullptr, 0, nullptr, nullptr);
  std::string Utf8(static_cast<std::size_t>(Size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, Text.data(), static_cast<int>(Text.size()), Utf8.data(), Size, nullptr, nullptr);
  return Utf8;
}
#endif

} // namespace

std::string SystemErrorText(const std::error_code& Code) {
  if (IsDiskFull(Code))
    //: Why a file could not be written; it follows "Cannot write <path>: ".
    return Translate("SystemErrorText", "The disk is full");
#ifdef _WIN32
  if (Code.category() == std::system_category())
    return WindowsMessage(Code);
#endif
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
