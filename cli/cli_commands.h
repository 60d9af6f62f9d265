// The command line's commands, from the words typed to the exit code:
// 0 done, 1 failed, 2 bad arguments (nothing read or written).
#pragma once

#include <QStringList>

#include <ostream>

inline constexpr int ExitDone = 0;
inline constexpr int ExitFailed = 1;
inline constexpr int ExitUsage = 2;

// Data goes to Out, messages and progress to Err.
int RunCommandLine(const QStringList& Arguments, std::ostream& Out, std::ostream& Err);
