// Opening the preference file the command line works on, through the session.
#pragma once

#include "cli_arguments.h"
#include "tablet_session.h"

#include <stdexcept>

// A failure that is no fault of the arguments: a file missing, unreadable or
// unwritable. An empty text means it has been told already.
struct TCliFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The file of --file, the driver's file --config names, or the driver's own
// file found as the window finds it. Throws TCliFailure when there is no usable
// file, TUsageError when several driver files exist and --config is missing.
void OpenPreferences(TTabletSession& Session, const TCliRequest& Request);
