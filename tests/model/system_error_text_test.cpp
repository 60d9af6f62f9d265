// The program's words for a system's refusal: a full disk says so on every
// platform, whatever code the system gave it, and the thrower's own text stays.
#include "system_error_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

TEST(SystemErrorText, AFullDiskIsNamedSoAndOtherCausesAsTheSystemNamesThem) {
  struct TCase {
    const char* Name;
    std::error_code Code;
    std::string Text;
  };
  const std::vector<TCase> Cases = {
      {"ENOSPC", {ENOSPC, std::generic_category()}, "The disk is full"},
#ifdef _WIN32
      {"ERROR_DISK_FULL", {ERROR_DISK_FULL, std::system_category()}, "The disk is full"},
      {"ERROR_HANDLE_DISK_FULL", {ERROR_HANDLE_DISK_FULL, std::system_category()}, "The disk is full"},
#else
      {"ENOSPC from the system", {ENOSPC, std::system_category()}, "The disk is full"},
#endif
      {"EACCES", {EACCES, std::generic_category()}, std::error_code(EACCES, std::generic_category()).message()},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(SystemErrorText(Case.Code), Case.Text);
  }
}

TEST(SystemErrorText, AFailureKeepsItsOwnTextAndTakesTheseWordsForItsCause) {
  const std::error_code Full(ENOSPC, std::generic_category());
  const std::error_code Denied(EACCES, std::generic_category());
  EXPECT_EQ(FailureText(std::system_error(Full, "Cannot write /x/prefs.dat")),
            "Cannot write /x/prefs.dat: The disk is full");
  EXPECT_EQ(FailureText(std::system_error(Full)), "The disk is full");
  EXPECT_EQ(FailureText(std::system_error(Denied, "Cannot replace /x/prefs.dat")),
            "Cannot replace /x/prefs.dat: " + Denied.message());
  EXPECT_EQ(FailureText(std::runtime_error("Not a file path: /x/")), "Not a file path: /x/");
}

} // namespace
