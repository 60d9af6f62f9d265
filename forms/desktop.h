// The real desktop for the window: Qt's message boxes and dialogs, a sleeping
// pause, real programs and the browser.
#pragma once

#include "desktop_seams.h"

TDesktop RealDesktop();
