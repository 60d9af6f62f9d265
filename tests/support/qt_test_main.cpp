// Test entry for widget tests: the program's application object on the offscreen
// platform, unless the caller asked for another platform. A Qt without the offscreen
// plugin (the Windows build's) stays on its own platform.
#include "application.h"
#include "translations.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && QUILLMERE_HAS_OFFSCREEN)
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // As in the program: the windows scale themselves, Qt must not scale them again.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  // --screen-dpi=N gives the screen N dots per inch, as a desktop scaled to N/96 would.
  const QByteArray DpiFlag = "--screen-dpi=";
  for (int I = 1; I < argc; ++I)
    if (QByteArray(argv[I]).startsWith(DpiFlag))
      qputenv("QT_FONT_DPI", QByteArray(argv[I]).mid(DpiFlag.size()));
  TApplication Application(argc, argv);
  // English whatever the developer's desktop speaks; its catalogue gives the
  // English plural forms, as in the program.
  UseLanguage(QStringLiteral("en"));
  ::testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
