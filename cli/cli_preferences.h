// Finding and reading the preference file the command line works on.
#pragma once

#include "cli_arguments.h"
#include "data_class.h"

#include <memory>
#include <stdexcept>
#include <string>

// A failure that is no fault of the arguments: a file missing, unreadable or unwritable.
struct TCliFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The file of --file, or the driver's own file (--config chooses when several
// exist). Notices of the handler go to Notices. Throws TCliFailure when there
// is no usable file, TUsageError when the arguments do not say which one.
std::unique_ptr<TFileHandler> OpenPreferences(const TCliRequest& Request, TMessageSink Notices);
