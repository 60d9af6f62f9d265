// The real pause: the GUI thread sleeps, so the window neither answers nor repaints meanwhile.
#pragma once

#include "pause.h"

class TThreadPause : public TPause {
public:
  void Sleep(int Milliseconds) override;
};
