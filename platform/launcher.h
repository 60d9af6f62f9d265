// Starting another program and opening a web address, as seams for tests.
#pragma once

#include <QString>

class TProgramRunner {
public:
  virtual ~TProgramRunner() = default;
  // Starts Program directly (no shell, no arguments), reads and discards its
  // output and waits until it has exited. Failures are not reported.
  virtual void RunAndWait(const QString& Program) = 0;
};

class TUrlOpener {
public:
  virtual ~TUrlOpener() = default;
  // Opens Url in the desktop's browser; the result is ignored.
  virtual void Open(const QString& Url) = 0;
};
