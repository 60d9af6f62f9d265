// Everything the windows reach outside the program through: the user's prompts,
// pauses, other programs, the browser, the tablet services and the clock. The
// real program passes RealDesktop(); tests pass recording doubles.
#pragma once

#include "clock.h"
#include "launcher.h"
#include "pause.h"
#include "prompts.h"
#include "service_controller.h"
#include "service_wait.h"

#include <memory>

struct TDesktop {
  std::shared_ptr<TPrompts> Prompts;
  std::shared_ptr<TPause> Pause;
  std::shared_ptr<TProgramRunner> Runner;
  std::shared_ptr<TUrlOpener> Urls;
  TServiceControllerFactory Services = CreateSystemServiceController;
  std::shared_ptr<TWaitClock> ServiceClock = std::make_shared<TSteadyWaitClock>();
  TClock Clock = LocalNow;
};

TDesktop RealDesktop();
