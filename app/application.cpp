#include "application.h"

TApplication::TApplication(int& Argc, char** Argv) : QApplication(Argc, Argv) {
  setApplicationName(QStringLiteral("Quillmere"));
  setApplicationDisplayName(QStringLiteral("Quillmere"));
}

bool TApplication::notify(QObject* Receiver, QEvent* Event) {
  // The windows' handlers report their own errors (Reported); this catches
  // what an event handler of Qt's own kind might still let out.
  bool Handled = false;
  RunReported([&] { Handled = QApplication::notify(Receiver, Event); });
  return Handled;
}
