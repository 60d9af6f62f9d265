/*
 * Gathers the services that the session reaches the desktop through, each a fresh object held by a
 * shared pointer.
 */
#include "desktop.h"

#include "desktop_url_opener.h"
#include "process_runner.h"
#include "qt_prompts.h"
#include "thread_pause.h"

TDesktop RealDesktop() {
  TDesktop Desktop;
  Desktop.Prompts = std::make_shared<TQtPrompts>();
  Desktop.Pause = std::make_shared<TThreadPause>();
  Desktop.Runner = std::make_shared<TProcessRunner>();
  Desktop.Urls = std::make_shared<TDesktopUrlOpener>();
  return Desktop;
}
