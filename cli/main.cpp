// quillmere-cli: the pressure curves from a console, without a window.
#include "cli_arguments.h"
#include "cli_commands.h"
#include "quillmere_version.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include "translations.h"

#include <iostream>
#include <memory>

#ifdef _WIN32
#include <windows.h>
#endif

int main(int Argc, char** Argv) {
#ifdef _WIN32
  // Names are UTF-8 inside the program; the console shows them as such.
  SetConsoleOutputCP(CP_UTF8);
#endif
  QCoreApplication::setApplicationName(QStringLiteral("quillmere-cli"));
  QCoreApplication::setApplicationVersion(QStringLiteral(QUILLMERE_VERSION));
  std::unique_ptr<QCoreApplication> Application;
  if (WantsPlot(Argc, Argv)) {
#ifndef _WIN32
    // The plot needs fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    Application = std::make_unique<QGuiApplication>(Argc, Argv);
  } else {
    Application = std::make_unique<QCoreApplication>(Argc, Argv);
  }
  // Messages and help in the user's language; what scripts read stays as it is.
  UseLanguage(StoredLanguageChoice());
  return RunCommandLine(QCoreApplication::arguments(), std::cout, std::cerr);
}
