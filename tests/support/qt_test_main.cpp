// Test entry for widget tests: the program's application object on the offscreen
// platform, unless the caller asked for another platform. A Qt without the offscreen
// plugin (the Windows build's) stays on its own platform.
#include "application.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && QUILLMERE_HAS_OFFSCREEN)
    qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication Application(argc, argv);
  ::testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
