// Starts another program straight from its path, never through a shell, and
// waits on the calling thread until it has exited.
#pragma once

#include "launcher.h"

class TProcessRunner : public TProgramRunner {
public:
  void RunAndWait(const QString& Program) override;
};
