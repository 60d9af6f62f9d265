// Opens a web address in the desktop's browser.
#pragma once

#include "launcher.h"

class TDesktopUrlOpener : public TUrlOpener {
public:
  void Open(const QString& Url) override;
};
