// Everything the session reaches outside the program through: the user's
// prompts, other programs, the browser, the tablet services, the clock, and the
// two things a long command shows or asks on the way (its progress and the
// choice between several driver files); and the pause a window's progress
// display keeps its steps in sight with. The window fills them with its
// widgets, a command line with text; tests pass recording doubles.
#pragma once

#include "clock.h"
#include "launcher.h"
#include "pause.h"
#include "prompts.h"
#include "service_controller.h"
#include "service_wait.h"

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// The step a long command is at, shown while the command runs; released when it
// ends. The command says what became of its steps; how long each stays in sight
// is the display's own business.
class TProgress {
public:
  virtual ~TProgress() = default;
  virtual void SetStep(const QString& Step) = 0;
  // The step shown was done; a display may keep it in sight a moment, so it can be read.
  virtual void StepDone() {}
  // All of it went through: LastStep is shown, a while longer than the others.
  virtual void Finish(const QString& LastStep) { SetStep(LastStep); }
};

using TProgressFactory = std::function<std::unique_ptr<TProgress>(const QString& Caption, const QString& FirstStep)>;

// Which driver file to open when several exist: given which of the three exist
// (in the order of DriverPreferencePaths()), the user's choice 1..3, or nothing.
using TDriverFileChooser = std::function<std::optional<int>(const std::array<bool, 3>& Exists)>;

struct TDesktop {
  std::shared_ptr<TPrompts> Prompts;
  // How the window's progress display keeps a step in sight. The session never
  // waits on it; empty where no display needs it (the command line).
  std::shared_ptr<TPause> Pause;
  std::shared_ptr<TProgramRunner> Runner;
  std::shared_ptr<TUrlOpener> Urls;
  TServiceControllerFactory Services = CreateSystemServiceController;
  std::shared_ptr<TWaitClock> ServiceClock = std::make_shared<TSteadyWaitClock>();
  TClock Clock = LocalNow;
  // Empty: nothing is shown.
  TProgressFactory Progress;
  // How long a command waits, once, while another Quillmere writes the preference file.
  std::chrono::milliseconds WriteLockWait = std::chrono::seconds(10);
  // The session is one command that reads the file and then writes it, as a command
  // line's run is: the lock its read takes is held to the end of its write, which so
  // waits no more, and once its one wait has run out nothing waits again. Otherwise
  // (the window) each command (the load at start, Apply much later) has its own wait.
  bool HoldLockFromReadToWrite = false;
  // Empty: nobody is asked, as if the user had made no choice.
  TDriverFileChooser ChooseDriverFile;
};
