#include "system_error_text.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <system_error>

namespace {

// Under Wine the system's language follows LANG; CTest runs this case a second
// time under a French one (see CMakeLists.txt), where the words have accents.
TEST(SystemErrorTextOnWindows, TheSystemsWordsComeInUtf8WithoutTheFullStop) {
  const std::error_code Denied(ERROR_ACCESS_DENIED, std::system_category());
  const std::string Text = SystemErrorText(Denied);
  if (PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_FRENCH)
    EXPECT_EQ(Text, "Acc\xc3\xa8s refus\xc3\xa9");
  else if (PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_ENGLISH)
    EXPECT_EQ(Text, "Access denied");
  else
    GTEST_SKIP() << "no expected words for this system's language";
  // The thrower's text before it stays, the system's words are ours.
  EXPECT_EQ(FailureText(std::system_error(Denied, "Cannot write C:\\x.dat")), "Cannot write C:\\x.dat: " + Text);
}

} // namespace
