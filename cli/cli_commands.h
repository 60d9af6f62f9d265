// The command line's commands, from the words typed to the exit code:
// 0 done, 1 failed, 2 bad arguments (nothing read or written), 3 written
// without its backup (the file holds the changes; a script must not take it
// for a failure that wrote nothing).
#pragma once

#include <QStringList>

#include <ostream>

inline constexpr int ExitDone = 0;
inline constexpr int ExitFailed = 1;
inline constexpr int ExitUsage = 2;
inline constexpr int ExitWrittenWithoutBackup = 3;

// Data goes to Out, messages and progress to Err.
int RunCommandLine(const QStringList& Arguments, std::ostream& Out, std::ostream& Err);
